// The claim's aspects: the natures of the parts exported to it, each once
// and in part order, checked against the form when asked, and stepped
// through with the schedules following.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/modelclasses.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/claim1settings.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/tests/claimcase.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Puts parts on the current bill that the base fixture supplies, where a TClaim1 finds them
// without being handed the bill. The tests add parts, set the form and claim types, call
// ResetAspect to gather the aspects, then step with NextAspect. Parts added after the claim was
// made still count at the next ResetAspect.
struct Aspects : kr::test::ClaimCase
{
    TPart* AddPart(TNatureOfProceedings Nature, TExportType Export = etNextAvailablePart)
    {
        auto* P = static_cast<TPart*>(Cur.Bill()->Parts()->Add(nullptr, -1));
        P->SetNatureOfProceedings(Nature);
        P->Options()->ExportSettings()->SetCLAIM1Export(Export);
        return P;
    }
};

} // namespace

TEST_F(Aspects, ThePartsExportedGiveOneAspectPerNatureInOrder)
{
    // The unexported and the excluded part drop out, leaving Finance, Children, Finance. The
    // repeated Finance adds nothing, so two aspects remain, in the order their natures first
    // appear.
    AddPart(cnpFinance2010);
    AddPart(cnpChildren2010, etNotExported);
    AddPart(cnpDomesticAbuse2010)->SetExcluded(true);
    AddPart(cnpChildren2010);
    AddPart(cnpFinance2010);
    TClaim1 C;
    C.SetFormType(cftClaim1A);
    C.SetClaimType(cctLSC);
    // Set to a nature no part has, so that cnpAny after ResetAspect shows the reset cleared it.
    C.SetSchedulesNatureOfProceedings(cnpCare2007);
    ASSERT_TRUE(C.ResetAspect(true));
    EXPECT_EQ(C.AspectCount(), 2);
    EXPECT_EQ(C.SchedulesNatureOfProceedings(), cnpAny);
    // ResetAspect stops before the first aspect, so one step is needed to reach Finance.
    C.NextAspect();
    EXPECT_EQ(C.SchedulesNatureOfProceedings(), cnpFinance2010);
    C.NextAspect();
    EXPECT_EQ(C.SchedulesNatureOfProceedings(), cnpChildren2010);
    C.NextAspect();
    EXPECT_EQ(C.SchedulesNatureOfProceedings(), cnpChildren2010) << "after the last nothing changes";
}

TEST_F(Aspects, ValidationRefusesANatureTheFormCannotClaim)
{
    AddPart(cnpNonFamily)->SetExcluded(true);
    TClaim1 C;
    C.SetClaimType(cctLSC);
    C.SetFormType(cftClaim1A);
    EXPECT_TRUE(C.ResetAspect(true)) << "an excluded part is not looked at";
    EXPECT_EQ(C.AspectCount(), 0);
    // This part is exported, so the same bill fails when ResetAspect is asked to check and passes
    // when it is not.
    AddPart(cnpImmigration);
    EXPECT_FALSE(C.ResetAspect(true));
    EXPECT_TRUE(C.ResetAspect(false));
    C.SetFormType(cftCCMS);
    EXPECT_TRUE(C.ResetAspect(true)) << "a CCMS claim takes any nature but none";
    // The immigration part is still on the bill and has just passed as CCMS, so the refusal comes
    // from this one.
    AddPart(cnpAny);
    EXPECT_FALSE(C.ResetAspect(true));
}

TEST_F(Aspects, AssessedCostsHaveTheirOwnAspectOrNone)
{
    AddPart(cnpFinance2010);
    TClaim1 C;
    C.SetFormType(cftClaim1A);
    C.SetClaimType(cctCourt);
    // The form and claim types together select the assessed grid. The aspect then comes from the
    // assessed nature, not from the Finance part on the bill.
    ASSERT_TRUE(C.WantCostsFromAssessedGrid());
    EXPECT_FALSE(C.ResetAspect(true)) << "no aspect set for the assessed costs";
    C.SetAssessedNatureOfProceedings(cnpCare2010);
    ASSERT_TRUE(C.ResetAspect(true));
    EXPECT_EQ(C.AspectCount(), 1);
    C.NextAspect();
    EXPECT_EQ(C.SchedulesNatureOfProceedings(), cnpCare2010);
}

TEST_F(Aspects, TheClaimsSchedulesFollowTheAspectAndTakeItsFixedFeeSettings)
{
    TClaim1 C;
    // Fetched once, before the loop, so each pass shows that this same object follows the claim's
    // nature.
    TClaim1Schedules* S = C.Schedules();
    ASSERT_NE(S, nullptr);
    EXPECT_EQ(S->Parent(), &C);
    const struct
    {
        TNatureOfProceedings Nature;
        const TClaim12010Settings* Settings;
    } Cases[] = {
        {cnpCare2007, C.Care2007Settings()},
        {cnpCare2010, C.Care2010Settings()},
        {cnpPublicLaw2010, C.OtherPublicLaw2010Settings()},
        {cnpChildren2010, C.Children2010Settings()},
        {cnpFinance2010, C.Finance2010Settings()},
        {cnpDomesticAbuse2010, C.DomesticAbuse2010Settings()},
        {cnpImmigration, nullptr},
        {cnpAny, nullptr},
    };
    for (const auto& Case : Cases) {
        C.SetSchedulesNatureOfProceedings(Case.Nature);
        EXPECT_EQ(S->NatureOfProceedings(), Case.Nature) << int(Case.Nature);
        // Compares addresses: the schedules must hand out the claim's own settings object. The
        // last two natures have none, and coming after ones that do, they would expose a pointer
        // left over from an earlier pass.
        EXPECT_EQ(S->CLAIM1ASettings(), Case.Settings) << int(Case.Nature);
    }
}
