// The claim window's rules that need no window: the kind of claim its four
// claim-type controls encode, both ways; the sections each form type lists;
// the inverted "Final Bill?" answer; where a search hit's field lies.

#include "legalaid/windows/claim1formrules.h"

#include <gtest/gtest.h>

using namespace kr;

// Each row pairs a claim type with the one set of controls that shows it, and the loop checks both
// directions. A new claim type needs its own row here, and its controls must differ from those of
// the other rows, or the way back could not tell the two apart.
TEST(Claim1FormRules, EveryClaimTypeShowsItsControlsAndTheControlsGiveItBack)
{
    struct TCase
    {
        TClaim1ClaimType Type;
        TClaim1ClaimTypeControls Shown;
    };
    const TCase Cases[] = {
        {cctCourt, {ccfAssessedByCourt, false, false, false}},
        {cctLSC, {ccfLAAAssessment, false, false, false}},
        {cctCourtWithFAS, {ccfAssessedByCourt, true, false, false}},
        {cctHCC, {ccfHighCostsCase, false, false, false}},
        {cctHCCFAS, {ccfHighCostsCase, true, false, false}},
        {cctHCCEvents, {ccfHighCostsCaseEvents, false, false, false}},
        {cctHCCEventsFAS, {ccfHighCostsCaseEvents, true, false, false}},
        {cctLSCCourtBill, {ccfLAAAssessment, false, true, false}},
        {cctCourtBillSummary, {ccfLAAAssessment, false, true, true}},
        {cctCourtBillSummaryFAS, {ccfLAAAssessment, true, true, true}},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(ShowClaimType(C.Type), C.Shown) << int(C.Type);
        EXPECT_EQ(ClaimTypeFromControls(C.Shown), C.Type) << int(C.Type);
        // Only the two court types count as assessed by the court. The court bill types set the
        // third control, yet they read as false here because their first choice is the LAA
        // assessment.
        EXPECT_EQ(IsAssessedByCourt(C.Shown), C.Type == cctCourt || C.Type == cctCourtWithFAS) << int(C.Type);
    }
    // Controls no claim type shows: what each reads as.
    EXPECT_EQ(ClaimTypeFromControls({ccfNoSelection, true, true, true}), cctCourt);
    // No claim type joins FAS to a court bill without the summary, so the FAS tick is dropped and
    // the court bill decides.
    EXPECT_EQ(ClaimTypeFromControls({ccfLAAAssessment, true, true, false}), cctLSCCourtBill);
    // The summary tick counts only together with the court bill tick. Alone it is ignored, and so
    // is FAS.
    EXPECT_EQ(ClaimTypeFromControls({ccfLAAAssessment, true, false, true}), cctLSC);
    // With the high costs choice only the FAS tick is read, so the two court bill ticks change
    // nothing.
    EXPECT_EQ(ClaimTypeFromControls({ccfHighCostsCase, true, true, true}), cctHCCFAS);
}

TEST(Claim1FormRules, ACCMSClaimListsNoOutcomeAwardedOrDebtorSection)
{
    // Joins page number and name, so that one list comparison covers numbering, names and order.
    const auto Names = [](TClaim1FormType Type) {
        QStringList Result;
        for (const TClaim1Section& S : Claim1Sections(Type))
            Result << QString::number(S.Page) + u' ' + S.Name;
        return Result;
    };
    const QStringList All{"0 General",          "1 Outcome of Case",  "2 Panel Membership", "3 Counsel & Experts",
                          "4 Assessed Costs",   "5 Costs/Property Awarded", "6 Debtor's Details", "7 Care (2007)",
                          "8 Care (2011)",      "9 Other Public Law", "10 Children",        "11 Finance",
                          "12 Domestic Abuse"};
    EXPECT_EQ(Names(cftClaim1), All);
    EXPECT_EQ(Names(cftClaim1A), All);
    // The CCMS list keeps the page numbers of the full one: 4 stays 4 although 1 is gone. A
    // section's place in the list is therefore not its page number.
    QStringList CCMS = All;
    CCMS.removeAll(QStringLiteral("1 Outcome of Case"));
    CCMS.removeAll(QStringLiteral("5 Costs/Property Awarded"));
    CCMS.removeAll(QStringLiteral("6 Debtor's Details"));
    EXPECT_EQ(Names(cftCCMS), CCMS);
    EXPECT_EQ(Claim1SectionOfPage(c1pPanel).Heading, QStringLiteral("Panel Membership & Certification"));
    for (const TClaim1Section& S : Claim1Sections(cftClaim1))
        EXPECT_FALSE(S.Hint.isEmpty()) << S.Page;
}

TEST(Claim1FormRules, FinalBillShowsWhetherNoFurtherClaimsFollow)
{
    TClaim1Bool Further = cbUnknown;
    ASSERT_TRUE(FurtherClaimsFromFinalBillItem(0, Further)); // "Yes"
    EXPECT_EQ(Further, cbNo);
    EXPECT_EQ(FinalBillItem(Further), 0);
    ASSERT_TRUE(FurtherClaimsFromFinalBillItem(1, Further)); // "No"
    EXPECT_EQ(Further, cbYes);
    EXPECT_EQ(FinalBillItem(Further), 1);
    ASSERT_TRUE(FurtherClaimsFromFinalBillItem(2, Further));
    EXPECT_EQ(Further, cbUnknown);
    EXPECT_EQ(FinalBillItem(Further), 2);
    // Set to a value other than unknown first, so that a refused item that reset the answer would
    // be noticed.
    Further = cbYes;
    EXPECT_FALSE(FurtherClaimsFromFinalBillItem(-1, Further));
    EXPECT_EQ(Further, cbYes);
}

TEST(Claim1FormRules, ASearchHitFindsItsPageAndItsJointExpertCell)
{
    // The pairs pick the ends of the index runs: 14 and 39 both lie on the debtor page, while 40
    // already belongs to counsel and experts. 45 is past the last field and gives -1, as a
    // negative index does.
    const std::pair<int, int> Pages[] = {{0, c1pGeneral},  {1, c1pOutcome}, {2, c1pPanel},   {4, c1pPanel},
                                         {5, c1pGeneral},  {10, c1pGeneral}, {11, c1pOutcome}, {13, c1pOutcome},
                                         {14, c1pDebtor},  {39, c1pDebtor}, {40, c1pCounselExperts},
                                         {41, c1pCounselExperts}, {42, c1pAwarded}, {44, c1pAwarded},
                                         {45, -1},         {-1, -1}};
    for (auto [Index, Page] : Pages)
        EXPECT_EQ(Claim1FieldPage(Index), Page) << Index;
}
