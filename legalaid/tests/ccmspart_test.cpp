// CCMS parts and lines: the fixed-fee or escape decision of a part and its
// fixed-fee line, the totals a fixed-fee case claims, what a line takes of
// its record (fee scheme, activity, category, reference, VAT rate), and the
// part's sort.

#include "legalaid/claim1settings.h"
#include "legalaid/tests/ccmscase.h"

#include "core/bill/partoptions.h"
#include "core/work/costs.h"

#include <stdexcept>

namespace {

using kr::test::Money;

// Sets up care parts whose hours and fixed fee are known, so that a test can tip the case to
// either side of its escape threshold. The work is worth 120.00 in care 2010, so a threshold fee
// of 1000 (escape above 2000) keeps the fixed fee and one of 10 (escape above 20) loses it. Tests
// change the claim's settings, feed again, and read the part and its fixed-fee line.
struct CCMSParts : kr::test::CCMSCase
{
    // A care part of an hour's preparation (120.00) and, in care 2007, a
    // hearing of half an hour's advocacy (60.00), whose fixed fee is
    // 1,234.57 at 20% VAT and whose escape threshold is twice the
    // threshold fee.
    TPart* CarePart(uint8_t Nature, const char* ThresholdFee)
    {
        TPart* P = AddPart(Nature);
        Att(P->Documents(), 60);
        if (Nature == cnpCare2007) {
            TProceduralStep* Hearing = Step(P);
            Hearing->SetProcType(stHearingWithoutCounsel);
            Att(Hearing->Attendances(), 30, rcAdvocacy);
        }
        // A nature other than care 2007 lands on the care 2010 settings, so a children part needs
        // its own settings filled in by the test.
        TClaim12010Settings* S = Nature == cnpCare2007 ? Claim().Care2007Settings() : Claim().Care2010Settings();
        S->SetFixedFee(Money("1234.57"));
        S->SetThresholdFee(Money(ThresholdFee));
        S->SetVatRate(Money("20"));
        return P;
    }
    // Null when the feed made no part or the part has no fixed-fee line.
    TCCMSSchItem* FixedFeeLine() { return CCMSPart() ? Line(CCMSPart()->FixedFees(), 0) : nullptr; }
};

TEST_F(CCMSParts, ACareFixedFeeWithinTheThresholdClaimsTheFeeInPlaceOfTheHours)
{
    CarePart(cnpCare2010, "1000");
    Feed();
    TCCMSPart* P = CCMSPart();
    ASSERT_NE(P, nullptr);
    EXPECT_TRUE(P->FixedFeeCase());
    EXPECT_FALSE(P->ExceptionalCase());
    ASSERT_EQ(P->FixedFees()->Count(), 1);
    TCCMSSchItem* FF = FixedFeeLine();
    EXPECT_EQ(FF->Activity(), QStringLiteral("Solicitors Fixed Fee"));
    EXPECT_EQ(FF->LineRef(), QStringLiteral("FF - Care (2011)"));
    EXPECT_EQ(FF->FeeScheme(), cfsCPGFS);
    EXPECT_EQ(FF->LumpSum(), Money("1234.57"));
    // The line still records what the hours were worth, although the fee is claimed in their
    // place.
    EXPECT_EQ(FF->ActualprofitCost(), Money("120"));
    // The hours must vanish from the totals, or the case would claim 1354.57 in place of 1234.57.
    EXPECT_TRUE(P->NetHourly().IsZero());
    EXPECT_TRUE(P->NetRoutine().IsZero());
    EXPECT_TRUE(P->NetAssProfit().IsZero());
    EXPECT_EQ(P->NetProfit(), Money("1234.57"));
    EXPECT_TRUE(CCMS().HasCPGFS());
    EXPECT_FALSE(CCMS().HasCareHR());
    EXPECT_TRUE(CCMS().HasCare2010FixedFees());
    EXPECT_EQ(CCMS().NetProfit(), Money("1234.57"));

    // A second calculation of the export keeps the one line and its fee.
    CCMS().Calculate(false, dtFiles);
    // Calculating again has to reuse the line; a second one would bring the fee to 2469.14.
    EXPECT_EQ(P->FixedFees()->Count(), 1);
    EXPECT_EQ(P->NetFixedFee(), Money("1234.57"));
}

TEST_F(CCMSParts, ACare2007FixedFeeKeepsItsAdvocacyByTheHour)
{
    CarePart(cnpCare2007, "1000");
    Feed();
    ASSERT_TRUE(CCMSPart()->FixedFeeCase());
    // Only the hearing's half hour, 30 minutes at 120.00. The hour of preparation is covered by
    // the fee, so the profit is 1234.57 + 60 = 1294.57.
    EXPECT_EQ(CCMSPart()->NetHourly(), Money("60"));
    EXPECT_EQ(CCMSPart()->NetProfit(), Money("1294.57"));
    EXPECT_TRUE(CCMS().HasCareHR()) << "care 2007 advocacy is claimed at hourly rates";
}

TEST_F(CCMSParts, WhenAFixedFeeNatureBecomesAnExceptionalCase)
{
    struct Case
    {
        const char* Name;
        const char* ThresholdFee;
        TCCMSBillType BillType;
        bool PreHCC;
        bool SpecialEscape;
        // Whether the fixed-fee line is marked as a special escape. Pre-HCC work is marked so too,
        // even with the claim's own special escape option off.
        bool Special;
    } Cases[] = {
        {"above the threshold", "10", cbtFinal, false, false, false},
        {"an adjustment", "1000", cbtAdjustment, false, false, false},
        {"an appeal", "1000", cbtAppeal, false, false, false},
        {"pre-HCC work without its fixed fee", "1000", cbtFinal, true, false, true},
        {"the special escape", "1000", cbtFinal, false, true, true},
    };
    // Called once, outside the loop, because each call adds its work again and a later one would
    // also add a part.
    CarePart(cnpCare2010, "1000");
    for (const Case& K : Cases) {
        // All four settings are written for every case, so nothing carries over from the one
        // before. Outside the first case the threshold is 2000 against 120 of work, which leaves
        // the named option as the only reason to escape.
        Claim().Care2010Settings()->SetThresholdFee(Money(K.ThresholdFee));
        Claim().SetCCMSBilLType(K.BillType);
        Claim().SetBillForPreHCC(K.PreHCC);
        Claim().SetSpecialEscape(K.SpecialEscape);
        Feed();
        TCCMSPart* P = CCMSPart();
        EXPECT_FALSE(P->FixedFeeCase()) << K.Name;
        EXPECT_TRUE(P->ExceptionalCase()) << K.Name;
        TCCMSSchItem* FF = FixedFeeLine();
        ASSERT_NE(FF, nullptr) << K.Name;
        // An escaped case keeps its fixed-fee line, but with no money on it: the line carries the
        // code and the actual cost, and the 120 is claimed through the hourly total.
        EXPECT_TRUE(FF->LumpSum().IsZero()) << K.Name;
        EXPECT_TRUE(FF->Profit().IsZero()) << K.Name;
        EXPECT_EQ(FF->Code(), QStringLiteral("(exceptional case)")) << K.Name;
        EXPECT_EQ(FF->ActualprofitCost(), Money("120")) << K.Name;
        EXPECT_EQ(FF->SpecialEscape(), K.Special) << K.Name;
        EXPECT_EQ(P->NetHourly(), Money("120")) << K.Name;
        EXPECT_TRUE(CCMS().HasCareHR()) << K.Name;
    }
}

TEST_F(CCMSParts, TheFixedFeeIsTakenWholeOrHalvedWithoutRoundingToPence)
{
    CarePart(cnpCare2010, "1000");
    Claim().Care2010Settings()->SetChangeOfSolicitorHalfFee(true);
    Feed();
    // Half of 1234.57 to the last digit; rounding to pence would lose the half penny.
    EXPECT_EQ(FixedFeeLine()->LumpSum(), Money("617.285"));
    // The text begins with a blank, which the comparison needs.
    EXPECT_EQ(FixedFeeLine()->Code(), QStringLiteral(" (change of solicitor half fee)"));

    // The percentage belongs to the paper claim's fee, not to CCMS's.
    TClaim12010Settings* S = Claim().Care2010Settings();
    // Switched off before the percentage is tried; left on, it would halve the 1000 as well and
    // hide which setting had acted.
    S->SetChangeOfSolicitorHalfFee(false);
    S->SetFixedFee(Money("1000"));
    S->SetPercentage(Money("50"));
    Feed();
    EXPECT_EQ(FixedFeeLine()->LumpSum(), Money("1000"));
    EXPECT_EQ(S->FixedFeeClaimed(), Money("500"));
}

TEST_F(CCMSParts, WhatADisbursementLineTakesOfItsRecord)
{
    TPart* P = AddPart(cnpChildren2010);
    TProceduralStep* S = Step(P);
    TDisbursement* Expert = Disb(S->Disbursements(), "300", "60");
    Expert->SetExpertFees(true);
    Expert->SetExpertPrepRate(Money("100"));
    // Preparation, travel and other costs make up the whole amount, 275 + 20 + 5 = 300, and are
    // the three elements counted below.
    Expert->SetExpertPrepCost(Money("275"));
    Expert->SetExpertTravelCosts(Money("20"));
    Expert->SetExpertOtherCosts(Money("5"));
    // VAT of 7 on 40 gives the rate of 17.5 expected below, as 60 on 300 gives the expert's 20.
    // The rate is worked out from the record's amounts, not taken from the part's 20%.
    TDisbursement* Other = Disb(P->MiscDisbs(), "40", "7");
    Other->SetDisbType(QStringLiteral("Other"));
    Other->InvoiceDate()->SetDateStr(QStringLiteral("3/4/2019"));
    Feed();
    TCCMSPart* Part = CCMSPart();
    ASSERT_EQ(Part->ExpertsList()->Count(), 1);
    TCCMSSchItem* E = Line(Part->ExpertsList(), 0);
    EXPECT_EQ(E->ExpertElementCount(), 3);
    EXPECT_TRUE(E->ExpertFee());
    EXPECT_EQ(E->FeeScheme(), cfsDISB);
    EXPECT_EQ(E->CategoryOfWork(), QStringLiteral("Private Law Children"));
    EXPECT_EQ(E->VatRateStr(), QStringLiteral("20"));
    EXPECT_EQ(E->LineRef(), QStringLiteral("procedural step disbursement, Pt:0, Prc:0, ID:0"));
    // The step's date, with no invoice or payment date.
    EXPECT_EQ(E->Date()->EarliestDate(), S->DateF()->EarliestDate());
    ASSERT_EQ(Part->DisbsList()->Count(), 1);
    TCCMSSchItem* D = Line(Part->DisbsList(), 0);
    EXPECT_EQ(D->Activity(), QStringLiteral("Other"));
    EXPECT_EQ(D->VatRateStr(), QStringLiteral("17.5"));
    // An invoice date on the record goes before other dates, whereas the expert's fee above falls
    // back on its step.
    EXPECT_EQ(D->Date()->EarliestDate(), Other->InvoiceDate()->EarliestDate());
    EXPECT_TRUE(CCMS().HasDisbs());

    // On a high-cost case: VHCC, a lump sum, "Other O".
    Claim().SetClaimType(cctHCC);
    Feed();
    // Read again because Feed empties the claim, so the earlier line must not be used.
    D = Line(CCMSPart()->DisbsList(), 0);
    EXPECT_EQ(D->FeeScheme(), cfsVHCC);
    // The net amount; the 7 of VAT is not in it.
    EXPECT_EQ(D->LumpSum(), Money("40"));
    EXPECT_EQ(D->Activity(), QStringLiteral("Other O"));
    EXPECT_TRUE(CCMS().HasVHCC());
}

TEST_F(CCMSParts, AnEscapedCaseReadsItsDisbursementCategoriesAsHourlyRates)
{
    TPart* P = CarePart(cnpChildren2010, "1");
    // CarePart wrote its threshold to the care 2010 settings, which do not decide a children part,
    // so the escape has to be set up here.
    Claim().Children2010Settings()->SetThresholdFee(Money("1"));
    Disb(P->MiscDisbs(), "40");
    Feed();
    ASSERT_TRUE(CCMSPart()->ExceptionalCase());
    EXPECT_EQ(Line(CCMSPart()->DisbsList(), 0)->CategoryOfWork(), QStringLiteral("Prescribed Hourly Rates"));
    // Only the disbursement changes category on an escape; the fixed-fee line keeps that of its
    // nature.
    EXPECT_EQ(FixedFeeLine()->CategoryOfWork(), QStringLiteral("Private Law Children"));
    EXPECT_TRUE(CCMS().HasPrescHR());
}

TEST_F(CCMSParts, TheFeeSchemeOfProfitWorkByTheNatureOfProceedings)
{
    struct Case
    {
        uint8_t Nature;
        bool FamilyRates;
        TCCMSFeeScheme Scheme;
        const char* Text;
        // Points to the flag that the scheme must raise, so one loop can check a different member
        // for each case.
        bool TCCMSSchemeFlags::*Flag;
    } Cases[] = {
        {cnpCare2010, false, cfsCARE, "CARE", &TCCMSSchemeFlags::HasCareHR},
        {cnpPublicLaw2010, false, cfsCARE, "CARE", &TCCMSSchemeFlags::HasCareHR},
        {cnpPublicLaw2010, true, cfsPRES, "PRES", &TCCMSSchemeFlags::HasPrescHR},
        {cnpPrivatelaw, false, cfsPRES, "PRES", &TCCMSSchemeFlags::HasPrescHR},
        {cnpNonFamily, false, cfsNFAM, "NFAM", &TCCMSSchemeFlags::HasNonFamHR},
        {cnpTribunals, false, cfsFTT, "FTT", &TCCMSSchemeFlags::HasFTT},
        {cnpImmigration, false, cfsIMM, "IMM", &TCCMSSchemeFlags::HasImmigration},
        {cnpMentalHealth, false, cfsMH, "MH", &TCCMSSchemeFlags::HasMentalHealth},
    };
    // One part and one record serve all cases; the loop overwrites the nature and feeds again.
    TPart* P = AddPart(cnpAny);
    TAttendance* A = Att(P->Documents(), 60);
    A->SetLAActivity(QStringLiteral("Advocacy - In court behind counsel"));
    // Above the care threshold: an escape, claimed at hourly rates.
    Claim().Care2010Settings()->SetThresholdFee(Money("0.01"));
    for (const Case& K : Cases) {
        P->SetNatureOfProceedings(K.Nature);
        // Set for each case so that the family rates of the third do not reach the later ones.
        // That option alone moves the same public law nature from CARE to PRES.
        Claim().OtherPublicLaw2010Settings()->SetFamilyRates(K.FamilyRates);
        Feed();
        TCCMSSchItem* L = Line(CCMSPart()->Items(), 0);
        ASSERT_NE(L, nullptr) << K.Text;
        EXPECT_EQ(L->FeeScheme(), K.Scheme) << K.Text;
        EXPECT_EQ(L->FeeSchemeStr(), QLatin1String(K.Text));
        // The member access binds tighter than the pointer-to-member operator, so K.Flag is read
        // first and then applied to the flags.
        EXPECT_TRUE(CCMS().Flags().*K.Flag) << K.Text;
        // Four of the schemes spell "Counsel" with a capital, and the typed activity is brought to
        // that spelling; under CARE and PRES it stays as typed.
        EXPECT_EQ(L->Activity(), K.Scheme == cfsNFAM || K.Scheme == cfsFTT || K.Scheme == cfsIMM || K.Scheme == cfsMH
                                     ? QStringLiteral("Advocacy - In court behind Counsel")
                                     : QStringLiteral("Advocacy - In court behind counsel"))
            << K.Text;
        EXPECT_EQ(L->LineRef(), QStringLiteral("document, Pt:0, ID:0")) << K.Text;
    }
    const char* Names[] = {"PFLRS", "CPGFS", "PRES", "CARE", "NFAM", "FTT", "IMM",
                           "MH",    "COUN",  "FAS_H", "FAS_NH", "VHCC", "DISB"};
    // The names stand in the order of the enum and the loop ends at cfsDISB, so a scheme added or
    // moved there needs its name at the same place here. The 13 names take values 0 to 12, and 13
    // is the first without a text.
    for (int i = 0; i <= cfsDISB; ++i)
        EXPECT_EQ(CCMSFeeSchemeStr(TCCMSFeeScheme(i)), QLatin1String(Names[i]));
    EXPECT_TRUE(CCMSFeeSchemeStr(TCCMSFeeScheme(13)).isEmpty());
}

// The same three records are fed under two claim types. An ordinary claim shows the rate and the
// enhancement apart, 120 and 50; a high-cost one folds them together, 120 x 1.5 = 180, and leaves
// an enhancement of 0.
TEST_F(CCMSParts, AHighCostCaseEnhancesTheRateAndRenamesTheActivities)
{
    TPart* P = AddPart(cnpNonFamily);
    TAttendance* A = Att(P->Documents(), 60);
    // Typed in lower case on purpose of the match: both claim types must still recognise it and
    // put their own wording in its place.
    A->SetLAActivity(QStringLiteral("advocacy - in court behind counsel"));
    A->SetEnhStr(QStringLiteral("50"));
    TAttendance* Other = Att(P->Documents(), 60);
    Other->SetLAActivity(QStringLiteral("OTHER (VHCC only)"));
    Att(P->Documents(), 1, rcLO);
    struct Case
    {
        TClaim1ClaimType Type;
        const char* Rate;
        const char* Enh;
        const char* Activity;
        const char* Letter;
    } Cases[] = {
        {cctLSC, "120", "50", "Advocacy - In court behind Counsel", "Routine Letter Out"},
        {cctHCC, "180", "0", "Attendance upon court with counsel", "Item - Routine Outgoing letter"},
    };
    for (const Case& K : Cases) {
        Claim().SetClaimType(K.Type);
        Feed();
        TCCMSPart* Part = CCMSPart();
        TCCMSSchItem* L = Line(Part->Items(), 0);
        ASSERT_NE(L, nullptr);
        EXPECT_EQ(L->Rate(), Money(K.Rate)) << K.Letter;
        EXPECT_EQ(L->EnhRate(), Money(K.Enh)) << K.Letter;
        EXPECT_EQ(L->Activity(), QLatin1String(K.Activity));
        EXPECT_EQ(Line(Part->Items(), 1)->Activity(), QStringLiteral("Other"));
        ASSERT_EQ(Part->LOList()->Count(), 1);
        EXPECT_EQ(Line(Part->LOList(), 0)->Activity(), QLatin1String(K.Letter));
        // With the enhancement already inside the rate, a high-cost part must not report one.
        EXPECT_EQ(Part->HasEnhancement(), K.Type != cctHCC);
    }
}

TEST_F(CCMSParts, AProceduralStepLineRefersBackToItsRecord)
{
    TPart* P = AddPart(cnpNonFamily);
    // An empty step ahead of the tested one, so that the step's index in the references is 1.
    Step(P);
    TProceduralStep* S = Step(P);
    Att(S->Attendances(), 10);
    Att(S->Attendances(), 20);
    Att(S->Attendances(), 30);
    Feed();
    ASSERT_EQ(CCMSPart()->Items()->Count(), 3);
    QStringList Refs;
    for (int i = 0; i < 3; ++i)
        Refs << Line(CCMSPart()->Items(), i)->LineRef();
    // Looks for the reference anywhere among the lines, so this test does not depend on how they
    // are sorted.
    EXPECT_TRUE(Refs.contains(QStringLiteral("procedural step attendance, Pt:0, Prc:1, ID:2")))
        << Refs.join(u'|').toStdString();
    // The record type passed in chooses the leading words: the same attendance reads "procedural
    // step" here and "procedural step attendance" on its line.
    EXPECT_EQ(kr::CCMSLineRef(dtProcSteps, S->Attendances()->GetItem(2)),
              QStringLiteral("procedural step, Pt:0, Prc:1, ID:2"));
}

TEST_F(CCMSParts, EachLineOfALongListRefersToItsOwnRecordAndSortsByItsPlace)
{
    TPart* P = AddPart(cnpNonFamily);
    Step(P);
    TProceduralStep* S = Step(P);
    TAttendanceList* Atts = S->Attendances();
    // One date for all, so that only their places order the lines.
    for (int i = 0; i < 70; ++i)
        Att(Atts, 100 + i);
    // An assertion that fails in here leaves only the lambda, not the test, so the label passed in
    // tells which feed went wrong.
    auto Check = [&](const char* When) {
        ASSERT_EQ(CCMSPart()->Items()->Count(), Atts->Count()) << When;
        for (int i = 0; i < Atts->Count(); ++i) {
            auto* A = static_cast<TAttendance*>(Atts->GetItem(i));
            TCCMSSchItem* L = Line(CCMSPart()->Items(), i);
            EXPECT_EQ(L->LineRef(), QStringLiteral("procedural step attendance, Pt:0, Prc:1, ID:%1").arg(i)) << When;
            EXPECT_EQ(L->WorkOrder(), A->WorkOrder()) << When << i;
            // Ties the line to its record by content, not position: "Work 41" gives 41 from its
            // sixth character on, and 100 + 40 = 140 minutes. The match holds after deletions,
            // when descriptions no longer follow the list's order.
            EXPECT_EQ(L->Time(), 100 + (A->Description().mid(5).toInt() - 1)) << When << i;
        }
    };
    Feed();
    Check("first feed");
    // A second export after records have gone reads the list afresh.
    Atts->Delete(0, true);
    // The list has already moved up by one, so this removes "Work 42". Place 40 then holds "Work
    // 43", and its line must show 142 minutes under ID:40, which an index remembered from the
    // first feed would get wrong.
    Atts->Delete(40, true);
    Feed();
    Check("second feed");
}

// A part whose sort dates cannot be worked out.
class TThrowingPart : public TCCMSPart
{
public:
    using TCCMSPart::TCCMSPart;
    void CalculateSortDates(TGridList* List, bool Carry) override
    {
        // Fails for the list of items alone and only once switched on; other lists go on to the
        // real calculation.
        if (Throw && List == Items())
            throw std::runtime_error("sort dates");
        TCCMSPart::CalculateSortDates(List, Carry);
    }
    bool Throw = false;
};

TEST_F(CCMSParts, UndatedLinesSortLastAndTheClaimsOptionIsPutBack)
{
    TPart* P = AddPart(cnpNonFamily);
    Att(P->Documents(), 10, rcPreparation, nullptr);
    Att(P->Documents(), 20, rcPreparation, "5/5/2019");
    Att(P->Documents(), 30, rcPreparation, "1/5/2019");
    // Set against the order expected below, so the test shows that the CCMS sort overrides the
    // option: 1 May, 5 May, then the undated work.
    Claim().SetBlankDatesToTop(true);
    Feed();
    TCCMSPart* Part = CCMSPart();
    ASSERT_EQ(Part->Items()->Count(), 3);
    EXPECT_EQ(Line(Part->Items(), 0)->Time(), 30);
    EXPECT_EQ(Line(Part->Items(), 1)->Time(), 20);
    EXPECT_EQ(Line(Part->Items(), 2)->Time(), 10);
    // The sort may change the option only while it runs, since it belongs to the claim and not to
    // the export.
    EXPECT_TRUE(Claim().BlankDatesToTop());

    // The part list takes ownership, and the pointer kept here only borrows the part.
    auto* Throwing = static_cast<TThrowingPart*>(
        CCMS().Parts()->Append(std::make_unique<TThrowingPart>(&CCMS())));
    Throwing->Throw = true;
    EXPECT_THROW(Throwing->Sort(), std::runtime_error);
    // The exception skips whatever would follow the sort, so putting the option back has to happen
    // while the stack unwinds.
    EXPECT_TRUE(Claim().BlankDatesToTop()) << "put back after a sort that threw";
}

} // namespace
