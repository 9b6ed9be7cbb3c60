// A bill with its electronic-bill document and schedules, as every e-bill
// test starts from: the classes registered, the bill made and its document
// found.
#pragma once

#include "core/bill/bill.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "tests/support/recordingui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

class TEBillCase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterBillClasses();
        RegisterBillModelClasses();
        Bill = std::make_unique<TBill>();
        Doc = dynamic_cast<TJBill*>(Bill->CaseDetails()->JBill());
        ASSERT_NE(Doc, nullptr);
        S = Doc->Schedules();
    }

    // The schedules' first export part, made (at VatRate when given) when
    // there is none yet.
    TJBillPart* ExportPart(const char* VatRate = nullptr)
    {
        if (S->PartCount() == 0) {
            auto* Part = S->Parts()->Append(std::make_unique<TJBillPart>(S));
            if (VatRate)
                Part->SetVatRate(Money(VatRate));
        }
        return S->FirstExportPart();
    }

    // A new line of the given kind at the end of the first export part.
    TJBillSchItem* NewLine(TExportWorkType Type, const char* VatRate = nullptr)
    {
        TJBillPart* EP = ExportPart(VatRate);
        auto* Line = EP->Items()->Append(std::make_unique<TJBillSchItem>(EP, ++Natural, EP->Items(), dtFiles));
        Line->SetWorkType(Type);
        return Line;
    }

    // Declared first so that the bill, and whatever a fixture adds, goes
    // before the program and its prompts.
    TTestKarvell App;
    TRecordingUI UI;
    TScriptedPrompt Prompt;
    std::unique_ptr<TBill> Bill;
    TJBill* Doc = nullptr;
    TJBillSchedules* S = nullptr;
    int32_t Natural = 0;
};
