// The generated case files of the case plans (the generator's --caseplan and
// --caseplan-events) fed to their plan: every stage, the previous solicitor,
// the escaped costs, the events and the advocacy scheme have something in
// them, so that the case-plan templates write from these files; with
// --laa-accounts the billing form has an account number and another
// certificate to print.

#include "bench/support/generatedcase.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "export/billmodel/billmodelclasses.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

struct GeneratedCasePlan : ::testing::Test
{
    TTestKarvell App;
    TScriptedPrompt Prompt;
    TCurrent Cur;
    TCurrent* Previous = nullptr;

    void SetUp() override
    {
        RegisterModelClasses();
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        RegisterLegalAidClasses();
        Previous = InstallCurrent(&Cur);
    }
    void TearDown() override { InstallCurrent(Previous); }
    TCasePlanSchedules& Fed(bool Events, bool Accounts = false)
    {
        kr::bench::TGeneratedCaseOptions O;
        (Events ? O.CasePlanEvents : O.CasePlan) = true;
        O.LAAAccounts = Accounts;
        Cur.SetMyFile(kr::bench::MakeGeneratedCase(600, O));
        TBill* Bill = Cur.Bill();
        auto* Plan = dynamic_cast<TCasePlan*>(Bill->CaseDetails()->CasePlan());
        EXPECT_NE(Plan, nullptr);
        Plan->Clear();
        Bill->CommitExportParts(bekCasePlan, false);
        bool NotClaimed = false;
        Bill->AddWorkToCasePlan(NotClaimed, dtFiles);
        Plan->Schedules()->Sort();
        return *Plan->Schedules();
    }
};

TEST_F(GeneratedCasePlan, AStagedPlanHasEveryStage)
{
    TCasePlanSchedules& S = Fed(false);
    for (TExportingList* List : {S.PreCPSections(), S.PostCPSections(), S.FutureStages()})
        EXPECT_GT(List->Count(), 0);
    EXPECT_GT(S.TotalCDFees(), Currency());
}

TEST_F(GeneratedCasePlan, AnEventsPlanHasEventsPreviousSolicitorsEscapedCostsAndTheScheme)
{
    TCasePlanSchedules& S = Fed(true);
    EXPECT_TRUE(S.HasPrevSolParts());
    EXPECT_GT(S.PrevSolEventsAmount(), Currency());
    EXPECT_GT(S.EscapedPart()->Items()->Count(), 0);
    EXPECT_EQ(S.SolicitorEvents().size(), 3u);
    EXPECT_GT(S.TotalSolicitorOverallActualEvents(), 0);
    EXPECT_GT(S.TotalSolicitorOverallAnticipatedEvents(), 0);
    EXPECT_GT(S.CounselJuniorOverallEventsAmount(), Currency());
    EXPECT_TRUE(S.HasEventsFAS());
    EXPECT_FALSE(S.LeadingCounselWarning());
}

TEST_F(GeneratedCasePlan, TheAccountsOptionGivesTheBillingFormsAccountAndOtherCertificate)
{
    for (bool Accounts : {false, true}) {
        Fed(true, Accounts);
        auto* Plan = dynamic_cast<TCasePlan*>(Cur.Bill()->CaseDetails()->CasePlan());
        EXPECT_EQ(Plan->LAAAccountno(), Accounts ? QStringLiteral("2N345P") : QString());
        EXPECT_EQ(Plan->NonMainCertificateNos(), Accounts ? QStringLiteral("2HB002B {b} \\ 2") : QString());
        EXPECT_EQ(Plan->MultiCertificateYes(), Accounts);
    }
}

} // namespace
