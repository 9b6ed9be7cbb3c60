// What the claim's tests share: a new case file made the current one, with
// the legal-aid documents registered, its claim and the claim's schedules,
// and money read from text.
#pragma once

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace kr::test {

using ::Money;

struct ClaimCase : ::testing::Test
{
    TTestKarvell App;
    TScriptedPrompt Prompt;
    TCurrent Cur;
    TCurrent* Previous = nullptr;

    void SetUp() override
    {
        RegisterModelClasses();
        RegisterCaseFileClasses();
        RegisterLegalAidClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
    }
    void TearDown() override { InstallCurrent(Previous); }

    TClaim1& Claim() { return *dynamic_cast<TClaim1*>(Cur.Bill()->CaseDetails()->CLAIM1()); }
    TClaim1Schedules& S() { return *Claim().Schedules(); }
    // The bill fed into a paper claim, as the claim's writer feeds it.
    void FeedPaperClaim()
    {
        Claim().Clear();
        Cur.Bill()->CommitExportParts(bekCLAIM1, false);
        bool NotClaimed = false;
        Cur.Bill()->AddWorkToCLAIM1(NotClaimed, dtFiles);
        S().Sort();
        S().SetRoutineParts();
    }
};

} // namespace kr::test
