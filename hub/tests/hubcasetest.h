// The case the hub's tests and the windows' over it start from: the
// program's classes, a new case file made current with a bill of Parts parts
// (the first current), the command hub installed, scripted questions and an
// empty edit history.
#pragma once

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

class THubCaseTest : public ::testing::Test
{
public:
    explicit THubCaseTest(int Parts = 1) : FParts(Parts) {}

    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        RegisterExportOptionsClasses();
        RegisterLegalAidClasses();
        RegisterUserEditClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        H.Install();
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
        for (int i = 0; i < FParts; ++i)
            Cur.Bill()->Parts()->Add(nullptr, -1);
        if (FParts > 0) {
            Cur.Bill()->Parts()->SetCurrentItemIndex(0);
            Cur.SetPart(PartAt(0));
        }
    }
    void TearDown() override
    {
        H.Uninstall();
        InstallCurrent(Previous);
    }

    TPart* PartAt(int i) const { return static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(i)); }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TCommandHub H;

private:
    int FParts;
};
