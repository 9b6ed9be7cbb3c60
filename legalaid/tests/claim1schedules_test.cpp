// The claim's schedules: claim rounding of lines, the advocacy scheme line,
// routine part numbers, joint experts, counsel event fees, the calculation
// with its VAT breakdown (a second pass adding nothing), the exported
// totals, the forms' texts and the claim's own form texts, narratives and
// the explanations of the marks its lines carry.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/krlist.h"
#include "core/framework/krxml.h"
#include "core/framework/ui.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "export/model/exportingtemplate.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/propertyphrases.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1ass.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/claim1settings.h"
#include "legalaid/jointexperts.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/tests/claimcase.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

using kr::test::Money;

// Tests put parts and lines into the claim's schedules with these helpers, run Calculate on a part
// or on the whole schedules where a figure needs it, then read the figures and form texts back.
// The lists own what is appended, so the returned pointers are borrowed. S().Clear() starts a
// fresh set, and a test that calls it makes new parts afterwards instead of using the old
// pointers.
struct ClaimSchedules : kr::test::ClaimCase
{
    TCLAIM1Part* NewPart(int No, Currency VatRate = Currency::FromPounds(20))
    {
        // The number is a label given by the caller, while the part's place follows the order of
        // appending. VAT rates are percentages held as Currency, so 20 pounds stands for 20%.
        auto P = std::make_unique<TCLAIM1Part>(&S());
        P->SetPartNo(No);
        P->SetVatRate(VatRate);
        return static_cast<TCLAIM1Part*>(S().Parts()->Append(std::move(P)));
    }
    // A CLAIM 1A claim of the type, in the aspect, whose settings give a
    // fixed fee of 1,000.00 at 20%.
    TClaim12010Settings* FixedFeeAspect(TClaim1ClaimType Type, uint8_t Nature)
    {
        // The form, the claim type and the aspect are set before CLAIM1ASettings() is asked for,
        // because the settings wanted are those of the aspect just chosen. The caller gets a
        // borrowed pointer and can add a threshold to the same settings.
        TClaim1& C = Claim();
        C.SetFormType(cftClaim1A);
        C.SetClaimType(Type);
        C.SetSchedulesNatureOfProceedings(Nature);
        TClaim12010Settings* Settings = S().CLAIM1ASettings();
        EXPECT_NE(Settings, nullptr);
        Settings->SetFixedFee(Money("1000"));
        Settings->SetVatRate(Currency::FromPounds(20));
        return Settings;
    }
    // A line of profit at a lump sum in a list of the part.
    TCLAIM1SchItem* Line(TCLAIM1Part* P, TExportingList* List, const char* Amount, Currency VatRate, bool Advocacy = false)
    {
        // The line is made for the same list it is then appended to. Its VAT rate is its own and
        // may differ from its part's, which the breakdown tests depend on. Tests that need time,
        // an enhancement or another work type set them on the returned pointer.
        auto L = std::make_unique<TCLAIM1SchItem>(P, 0, List, dtFiles);
        L->SetLumpSum(Money(Amount));
        L->SetVATRate(VatRate);
        L->SetIsAdvocacy(Advocacy);
        L->SetAttsType(catPrep);
        L->SetCLS(true);
        return static_cast<TCLAIM1SchItem*>(List->Append(std::move(L)));
    }
};

} // namespace

// ---- Lines -------------------------------------------------------------------------

TEST_F(ClaimSchedules, ALineIsPricedByItsColumnsTimeWithTheClaimRounding)
{
    // Basic is the rate times the minutes over 60, so 120 x 90 / 60 = 180. 100 x 7 / 60 is 11.6667
    // to four places, and common rounding brings that to 11.67 on the line itself, before anything
    // is totalled.
    struct Case
    {
        const char* Name;
        const char* Rate;
        int Minutes;
        bool Hearing;
        uint8_t Rounding;
        const char* Basic;
    } Cases[] = {
        {"90-minute hearing at 120/h", "120", 90, true, rmCommon, "180"},
        {"7 minutes at 100/h, amounts left alone", "100", 7, false, 9, "11.6667"},
        {"7 minutes at 100/h, common rounding", "100", 7, false, rmCommon, "11.67"},
    };
    TCLAIM1Part* P = NewPart(1);
    for (const Case& C : Cases) {
        // The rounding method is an option of the whole program, not of a line, so it has to be in
        // place before the line calculates.
        Karvell->Options().SetRoundingMethod(C.Rounding);
        TCLAIM1SchItem L(P, 0, P->Items(), dtFiles);
        L.SetRate(Money(C.Rate));
        if (C.Hearing)
            L.SetHgTime(C.Minutes);
        else
            L.SetTime(C.Minutes);
        L.Calculate();
        EXPECT_EQ(L.Basic(), Money(C.Basic)) << C.Name;
        // Hearing minutes have a column of their own. The 90-minute hearing is priced in full
        // while Time() stays at 0, so adding the two columns up does not count it twice.
        EXPECT_EQ(L.Time(), C.Hearing ? 0 : C.Minutes) << C.Name;
    }
    // The last case already leaves common rounding in force. Setting it again keeps that true when
    // cases are added or put in another order.
    Karvell->Options().SetRoundingMethod(rmCommon);
}

TEST_F(ClaimSchedules, TheSchemeHearingLineAddsItsPaymentsAndNamesCourtOrJudgeByDate)
{
    // Profit is the hearing claim plus the bolt-on and the bundle payment, 100 + 20 + 10 = 130.
    // CourtJudgeStr() turns on the line's date as well as its court level: the same county court
    // line reads "CC" on one day and "D/CJ" from the next, with no new calculation between.
    TCLAIM1Part* P = NewPart(1);
    TClaim1FASSchItem L(P, 0, P->FASList(), dtProcSteps);
    L.SetHearingClaim(Money("100"));
    L.SetBoltOnCost(Money("20"));
    L.SetBundleCost(Money("10"));
    L.SetCourtLevel(fclCountyCourt);
    L.Calculate();
    EXPECT_EQ(L.Profit(), Money("130"));
    L.Date()->SetDate(41750); // 21 April 2014
    EXPECT_EQ(L.CourtJudgeStr(), QStringLiteral("CC"));
    L.Date()->SetDate(41751); // 22 April 2014
    EXPECT_EQ(L.CourtJudgeStr(), QStringLiteral("D/CJ"));
    // Part number 0 means that no part is named, so it prints as blank and not as "Part 0".
    L.SetPartNo(0);
    EXPECT_EQ(L.PartNoStr(), QString());
    L.SetPartNo(2);
    EXPECT_EQ(L.PartNoStr(), QStringLiteral("Part 2"));
}

TEST_F(ClaimSchedules, ACDFeeLineTakesTheDisbursementBoxOfItsVatAndAnUnpricedExpertIsMarked)
{
    // The line's time and sum are looked at before its VAT. The last case has VAT of 8 but still
    // goes to Items() because it also has a sum of 40; VAT chooses between the two disbursement
    // lists when time and sum are both nil.
    TCLAIM1Part* P = NewPart(1);
    struct Case
    {
        const char* Name;
        int Minutes;
        const char* Lump;
        const char* Vat;
        TExportingList* Wanted;
    } Cases[] = {
        {"no time, no sum, no VAT", 0, "0", "0", P->DisbNoVatList()},
        {"no time, no sum, VAT", 0, "0", "2", P->DisbsList()},
        {"time: where any part puts it", 30, "0", "0", P->Items()},
        {"a sum: where any part puts it", 0, "40", "8", P->Items()},
    };
    for (const Case& K : Cases) {
        // The fee line is given no list, since finding its list is what CDFeeList is asked to do.
        TCLAIM1SchItem Fee(P, 0, nullptr, dtCDFees);
        Fee.SetTime(K.Minutes);
        Fee.SetLumpSum(Money(K.Lump));
        Fee.SetVATAmount(Money(K.Vat));
        EXPECT_EQ(P->CDFeeList(&Fee, nullptr), K.Wanted) << K.Name;
    }

    // An expert line with a zero sum adds nothing to the total, so the total alone cannot show
    // that a fee is still to come. The mark setting turns that blank into "  x", and it is read
    // when the text is asked for, so no second Calculate is needed.
    TCLAIM1SchItem* Expert = Line(P, P->ExpertsList(), "0", Currency());
    Expert->SetWorkType(ewtExpert);
    P->Calculate();
    EXPECT_EQ(P->ExpertBasicStrEx(), QString()) << "the plain total, blank for none";
    Claim().SetBlankDisbMark(true);
    EXPECT_EQ(P->ExpertBasicStrEx(), QStringLiteral("  x"));
}

TEST_F(ClaimSchedules, RoutineLinesSortByCategoryRateEnhancementAndPart)
{
    // Each row differs from its neighbour in the result by one key. Category order comes before
    // category name, as "Z" at order 0 precedes "A" at order 1. Then the higher rate comes first
    // (200 before 100), then the higher enhancement (10 before 0), and last the lower part number.
    // The plain line goes in first and must come out last, so leaving the lines as added would
    // fail.
    TCLAIM1Part* P = NewPart(1);
    struct Row
    {
        const char* Name;
        int Order;
        const char* Category;
        const char* Rate;
        const char* Enh;
        int PartNo;
    } Rows[] = {
        {"plain", 1, "B", "100", "0", 1},       {"first category", 0, "Z", "100", "0", 1},
        {"first name", 1, "A", "100", "0", 1},  {"higher rate", 1, "B", "200", "0", 1},
        {"enhanced, part 2", 1, "B", "100", "10", 2}, {"enhanced, part 1", 1, "B", "100", "10", 1},
    };
    for (const Row& R : Rows) {
        TCLAIM1SchItem* L = Line(P, P->TCList(), "0", Currency());
        L->SetDescription(QString::fromLatin1(R.Name));
        L->SetCategoryOrder(R.Order);
        L->SetCategoryName(QString::fromLatin1(R.Category));
        L->SetRate(Money(R.Rate));
        L->SetEnhRate(Money(R.Enh));
        L->SetPartNo(R.PartNo);
    }
    P->Sort();
    QStringList Order;
    for (int i = 0; i < P->TCList()->Count(); ++i)
        Order << static_cast<TExportingSchItem*>(P->TCList()->GetItem(i))->Description();
    EXPECT_EQ(Order, (QStringList{"first category", "first name", "higher rate", "enhanced, part 1",
                                  "enhanced, part 2", "plain"}));
}

// ---- Building ----------------------------------------------------------------------

TEST_F(ClaimSchedules, RoutineLinesCarryTheirPartNumberOnlyWhenThereAreSeveralParts)
{
    // With a single part a number would tell the reader nothing, so the routine line gets 0, which
    // prints blank.
    TCLAIM1Part* Only = NewPart(1);
    TCLAIM1SchItem* Call = Line(Only, Only->TCList(), "1", Currency());
    S().SetRoutineParts();
    EXPECT_EQ(Call->PartNo(), 0);
    NewPart(2);
    TCLAIM1Part* Third = NewPart(3);
    // ClaimPart counts from 0, so index 1 is the part made with number 2.
    TCLAIM1Part* Second = S().ClaimPart(1);
    TCLAIM1SchItem* Letter = Line(Second, Second->LOList(), "1", Currency());
    Line(Third, Third->LIList(), "1", Currency());
    // The numbers are stored on the lines by this call and do not follow the parts by themselves,
    // so it runs again once there are more parts and lines.
    S().SetRoutineParts();
    EXPECT_EQ(Letter->PartNo(), 2);
    EXPECT_EQ(Letter->PartNoStr(), QStringLiteral("Part 2"));
}

TEST_F(ClaimSchedules, JointExpertsAreFiveFieldsEachAndAnUnendedFieldIsDropped)
{
    // Each field is ended by a "|", not merely separated by one, and five ended fields make one
    // expert. The ten fields here give two experts.
    S().AddJointExperts(QStringLiteral("Psychiatrist|Mother|Smith & Co|C123|50%|Surveyor|Father|Jones|C9|25%|"));
    ASSERT_EQ(S().JointExperts()->Count(), 2);
    auto* First = static_cast<TClaim1JointExpert*>(S().JointExperts()->GetItem(0));
    EXPECT_EQ(First->ExpertType(), QStringLiteral("Psychiatrist"));
    EXPECT_EQ(First->PartyName(), QStringLiteral("Mother"));
    EXPECT_EQ(First->Solicitor(), QStringLiteral("Smith & Co"));
    EXPECT_EQ(First->CertificateRef(), QStringLiteral("C123"));
    EXPECT_EQ(First->Apportionment(), QStringLiteral("50%"));
    S().Clear();
    // "E" has no closing bar and is lost, but the four ended fields before it still make an expert
    // with a blank apportionment. The count of 1 also shows that Clear() emptied the experts of
    // the first text.
    S().AddJointExperts(QStringLiteral("A|B|C|D|E"));
    ASSERT_EQ(S().JointExperts()->Count(), 1);
    EXPECT_EQ(static_cast<TClaim1JointExpert*>(S().JointExperts()->GetItem(0))->Apportionment(), QString());
    S().Clear();
    S().AddJointExperts(QString());
    EXPECT_EQ(S().JointExperts()->Count(), 0);
    // A "|" typed into a cell stays in its field.
    S().AddJointExperts(kr::JoinJointExperts({"Psychiatrist", "Smith | Jones", "Co", "C1", "50%"}));
    ASSERT_EQ(S().JointExperts()->Count(), 1);
    auto* Kept = static_cast<TClaim1JointExpert*>(S().JointExperts()->GetItem(0));
    EXPECT_EQ(Kept->PartyName(), QStringLiteral("Smith | Jones"));
    EXPECT_EQ(Kept->Apportionment(), QStringLiteral("50%"));
}

TEST_F(ClaimSchedules, AnUnassignedCounselEventJoinsItsKindsLineInAnyCaseOrMakesOne)
{
    // An index of -1 stands for an event with no counsel assigned. With no line to join, the call
    // makes one named after the kind of counsel.
    EXPECT_TRUE(S().AddCounselEventFee(-1, Money("100"), Money("20"), true, true));
    ASSERT_EQ(S().CounselList()->Count(), 1);
    auto* Made = static_cast<TCLAIM1SchItem*>(S().CounselList()->GetItem(0));
    EXPECT_EQ(Made->Description(), QStringLiteral("Junior Counsel"));
    // Changing the description to small letters shows that the match ignores case. The second fee
    // joins the same line, giving 100 + 50 = 150 and VAT of 20 + 10 = 30, with no second line.
    Made->SetDescription(QStringLiteral("junior counsel"));
    EXPECT_TRUE(S().AddCounselEventFee(-1, Money("50"), Money("10"), true, true));
    EXPECT_EQ(S().CounselList()->Count(), 1);
    EXPECT_EQ(Made->Counsel(), Money("150"));
    EXPECT_EQ(Made->VATAmount(), Money("30"));
    // The leader's fee is not the junior's.
    EXPECT_FALSE(S().AddCounselEventFee(-1, Money("70"), Currency(), false, false));
}

// ---- Calculation -------------------------------------------------------------------

TEST_F(ClaimSchedules, TwoVatRatesGiveOneBreakdownLineEachAndTheSumOfTheirRoundings)
{
    Claim().SetClaimType(cctLSC);
    TCLAIM1Part* P = NewPart(1);
    P->SetVatRate(Currency::FromPounds(17) + Money("0.5")); // a second rate: the part's rates vary
    Line(P, P->Items(), "10.03", Money("17.5"));
    Line(P, P->Items(), "10.03", Money("17.5"));
    Line(P, P->Items(), "10.03", Currency::FromPounds(20));
    // The part ends at 20% while two of its lines stay at 17.5%. Changing a part's rate does not
    // move lines that carry their own, and the breakdown goes by the lines.
    P->SetVatRate(Currency::FromPounds(20));
    // Lines are gathered by rate before the VAT is rounded. Rounded line by line, the two at 17.5%
    // would give 1.76 each and the whole 5.53 instead of 5.52.
    S().Calculate(false, dtFiles);
    ASSERT_EQ(S().VATBreakdown()->Count(), 2);
    // 20.06 at 17.5% is 3.51 (3.5105); 10.03 at 20% is 2.01 (2.006).
    EXPECT_EQ(S().ProfitVat(), Money("5.52"));
    EXPECT_EQ(S().NetProfit(), Money("30.09"));

    // One rate throughout: no breakdown, the VAT worked once on the total.
    S().Clear();
    TCLAIM1Part* One = NewPart(1);
    Line(One, One->Items(), "10.03", Currency::FromPounds(20));
    Line(One, One->Items(), "10.03", Currency::FromPounds(20));
    // The VAT is taken on 20.06, giving 4.012 and so 4.01. Rounding each line's 2.006 first would
    // give 4.02.
    S().Calculate(false, dtFiles);
    EXPECT_EQ(S().VATBreakdown()->Count(), 0);
    EXPECT_EQ(S().ProfitVat(), Money("4.01"));
}

TEST_F(ClaimSchedules, AdvocacyOnlyAttendancesAreAllAdvocacyAndRoutineAdvocacyIsNotAnAttendance)
{
    // The 60 is an attendance and the 5 a routine call, both marked as advocacy. ACostsAdv() takes
    // the attendance alone while NetAdv() takes both, 65, and nothing is left in the profit
    // without advocacy.
    TCLAIM1Part* P = NewPart(1);
    Line(P, P->Items(), "60", Currency(), true);
    Line(P, P->TCList(), "5", Currency(), true);
    P->Calculate();
    EXPECT_EQ(P->NetProfitLessAdv(), Currency());
    EXPECT_EQ(P->NetProfitLessAdvEnh(), Currency());
    EXPECT_EQ(P->ACostsAdv(), Money("60"));
    EXPECT_EQ(P->NetAdv(), Money("65"));
}

TEST_F(ClaimSchedules, ACourtAssessedFixedFeeIsOneBreakdownLineHoweverOftenItIsCalculated)
{
    TClaim1& C = Claim();
    TClaim12010Settings* Care = FixedFeeAspect(cctCourt, cnpCare2010);
    // The part has no line of profit, so a net profit equal to the fixed fee can only come from
    // the settings.
    TCLAIM1Part* P = NewPart(1);
    P->SetNatureOfProceedings(cnpCare2010);
    ASSERT_TRUE(Care->FixedFeeApplies(Currency()));
    // A costs draftsman's fee line makes the calculation run a second time.
    auto Fee = std::make_unique<TCLAIM1SchItem>(P, 0, P->DisbNoVatList(), dtCDFees);
    Fee->SetWorkType(ewtDisb);
    Fee->SetDisbursement(Money("25"));
    P->DisbNoVatList()->Append(std::move(Fee));
    // The breakdown has to come out the same after each pass. If the second pass added to what the
    // first left, there would be two entries of 1,000 and the draftsman's 25 would be counted as
    // 50.
    S().Calculate(true, dtFiles);
    EXPECT_TRUE(C.FixedFeeCase());
    ASSERT_EQ(S().VATBreakdown()->Count(), 1);
    // This local hides the fixture's Line helper for the rest of the test.
    auto* Line = static_cast<TCLAIM1SchItem*>(S().VATBreakdown()->GetItem(0));
    EXPECT_EQ(Line->NetAdvForVat(), Money("1000"));
    EXPECT_EQ(Line->VATAmount(), Money("200"));
    EXPECT_EQ(S().NetProfit(), C.FixedFeeClaimed());
    EXPECT_EQ(S().DisbNoVatTotal(), Money("25")) << "the fee line counted once";
}

TEST_F(ClaimSchedules, ALimitedPartIsOneBreakdownEntryAtItsFirstRate)
{
    Claim().SetClaimType(cctLSC);
    // The part starts at 17.5% and is moved to 20% below, and that change makes its rate a varying
    // one. Without it a single breakdown entry would prove nothing, which is why VaryingVatRate()
    // is asserted first.
    TCLAIM1Part* P = NewPart(1, Money("17.5"));
    Line(P, P->Items(), "100", Money("17.5"));
    Line(P, P->Items(), "100", Currency::FromPounds(20));
    P->SetVatRate(Currency::FromPounds(20));
    ASSERT_TRUE(P->VaryingVatRate());
    // The limit of 50 covers 200 of work at two rates and cannot be shared out between them, so
    // the limited sum is one entry at the rate met first. 50 at 17.5% is 8.75; at 20% it would be
    // 10.
    P->CLSLimitation()->SetAmount(Money("50"));
    S().Calculate(false, dtFiles);
    ASSERT_EQ(S().VATBreakdown()->Count(), 1);
    auto* Entry = static_cast<TCLAIM1SchItem*>(S().VATBreakdown()->GetItem(0));
    EXPECT_EQ(Entry->VATRate(), Money("17.5"));
    EXPECT_EQ(Entry->LumpSum(), Money("50"));
    EXPECT_EQ(S().ProfitVat(), Money("8.75"));
}

TEST_F(ClaimSchedules, AClaim1AUnderItsThresholdClaimsTheFixedFee)
{
    TClaim1& C = Claim();
    // Care of 2007: a fixed fee without the advocacy scheme, whose hearing
    // fees would stand for the advocacy.
    TClaim12010Settings* Care = FixedFeeAspect(cctLSC, cnpCare2007);
    // The fee holds up to 100 x 2 = 200 of work. The cases of 150 also have 60 of advocacy, 210 in
    // all, and still take the fixed fee, so advocacy does not count towards the threshold.
    Care->SetThresholdFee(Money("100"));
    Care->SetThresholdMultiplier(Money("2"));
    struct Case
    {
        const char* Name;
        const char* Work;
        bool Version13;
        bool FixedFee;
    } Cases[] = {
        {"under the threshold, older form: the fee and the advocacy", "150", false, true},
        {"under the threshold: the fee alone", "150", true, true},
        {"over the threshold: the recorded profit", "250", true, false},
    };
    for (const Case& K : Cases) {
        // Clearing drops the previous case's part and lines but leaves the claim type, aspect and
        // fee settings, which were set once before the loop.
        S().Clear();
        C.SetVersion13(K.Version13);
        TCLAIM1Part* P = NewPart(1);
        P->SetNatureOfProceedings(cnpCare2007);
        Line(P, P->Items(), K.Work, Currency::FromPounds(20));
        Line(P, P->Items(), "60", Currency::FromPounds(20), true);
        S().Calculate(false, dtFiles);
        EXPECT_EQ(C.FixedFeeCase(), K.FixedFee) << K.Name;
        if (!K.FixedFee) {
            // Over the threshold the claim goes back to the recorded work with its advocacy, 250 +
            // 60 = 310.
            EXPECT_EQ(S().NetProfit(), Money(K.Work) + Money("60")) << K.Name;
            continue;
        }
        // A fee of nil on both sides would let the comparisons below pass without testing
        // anything.
        ASSERT_FALSE(C.FixedFeeClaimed().IsZero()) << K.Name;
        // The older form pays the advocacy on top of the fee, here 60 with VAT of 12 at 20%. The
        // version 13 form claims the fee alone.
        const Currency Adv = K.Version13 ? Currency() : Money("60");
        const Currency AdvVat = K.Version13 ? Currency() : Money("12");
        EXPECT_EQ(S().NetProfit(), C.FixedFeeClaimed() + Adv) << K.Name;
        EXPECT_EQ(S().ProfitVat(), C.FixedFeeVatClaimed() + AdvVat) << K.Name;
    }
}

TEST_F(ClaimSchedules, ACourtAssessedClaimTakesTheAssessedFiguresAndCounselFromItsLines)
{
    TClaim1& C = Claim();
    C.SetClaimType(cctCourt);
    // The assessed lines are the source of the profit figures: 100 + 50 + 5 = 155 net and 20 + 10
    // + 1 = 31 VAT. The costs of assessment, 30 and 6, are totalled apart and are not in the
    // profit.
    for (const auto& [Type, Net, Vat] : {std::tuple{awtProfit, "100", "20"}, {awtAdv, "50", "10"},
                                         {awtEnh, "5", "1"}, {awtCofA, "30", "6"}}) {
        auto* L = static_cast<TClaim1Ass*>(C.AssItems()->Add(nullptr, -1));
        L->SetWorkType(Type);
        L->SetNet(Money(Net));
        L->SetVat(Money(Vat));
    }
    TCLAIM1Part* P = NewPart(1);
    // The 999 of recorded work is there to be ignored. Once the court has assessed the claim, a
    // part's own lines do not reach the profit.
    Line(P, P->Items(), "999", Currency::FromPounds(20));
    // Counsel has no assessed line here, so its 40 and 8 come from the schedules' own counsel list
    // even in a court-assessed claim.
    S().AddCounselEventFee(-1, Money("40"), Money("8"), true, true);
    S().Calculate(false, dtFiles);
    EXPECT_EQ(S().NetProfit(), Money("155"));
    EXPECT_EQ(S().ProfitVat(), Money("31"));
    EXPECT_EQ(S().NetAdv(), Money("50"));
    EXPECT_EQ(S().AdvVat(), Money("10"));
    EXPECT_EQ(S().NetProfitLessAdv(), Money("100"));
    EXPECT_EQ(S().NetProfitLessAdvEnh(), Money("5"));
    EXPECT_EQ(S().NetCosts(), Money("30"));
    EXPECT_EQ(S().CostsVat(), Money("6"));
    EXPECT_EQ(S().NetCounsel(), Money("40"));
    EXPECT_EQ(S().CounselVat(), Money("8"));
}

TEST_F(ClaimSchedules, SchedulesWithoutAClaimSumTheirPartsOnly)
{
    // These schedules have a null claim, and Calculate must manage without one. NewPart cannot be
    // used because it appends to the claim's own schedules, whereas Line works with any part.
    TClaim1Schedules Lone(nullptr);
    auto Part = std::make_unique<TCLAIM1Part>(&Lone);
    Part->SetPartNo(1);
    Part->SetVatRate(Currency::FromPounds(20));
    auto* P = static_cast<TCLAIM1Part*>(Lone.Parts()->Append(std::move(Part)));
    Line(P, P->Items(), "100.004", Currency::FromPounds(20));
    Line(P, P->TCList(), "10", Currency::FromPounds(20));
    Lone.Calculate(false, dtFiles);
    // Sums taken from the parts are still worked out and rounded, 100.004 to 100. Profit, VAT and
    // grand total stay at nil without a claim to decide them.
    EXPECT_EQ(Lone.ACosts(), Money("100"));
    EXPECT_EQ(Lone.RoutineBasic(), Money("10"));
    EXPECT_EQ(Lone.NetProfit(), Currency());
    EXPECT_EQ(Lone.ProfitVat(), Currency());
    EXPECT_EQ(Lone.GrandTotal(), Currency());
}

TEST_F(ClaimSchedules, TheThirteenExportedTotalsInOrderToThePenny)
{
    TCLAIM1Part* P = NewPart(1);
    // 100.005 lies exactly halfway and rounds up to 100.01. The VAT of 20% is then 20.002, written
    // as 20.00.
    Line(P, P->Items(), "100.005", Currency::FromPounds(20));
    S().Calculate(false, dtFiles);
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot(u"ExportedTotals");
    S().WriteNamedTotals(Root, false, true);
    QStringList Names;
    QStringList Values;
    for (TXmlNode N = Root.FirstChild(); N; N = N.NextSibling()) {
        Names << N.Name();
        Values << N.Text();
    }
    // The names are compared as a whole list, so one that is added, dropped or moved fails the
    // test. Values line up with them by position: 0 is TotalCDFees, 3 and 4 are the actual profit
    // and its VAT. A nil total is written as "0.00" here, unlike the form texts, which leave it
    // blank.
    EXPECT_EQ(Names, (QStringList{"TotalCDFees", "ProfitForCDFees", "RecordedProfitNet", "ActualProfitNet",
                                  "ActualProfitVat", "TotalCounselNet", "TotalCounselVat", "TotalExpertNet",
                                  "TotalExpertVat", "TotalOtherDisbsNet", "TotalOtherDisbsVat", "CostsOfAssessmentNet",
                                  "CostsOfAssessmentVat"}));
    EXPECT_EQ(Values.at(3), QStringLiteral("100.01"));
    EXPECT_EQ(Values.at(4), QStringLiteral("20.00"));
    EXPECT_EQ(Values.at(0), QStringLiteral("0.00"));
}

// ---- Schedule texts ----------------------------------------------------------------

TEST_F(ClaimSchedules, AZeroTotalPrintsNothingAndABlankDisbursementMarksItsFamily)
{
    TClaim1& C = Claim();
    TCLAIM1Part* P = NewPart(1);
    S().Calculate(false, dtFiles);
    EXPECT_EQ(S().GrandTotalStr(), QString());
    EXPECT_EQ(S().NetDisbsStr(), QString());
    TCLAIM1SchItem* Blank = Line(P, P->DisbsList(), "0", Currency());
    Blank->SetWorkType(ewtDisb);
    S().Calculate(false, dtFiles);
    // The six texts are read afresh at each call, so the same calculation can be compared before
    // and after the mark is switched on.
    const auto Family = [&] {
        return QStringList{S().DisbTotalStrEx(), S().NetDisbsStrEx(), S().DisbsVatStrEx(), S().GrandTotalStrEx(),
                           S().NetTotalStrEx(),  S().TOtalVatStrEx()};
    };
    EXPECT_EQ(Family(), QStringList(6, QString())) << "without the mark";
    C.SetBlankDisbMark(true);
    EXPECT_EQ(Family(), QStringList(6, QStringLiteral("  x")));
    EXPECT_EQ(S().ExpertBasicStrEx(), QString()) << "the experts' boxes are another family";
}

TEST_F(ClaimSchedules, RoutineLinesWithoutItemsAreNotCountedAndTwoEnhancementsGoToTheAddendum)
{
    TClaim1& C = Claim();
    C.SetClaimType(cctLSC);
    TCLAIM1Part* P = NewPart(1);
    TCLAIM1SchItem* First = Line(P, P->TCList(), "1", Currency());
    // In the routine lists Time holds a number of items, not minutes. The numbering skips a line
    // with none, so the first and third lines are items 1 and 2, and asking past the end gives
    // null. The lists are read directly, with no calculation beforehand.
    First->SetTime(2);
    Line(P, P->TCList(), "1", Currency())->SetTime(0);
    TCLAIM1SchItem* Third = Line(P, P->TCList(), "1", Currency());
    Third->SetTime(1);
    EXPECT_EQ(S().GetTCItem(2), Third) << "the line without items is skipped";
    EXPECT_EQ(S().GetTCItem(3), nullptr);
    EXPECT_FALSE(S().RoutineAddendum());
    TCLAIM1SchItem* Letter = Line(P, P->LOList(), "1", Currency());
    Letter->SetTime(1);
    // Routine lines share one enhancement on the form. The letter's 15 differs from the calls,
    // whose rate was left unset, so the addendum is needed even though the lines themselves would
    // fit.
    Letter->SetEnhRate(Money("15"));
    EXPECT_TRUE(S().HasComplexRoutineEnh());
    EXPECT_TRUE(S().RoutineAddendum()) << "one line of a kind, two enhancement rates";
}

TEST_F(ClaimSchedules, SevenCounselGoToTheAddendumUnlessTheFormTakesThemAll)
{
    // Each event has its own counsel index, so seven separate lines are made although all are
    // named "Junior Counsel".
    for (int i = 0; i < 7; ++i)
        S().AddCounselEventFee(i, Money("10"), Currency(), true, true);
    EXPECT_EQ(S().GetCounselName(1), QString());
    // The notice is spread over the amount boxes of rows 2 to 4, one word in each, while the names
    // stay blank. Switching the addendum off brings the real names back without rebuilding the
    // list.
    EXPECT_EQ(S().GetCounselAmount(2), QStringLiteral("Please"));
    EXPECT_EQ(S().GetCounselAmount(3), QStringLiteral("see"));
    EXPECT_EQ(S().GetCounselAmount(4), QStringLiteral("addendum"));
    S().SetWantCounselAddendum(false);
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(S().GetCounselName(n), QStringLiteral("Junior Counsel")) << n;
}

TEST_F(ClaimSchedules, RoutineCallsOnTheOlderFormGoToTheAddendumFromThree)
{
    TClaim1& C = Claim();
    C.SetClaimType(cctLSC);
    C.SetVersion12(true);
    TCLAIM1Part* P = NewPart(1);
    for (int i = 0; i < 3; ++i)
        Line(P, P->TCList(), "1", Currency())->SetTime(1);
    EXPECT_TRUE(S().RoutineAddendum());
    // The three words sit in the boxes of different kinds of routine work: letters out, letters
    // in, then calls. The quantity box is left blank so that no figure stands beside the notice.
    EXPECT_EQ(S().GetTCAmountStr(1), QStringLiteral("Addendum"));
    EXPECT_EQ(S().GetLOTotalAmountStr(1), QStringLiteral("Please"));
    EXPECT_EQ(S().GetLIAmountStr(1), QStringLiteral("See"));
    EXPECT_EQ(S().GetTCQtyStr(1), QString());
    // The three calls stay in place and two more make five, which the newer form still prints. The
    // sixth tips it over, so the limit depends on the form's version as well as on the number of
    // lines.
    C.SetVersion12(false);
    Line(P, P->TCList(), "1", Currency())->SetTime(1);
    Line(P, P->TCList(), "1", Currency())->SetTime(1);
    EXPECT_FALSE(S().RoutineAddendum()) << "five calls print";
    Line(P, P->TCList(), "1", Currency())->SetTime(1);
    EXPECT_TRUE(S().RoutineAddendum()) << "six do not";
}

TEST_F(ClaimSchedules, EmptyFormRowsAreCountedFromTheRowsUsed)
{
    TClaim1& C = Claim();
    C.SetFormType(cftClaim1A);
    C.SetVersion13(true);
    TCLAIM1Part* P = NewPart(1);
    // A row on the form is not the same as a line in the list, since a long description wraps.
    // Seventeen short ones take a row each and the one of 52 characters takes two, making 19 rows.
    for (int i = 0; i < 17; ++i)
        Line(P, P->DisbsList(), "1", Currency())->SetDescription(QStringLiteral("Fee"));
    Line(P, P->DisbsList(), "1", Currency())->SetDescription(QString(52, QLatin1Char('x')));
    EXPECT_EQ(S().DisbLines(), 19);
    EXPECT_EQ(S().BlankDisbLines(), 0);
    Line(P, P->ExpertsList(), "1", Currency());
    EXPECT_EQ(S().BlankExpertLines(), 10 - 1 - 4);
    // Fifteen lines go one past the rows available. The count then goes below zero instead of
    // stopping there, so whoever uses it has to allow for a negative number.
    for (int i = 0; i < 15; ++i)
        Line(P, P->FASList(), "1", Currency());
    EXPECT_EQ(S().BlankFASLines(), -1);
    // 104 characters take three rows.
    S().Clear();
    TCLAIM1Part* Q = NewPart(1);
    Line(Q, Q->DisbsList(), "1", Currency())->SetDescription(QString(104, QLatin1Char('y')));
    EXPECT_EQ(S().DisbLines(), 3);
}

TEST_F(ClaimSchedules, ALimitedClaimOfTheAuthorityMarksItsProfit)
{
    TClaim1& C = Claim();
    TCLAIM1Part* P = NewPart(1);
    Line(P, P->Items(), "100", Currency());
    P->CLSLimitation()->SetAmount(Money("50"));
    // The schedules are calculated again for each type, because the claim type decides whether the
    // limit shows on the form. For cctLSC the profit gets the star and the addendum text explains
    // it; for cctCourt neither appears.
    for (const auto& [Type, Mark] : {std::pair{cctLSC, true}, std::pair{cctCourt, false}}) {
        C.SetClaimType(Type);
        S().Calculate(false, dtFiles);
        EXPECT_EQ(S().NetProfitStr().endsWith(QStringLiteral(" *")), Mark) << int(Type);
        EXPECT_EQ(C.AddendumText(), Mark ? QStringLiteral("  * = see addendum") : QString()) << int(Type);
    }
    // The part keeps both figures, the recorded 100 and the 50 it is limited to. They hold even
    // though the last calculation was for the court type.
    EXPECT_EQ(P->TotalProfitCLS(), Money("100"));
    EXPECT_EQ(P->ActualProfitCLS(), Money("50"));
}

// ---- The claim's own texts ---------------------------------------------------------

TEST_F(ClaimSchedules, ANewClaimTicksAndCodes)
{
    TClaim1& C = Claim();
    EXPECT_TRUE(C.FGFCounselToldYes());
    // A question not yet answered ticks neither box, so Yes and No are two separate tests and one
    // is not the opposite of the other.
    EXPECT_FALSE(C.LegalHelpYes());
    EXPECT_FALSE(C.LegalHelpNo());
    EXPECT_FALSE(C.OfferMAdeYes());
    EXPECT_FALSE(C.OfferMadeNo());
    EXPECT_EQ(C.RoutineFEEx(), QStringLiteral("XXX"));
    C.SetOutcomeStage(cosE2JRConcludedPrePermission);
    EXPECT_EQ(C.OutcomeStageStr(), QStringLiteral("E2"));
    C.SetCostsOfAllSolicitors(cbNo);
    C.SetCostsOfAllSolicitorsReasons(QStringLiteral("Other firm"));
    // The reasons are led or followed by line breaks to place them on the form, so the text must
    // not be taken as the plain stored value. On CLAIM 1A it is blank whatever is stored.
    EXPECT_EQ(C.CostsOfAllSolicitorsReasonsEx().count(QStringLiteral("\r\n")), 2);
    C.SetFormType(cftClaim1A);
    EXPECT_EQ(C.CostsOfAllSolicitorsReasonsEx(), QString());
    // The amount prints when the answer is Yes and the sum is not nil. The 10 stays stored under
    // No and appears as soon as the answer changes.
    C.SetLegalhelp(cbNo);
    C.SetLegalHelpCosts(Money("10"));
    EXPECT_EQ(C.LegalHelpCostsStr(), QString());
    C.SetLegalhelp(cbYes);
    EXPECT_EQ(C.LegalHelpCostsStr(), QStringLiteral("10.00"));
    C.SetLegalHelpCosts(Currency());
    EXPECT_EQ(C.LegalHelpCostsStr(), QString());
}

TEST_F(ClaimSchedules, TheClaimsTotalsBlankInAFixedFeeCaseAndTheStoredAssessedTotalPrints)
{
    TClaim1& C = Claim();
    C.SetClaimType(cctLSC);
    TCLAIM1Part* P = NewPart(1);
    Line(P, P->Items(), "100", Currency::FromPounds(20));
    S().AddCounselEventFee(-1, Money("40"), Money("8"), true, true);
    S().Calculate(false, dtFiles);
    const auto FFX = [&] {
        return QStringList{C.NetProfitStrFFX(), C.ProfitVatStrFFX(), C.NetCOunselStrFFX(), C.COunselVatStrFFX(),
                           C.NetTotalStrFFX(),  C.TotalVatStrFFX(),  C.NetClaimStrFFX(),   C.ClaimVatStrFFX()};
    };
    // The net total leaves counsel out, at 100 and 20, while the claim adds it: 100 + 40 = 140 and
    // 20 + 8 = 28.
    EXPECT_EQ(FFX(), (QStringList{"100.00", "20.00", "40.00", "8.00", "100.00", "20.00", "140.00", "28.00"}));
    // Setting the flag alone blanks all eight texts, counsel included, with no new calculation.
    // The sums underneath are not what decides it.
    C.SetFixedFeeCase(true);
    EXPECT_EQ(FFX(), QStringList(8, QString()));

    // A new assessed line counts as profit without being given a type, so AssNetProfit() is 75.
    // The printed text reads the stored 60, and once that is nil it prints blank instead of
    // falling back on the lines.
    auto* L = static_cast<TClaim1Ass*>(C.AssItems()->Add(nullptr, -1));
    L->SetNet(Money("75"));
    C.SetStoredTotal(TClaim1StoredTotal::AssNetProfit, Money("60"));
    EXPECT_EQ(C.AssNetProfit(), Money("75"));
    EXPECT_EQ(C.AssNetProfitStr(), QStringLiteral("60.00")) << "the stored total, not the lines";
    C.SetStoredTotal(TClaim1StoredTotal::AssNetProfit, Currency());
    EXPECT_EQ(C.AssNetProfitStr(), QString());
}

TEST_F(ClaimSchedules, APrivateLawAspectWithNoSettlementAnswerTicksNo)
{
    TClaim1& C = Claim();
    // For this aspect an unknown answer counts as No, unlike the questions of a new claim, where
    // it ticks neither box.
    C.Children2010Settings()->SetSettlementFee(cbUnknown);
    C.SetSchedulesNatureOfProceedings(cnpChildren2010);
    EXPECT_TRUE(C.SettlementFeeNo());
    EXPECT_FALSE(C.SettlementFeeYes());
}

TEST_F(ClaimSchedules, TheCCMSNarrativeTakesAppendedPartsOverReplacingOnes)
{
    TBill* Bill = Cur.Bill();
    Bill->SetNarrative(QStringLiteral("N"));
    // This narrative is put together from the bill's own parts and their export settings, not from
    // the parts of the schedules, so NewPart would have no effect here.
    auto AddPart = [&](const char* Text, TPartNarrativeAssignment Kind) {
        auto* P = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
        P->SetPartNarrative(QString::fromLatin1(Text));
        P->Options()->ExportSettings()->SetCLAIM1PartNarrativeAssignment(Kind);
        return P;
    };
    TPart* Appended = AddPart("A", pnaAppendedToNarrative);
    AddPart("R", pnaInsteadOfNarrative);
    AddPart("X", pnaAppendedToNarrative)->SetExcluded(true);
    // The appended "A" follows the bill's narrative after a blank line and "R" is dropped. The
    // excluded "X" adds nothing. Once "A" is excluded too, no appended part remains and "R" stands
    // in place of "N".
    EXPECT_EQ(Claim().CCMSNarrative(), QStringLiteral("N\r\n\r\nA"));
    Appended->SetExcluded(true);
    EXPECT_EQ(Claim().CCMSNarrative(), QStringLiteral("R"));
}

TEST_F(ClaimSchedules, PartNarrativesReplaceTheNarrativeOnlyWhenNoneIsAppended)
{
    TCLAIM1Part* Replacing = NewPart(1);
    Replacing->SetPartNarrativeAssignment(pnaInsteadOfNarrative);
    Replacing->SetPartNarrative(QStringLiteral("R1"));
    TCLAIM1Part* Empty = NewPart(2);
    Empty->SetPartNarrativeAssignment(pnaInsteadOfNarrative);
    TCLAIM1Part* Second = NewPart(3);
    Second->SetPartNarrativeAssignment(pnaInsteadOfNarrative);
    Second->SetPartNarrative(QStringLiteral("R2"));
    TClaim1& C = Claim();
    EXPECT_TRUE(C.HasReplacingPartNarratives());
    EXPECT_FALSE(C.HasAppendedPartNarratives());
    // Replacing texts are joined in part order with a blank line between them.
    EXPECT_EQ(C.ReplacingPartNarratives(), QStringLiteral("R1\r\n\r\nR2")) << "the empty one adds no blank line";
    // This part has no narrative text. Its assignment alone is enough to count as appended and to
    // switch the replacing ones off.
    NewPart(4)->SetPartNarrativeAssignment(pnaAppendedToNarrative);
    EXPECT_TRUE(C.HasAppendedPartNarratives());
    EXPECT_FALSE(C.HasReplacingPartNarratives()) << "an appended part narrative wins";
}

TEST_F(ClaimSchedules, TheMarksOfTheClaimsLinesAreExplainedInTheirOrder)
{
    TExportingTemplate T(QStringLiteral("Claim"), QStringLiteral("Legal Aid Forms"), QString(), true, false, false,
                         false, false, QString());
    TPropertyPhrases* Phrases = T.ExportOptions()->PropertyPhrases();
    for (const auto& [Phrase, Text] : {std::pair{Phrases->Estimated(), "Estimated {E}"},
                                       {Phrases->PrintOut(), "print-out"}, {Phrases->Receipt(), "receipt"},
                                       {Phrases->Invoice(), "invoice"}, {Phrases->DrawAttention(), "attention"}}) {
        // The phrase is told to use its local text so that the explanation set here is the one
        // read.
        Phrase->SetUseLocal(true);
        Phrase->SetExplanation(QString::fromLatin1(Text));
    }
    // Each explanation starts with a line break and a space, so the result can follow straight on
    // from other text. The format "A" puts it in capitals, and "{E}" is passed through as it
    // stands.
    struct Case
    {
        const char* Name;
        bool Estimated, PrintOut, Receipt, Invoice;
        const char* Format;
        const char* Text;
    } Cases[] = {
        {"no marks", false, false, false, false, "", ""},
        {"an estimate, kept plain", true, false, false, false, "", "\r\n Estimated {E}"},
        {"in the order of the marks", true, true, true, true, "",
         "\r\n Estimated {E}\r\n print-out\r\n receipt\r\n invoice"},
        {"a receipt and an invoice", false, false, true, true, "", "\r\n receipt\r\n invoice"},
        {"in capitals", false, true, false, false, "A", "\r\n PRINT-OUT"},
    };
    auto Describe = [&](const Case& K) {
        // Marks are gathered from the lines now in the schedules, so the last case's lines have to
        // go first or their marks would show again.
        S().Clear();
        TCLAIM1Part* P = NewPart(1);
        TCLAIM1SchItem* Work = Line(P, P->Items(), "10", Currency());
        Work->SetEstimated(K.Estimated);
        Work->SetPrintOut(K.PrintOut);
        // Receipts and invoices are marked on disbursements without VAT.
        TCLAIM1SchItem* Fee = Line(P, P->DisbNoVatList(), "10", Currency());
        Fee->SetWorkType(ewtDisb);
        Fee->SetReceipt(K.Receipt);
        Fee->SetInvoice(K.Invoice);
        return Claim().PropertyDescription(&T, QString::fromLatin1(K.Format));
    };
    for (const Case& K : Cases)
        EXPECT_EQ(Describe(K), QString::fromLatin1(K.Text)) << K.Name;
    // A mark whose phrase explains nothing adds nothing.
    Phrases->Invoice()->SetExplanation(QString());
    // With no explanation the whole entry is left out, including its line break, so the result is
    // empty.
    EXPECT_EQ(Describe({"an invoice unexplained", false, false, false, true, "", ""}), QString());
}

TEST_F(ClaimSchedules, AssessedLinesReadTheirTypeAndMoneyAndARetypedTypeMarksTheFile)
{
    auto* Line = static_cast<TClaim1Ass*>(Claim().AssItems()->Add(nullptr, -1));
    // A nil amount on an assessed line prints as "0.00", where the claim's totals would print
    // blank.
    EXPECT_EQ(Line->NetStr(), QStringLiteral("0.00"));
    // The flag is lowered after the line is added, so finding it raised later can only be due to
    // the retyped type.
    UI->SetDataChangedFlag(false);
    Line->SetWorkTypeStr(QStringLiteral("costs of assessment"));
    EXPECT_EQ(Line->WorkType(), awtCofA);
    EXPECT_TRUE(UI->DataChangedFlag());
    // Text that matches no type falls back to profit and is not refused, so a mistyped entry moves
    // the line's money into the profit.
    Line->SetWorkTypeStr(QStringLiteral("x"));
    EXPECT_EQ(Line->WorkType(), awtProfit);
}

TEST_F(ClaimSchedules, AssessedDisbursementsWithoutAmountsSayHowToSetThem)
{
    TClaim1& C = Claim();
    auto* Manual = static_cast<TClaim1Ass*>(C.AssItems()->Add(nullptr, -1));
    Manual->SetWorkType(awtOtherDisbs);
    Manual->SetAuto(true);
    // With the automatic setting off, the update takes the automatic mark from the line but keeps
    // the line, which from then on counts as entered by hand.
    C.SetAssDisbsAuto(false);
    C.UpdateAssDisbs(true, true);
    EXPECT_FALSE(Manual->Auto()) << "off clears the marks only";
    EXPECT_EQ(C.AssItems()->Count(), 1);
    C.SetAssDisbsAuto(true);
    // The update looks at the disbursements of the bill's parts, not at lines in the schedules, so
    // one is added there.
    auto* Part = static_cast<TPart*>(Cur.Bill()->Parts()->Add(nullptr, -1));
    auto* D = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
    D->SetAmount(Money("50"));
    // Only a disbursement with some assessed figure is looked at: here the
    // VAT alone.
    D->SetAssessedVAT(Money("5"));
    C.UpdateAssDisbs(true, true);
    // The scripted prompt keeps messages instead of showing them. One message after two updates
    // shows that the first, with the setting off, said nothing.
    ASSERT_EQ(Prompt.Messages.size(), 1);
    EXPECT_EQ(Prompt.Messages.at(0),
              QStringLiteral("The assessed amounts have not been set for the disbursements. You can do this for each "
                             "disbursement individually or you can mark all assessed as drawn via the entry in the "
                             "tools menu."));
    EXPECT_EQ(C.AssItems()->Count(), 1) << "the grid keeps its lines";
}
