// A step's advocacy scheme record as CCMS lines: hearings split where CCMS
// limits their length (never into a line of nothing), the bolt-on lines,
// the high-cost-case line, and the activity and court texts.

#include "core/calc/fas.h"
#include "legalaid/tests/ccmscase.h"

namespace {

using kr::test::Money;

// Prepares a care 2010 part with two steps and switches on the advocacy scheme record of the
// second. Tests fill in that record through Hearing and the setters, feed the bill, and compare
// the two lists the part keeps: hearings, and everything else the scheme pays. The static text
// functions are called straight on the step, with no feed.
struct CCMSFAS : kr::test::CCMSCase
{
    TPart* P = nullptr;
    TProceduralStep* S = nullptr;
    TFAS* FAS = nullptr;

    void SetUp() override
    {
        kr::test::CCMSCase::SetUp();
        P = AddPart(cnpCare2010);
        // This spare step puts the tested one at index 1, so its references must read "Prc:1"; a
        // position that was ignored or left at zero would show.
        Step(P);
        // The date is later than 22/4/2014, which is why the county court level reads as the judge
        // text in the split test.
        S = Step(P, "1/6/2019");
        FAS = S->FAS();
        FAS->SetFASEnabled(true);
        FAS->SetFEInitials(QStringLiteral("AB"));
        FAS->SetCourtLevel(fclCountyCourt);
    }
    // Leaves the cost and bolt-on cost alone, so those stay as the test last set them; the bolt-on
    // percentage goes back to 0 unless given.
    void Hearing(TFASHearingType Type, const char* Units, const char* Rate, int BoltOn = 0)
    {
        FAS->SetHearingType(Type);
        FAS->SetHearingUnits(Money(Units));
        FAS->SetRate(Money(Rate));
        FAS->SetBoltOnPercentage(BoltOn);
    }
    // Usable only after a Feed that made a part, as CCMSPart gives null without one.
    TExportingList* Hearings() { return CCMSPart()->FASHearings(); }
    TExportingList* Others() { return CCMSPart()->FASNonhearings(); }
};

// A hearing over the limit is priced line by line as units x rate x bolt-on percentage, while one
// within it claims the record's own cost plus bolt-on cost. With 12 days at 1000 and 20%, the
// lines are 10 x 1200 = 12000 and 2 x 1200 = 2400.
TEST_F(CCMSFAS, LongHearingsAreSplitIntoTheLengthsCCMSAllows)
{
    const QString Final = QStringLiteral("Created by Karvell as CCMS does not allow final hearings of more than 10 days");
    const QString Interim = QStringLiteral("Created by Karvell as CCMS does not allow interim hearings of more than 15 hours");
    struct Want
    {
        const char* Amount;
        const char* Activity;
    };
    struct Case
    {
        const char* Name;
        TFASHearingType Type;
        const char* Units;
        const char* Rate;
        int BoltOn;
        // Interim hearings split at 6 units, which make the 15 hours. For 8 units the first line's
        // band fits the 400 minutes spent, and the second's fits its own 2 units, or 5 hours. At
        // 10.5 days the amount is 10000 and not 9500, so the hearing counts as over the limit
        // although its rounded rest is nothing.
        std::vector<Want> Lines;
    } Cases[] = {
        {"25 days", fhtFinal, "25", "1000", 0,
         {{"10000", "Final Hearing - 10 Days"}, {"10000", "Final Hearing - 10 Days"}, {"5000", "Final Hearing - 5 Days"}}},
        {"exactly 10 days: the fee and bolt-on", fhtFinal, "10", "1000", 0, {{"9500", "Final Hearing - 10 Days"}}},
        {"11 days", fhtFinal, "11", "1000", 0, {{"10000", "Final Hearing - 10 Days"}, {"1000", "Final Hearing - 1 Day"}}},
        {"10.5 days halve to 10: no line of nothing", fhtFinal, "10.5", "1000", 0,
         {{"10000", "Final Hearing - 10 Days"}}},
        {"12 days with a 20% bolt-on", fhtFinal, "12", "1000", 20,
         {{"12000", "Final Hearing - 10 Days"}, {"2400", "Final Hearing - 2 Days"}}},
        {"8 interim units", fhtInterim, "8", "100", 0,
         {{"600", "Hearing Unit 5.01 - 7.30 Hours"}, {"200", "Hearing Unit 2.31 - 5.00 Hours"}}},
        {"6.5 interim units halve to 6: no line of nothing", fhtInterim, "6.5", "100", 0,
         {{"600", "Hearing Unit 5.01 - 7.30 Hours"}}},
    };
    // Only an unsplit hearing claims these: 9000 + 500 = 9500, as in the case of exactly 10 days.
    FAS->SetCost(Money("9000"));
    FAS->SetBoltOnCost(Money("500"));
    FAS->SetActualTimeSpent(400);
    for (const Case& K : Cases) {
        Hearing(K.Type, K.Units, K.Rate, K.BoltOn);
        Feed();
        // Stops the test on a wrong count, since Line would give null for a missing line and the
        // loop uses it unchecked.
        ASSERT_EQ(Hearings()->Count(), int(K.Lines.size())) << K.Name;
        EXPECT_EQ(Others()->Count(), 0) << K.Name;
        const QString Ref = QStringLiteral("procedural step, Pt:0, Prc:1, ID:FAS");
        for (int i = 0; i < int(K.Lines.size()); ++i) {
            TCCMSSchItem* L = Line(Hearings(), i);
            EXPECT_EQ(L->LumpSum(), Money(K.Lines[i].Amount)) << K.Name << " line " << i;
            EXPECT_EQ(L->Activity(), QLatin1String(K.Lines[i].Activity)) << K.Name << " line " << i;
            EXPECT_EQ(L->FeeScheme(), cfsFAS_H) << K.Name;
            // The first line keeps the plain reference and later ones add their index, so 25 days
            // give the reference itself, then "-1" and "-2".
            EXPECT_EQ(L->LineRef(), i == 0 ? Ref : Ref + QStringLiteral("-") + QString::number(i)) << K.Name;
            // Only the added lines carry the warning; the first stands for the record itself.
            EXPECT_EQ(L->Warning(), i == 0 ? QString() : K.Type == fhtFinal ? Final : Interim) << K.Name;
            EXPECT_EQ(L->CourtType(), QStringLiteral("Circuit judge/District judge/Costs judge")) << K.Name;
            EXPECT_EQ(L->CategoryOfWork(), QStringLiteral("Public Law Children")) << K.Name;
            EXPECT_EQ(L->FeeEarnerInitials(), QStringLiteral("AB")) << K.Name;
        }
        EXPECT_TRUE(CCMS().HasFAS()) << K.Name;
        EXPECT_TRUE(CCMS().HasFASCare2010()) << K.Name;
    }

    // A cancelled hearing is never split, and is not a hearing line.
    Hearing(fhtFinal, "25", "1000");
    FAS->SetCancelledHearing(true);
    Feed();
    EXPECT_EQ(Hearings()->Count(), 0);
    ASSERT_EQ(Others()->Count(), 1);
    EXPECT_EQ(Line(Others(), 0)->FeeScheme(), cfsFAS_NH);
    // The record's 9000 + 500, not 25 days at 1000.
    EXPECT_EQ(Line(Others(), 0)->LumpSum(), Money("9500"));
    EXPECT_EQ(CCMSPart()->NetFASNonHearings(), Money("9500"));
}

TEST_F(CCMSFAS, BoltOnsBecomeLinesOfTheirOwn)
{
    Hearing(fhtInterim, "2", "100");
    FAS->SetCost(Money("200"));
    FAS->SetSettlementFee(true);
    FAS->SetSettlementFeeCost(Money("150"));
    FAS->SetBoltOnBundle(true);
    FAS->SetBoltOnBundleType(fbbBundle3);
    FAS->SetBundleCost(Money("75"));
    FAS->SetBoltOnTravel(true);
    FAS->SetTravelDays(3);
    FAS->SetBoltOnTravelDistance(QStringLiteral("80 miles"));
    Feed();
    // One settlement fee, one bundle and three days of travel, in that order. The hearing fee
    // stays in the other list.
    ASSERT_EQ(Others()->Count(), 5);
    EXPECT_EQ(Line(Others(), 0)->Activity(), QStringLiteral("Early Resolution Fee"));
    EXPECT_EQ(Line(Others(), 0)->LumpSum(), Money("150"));
    EXPECT_TRUE(Line(Others(), 0)->LineRef().endsWith(QStringLiteral(", ID:FASSET")));
    // The closing blank is part of the expected text: an interim hearing names no page count
    // there, where a final hearing does.
    EXPECT_EQ(Line(Others(), 1)->Activity(), QStringLiteral("Interim Hearing Court Bundle/Advocate Bundle "));
    EXPECT_TRUE(Line(Others(), 1)->LineRef().endsWith(QStringLiteral(", ID:FASBUN")));
    for (int i = 0; i < 3; ++i) {
        TCCMSSchItem* T = Line(Others(), 2 + i);
        EXPECT_EQ(T->Activity(), QStringLiteral("Exceptional Travel"));
        // Travel references count from 1, so three days end in FASTRA1 to FASTRA3.
        EXPECT_TRUE(T->LineRef().endsWith(QStringLiteral(", ID:FASTRA") + QString::number(i + 1))) << i;
        EXPECT_TRUE(T->HasFASTravelInfo());
        EXPECT_EQ(T->FeeScheme(), cfsFAS_NH);
    }
    // The hearing's own 200 alone; the bolt-on lines must not be added to it.
    EXPECT_EQ(CCMSPart()->NetFASHearings(), Money("200"));
}

TEST_F(CCMSFAS, AHighCostCaseClaimsTheSchemeAsOneAdvocacyLine)
{
    Hearing(fhtFinal, "3", "1000");
    FAS->SetCost(Money("3000"));
    FAS->SetBoltOnCost(Money("250"));
    // This claim type leaves the scheme out altogether, while cctHCCFAS below brings it in as a
    // single line.
    Claim().SetClaimType(cctHCC);
    Feed();
    EXPECT_EQ(Hearings()->Count() + Others()->Count(), 0);
    EXPECT_FALSE(CCMS().HasFAS());

    Claim().SetClaimType(cctHCCFAS);
    Feed();
    ASSERT_EQ(Hearings()->Count(), 1);
    TCCMSSchItem* L = Line(Hearings(), 0);
    EXPECT_EQ(L->FeeScheme(), cfsVHCC);
    // One hour at a rate equal to the scheme's total makes the profit come out as that total: 3000
    // + 250 = 3250.
    EXPECT_EQ(L->Time(), 60);
    EXPECT_EQ(L->Rate(), FAS->Total());
    EXPECT_EQ(L->Profit(), Money("3250"));
    EXPECT_EQ(L->Activity(), QStringLiteral("Advocacy - Final Hearing"));
    EXPECT_EQ(L->Description(), FAS->HearingTypeStr() + QStringLiteral(" (3 days)"));
    EXPECT_EQ(L->LineRef(), QStringLiteral("procedural step, Pt:0, Prc:1, ID:FAS"));
}

// Each level is tried on the day before the change and on the day itself, so an off-by-one in the
// date comparison fails. The text depends on both the step's date and the record's level.
TEST_F(CCMSFAS, TheCourtTypeChangesWithTheSingleFamilyCourt)
{
    struct Case
    {
        const char* Date;
        TFASCourtLevel Level;
        const char* Court;
    } Cases[] = {
        {"21/4/2014", fclCountyCourt, "County court"},
        {"22/4/2014", fclCountyCourt, "Circuit judge/District judge/Costs judge"},
        {"21/4/2014", fclFPC, "Magistrates court"},
        {"22/4/2014", fclFPC, "Other judge"},
        {"21/4/2014", fclHighCourt, "High court"},
        {"22/4/2014", fclHighCourt, "High court judge"},
    };
    for (const Case& K : Cases) {
        S->SetDate(QLatin1String(K.Date));
        FAS->SetCourtLevel(K.Level);
        EXPECT_EQ(TCCMSSchedules::FASCourtType(S), QLatin1String(K.Court)) << K.Date;
    }
    // A record that is not a step has no court text.
    EXPECT_TRUE(TCCMSSchedules::FASCourtType(P).isEmpty());
}

TEST_F(CCMSFAS, HearingActivitiesByTimeSpentAndKind)
{
    FAS->SetHearingType(fhtFDR);
    // Both sides of each limit are tried. The texts write hours and minutes, not decimals: "2.30"
    // is 150 minutes, which still belongs to the lower band, and 151 starts the next.
    const std::pair<int, const char*> Bands[] = {
        {60, "0.00 - 1.00 Hours"},   {61, "1.01 - 2.30 Hours"},   {150, "1.01 - 2.30 Hours"},
        {151, "2.31 - 5.00 Hours"},  {300, "2.31 - 5.00 Hours"},  {301, "5.01 - 7.30 Hours"},
        {450, "5.01 - 7.30 Hours"},  {451, "7.31 - 10.00 Hours"}, {600, "7.31 - 10.00 Hours"},
        {601, "10.01 - 12.30 Hours"}, {750, "10.01 - 12.30 Hours"}, {751, "12.31 - 15.00 Hours"},
    };
    for (const auto& [Minutes, Band] : Bands) {
        FAS->SetActualTimeSpent(Minutes);
        EXPECT_EQ(TCCMSSchedules::FASActivity(S, false, 0), QStringLiteral("FDR Hearing Unit ") + QLatin1String(Band))
            << Minutes;
    }
    // With the second argument true the time band drops out, in the same "Advocacy - " wording as
    // the high-cost line.
    EXPECT_EQ(TCCMSSchedules::FASActivity(S, true, 0), QStringLiteral("Advocacy - Other Hearing"));
    FAS->SetHearingType(fhtAdvocates);
    EXPECT_EQ(TCCMSSchedules::FASActivity(S, false, 0), QStringLiteral("Advocates Meeting"));
    EXPECT_TRUE(TCCMSSchedules::FASBundleActivity(S).isEmpty());
    FAS->SetHearingType(fhtFinal);
    FAS->SetHearingUnits(Money("0.4"));
    EXPECT_TRUE(TCCMSSchedules::FASActivity(S, false, 0).isEmpty()) << "less than a day";
    // The type alone is enough for the text; the bundle itself is not switched on in this test.
    FAS->SetBoltOnBundleType(fbbBundle3);
    EXPECT_EQ(TCCMSSchedules::FASBundleActivity(S), QStringLiteral("Final Hearing Court Bundle/Advocate Bundle (1400+ pages)"));
    FAS->SetHearingType(fhtInterim);
    // The time spent is still the 751 minutes of the last band tried above.
    EXPECT_EQ(TCCMSSchedules::FASActivity(S, false, 9), QStringLiteral("Hearing Unit 12.31 - 15.00 Hours"));
    EXPECT_EQ(TCCMSSchedules::FASCategoryOfWork(P), QStringLiteral("Public Law Children"));
    EXPECT_TRUE(TCCMSSchedules::FASActivity(P, false, 0).isEmpty()) << "not a step";
}

} // namespace
