// The export part base: totals by kind of work, the limitation and its VAT,
// the VAT-rate markers, costs-draftsman totals passed up through a phase
// line, the comparers (strict weak orders) and the stable sorts, and its
// texts and data fields with the blank mark.

#include "core/framework/textconvert.h"
#include "core/model/krdate.h"
#include "tests/support/testkarvell.h"

#include "exportmodelfixture.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Builds one numbered export part inside test schedules on an empty document and checks what the
// part computes and prints. A test adds lines through the helpers, calls Calculate to turn them
// into stored totals, and then reads those totals directly or as template texts through Field.
// Setters on the part or document take effect at different times: amounts need a new Calculate,
// while the blank-mark option is looked at when a text is asked for. The sorting, list and
// property tests work on the part's lines without calculating. Random input uses a fixed seed, so
// a failure repeats.
class ExportPart : public ::testing::Test
{
protected:
    // The VAT goes in as a rate, which the line turns into an amount when it is calculated. Left
    // out, the rate is zero.
    TTestLine* Profit(Currency Amount, bool CLS, Currency VatRate = Currency())
    {
        TTestLine* L = AddLine(*Part, ewtProfit);
        L->SetLumpSum(Amount);
        L->SetCLS(CLS);
        L->SetVATRate(VatRate);
        return L;
    }
    // Kind decides which amount setter is used, and a kind other than expert or plain disbursement
    // falls through to the counsel amount. VAT is given here as a finished amount, not as a rate
    // as in Profit, so the expected VAT totals are plain sums of these arguments.
    TTestLine* Disb(TExportWorkType Kind, Currency Amount, Currency Vat, bool CLS = false, bool Leader = false)
    {
        TTestLine* L = AddLine(*Part, Kind, true);
        if (Kind == ewtExpert)
            L->SetExpert(Amount);
        else if (Kind == ewtDisb)
            L->SetDisbursement(Amount);
        else
            L->SetCounsel(Amount);
        L->SetVATAmount(Vat);
        L->SetCLS(CLS);
        L->SetLeader(Leader);
        return L;
    }
    // Asks for a field by the name a template would use, so the test covers name lookup,
    // formatting and the blank mark together.
    QString Field(const char* Name, const QString& Format = QString())
    {
        return Part->TranslateDataObj(nullptr, {}, {}, QStringLiteral("DATA"), QLatin1String(Name), Format).Text();
    }

    // Members are built in the order declared and destroyed in reverse. The application must come
    // first, the schedules need the address of the document, and the part comes out of the
    // schedules, so these four lines can't be reordered.
    TTestKarvell App;
    TExportingDocument Doc;
    TTestSchedules Schedules{&Doc};
    TTestPart* Part = Schedules.AddPart();
};

TEST_F(ExportPart, TotalsByKind)
{
    Profit(Currency::FromPounds(100), false, Currency::FromPounds(20));
    Profit(Currency::FromPounds(50), true);
    Disb(ewtCounselDisb, Currency::FromPounds(300), Currency::FromPounds(60), false, true);
    Disb(ewtCounselDisb, Currency::FromPounds(200), Currency::FromPounds(40), true);
    Disb(ewtExpert, Currency::FromPounds(80), Currency::FromPounds(16));
    Disb(ewtDisb, Currency::FromPounds(10), Currency::FromPounds(2), true);
    Part->Calculate();
    EXPECT_EQ(Part->TotalProfitIP(), Currency::FromPounds(100));
    EXPECT_EQ(Part->TotalProfitCLS(), Currency::FromPounds(50));
    EXPECT_EQ(Part->TotalProfitIPVat(), Currency()) << "profit VAT comes only from fee lines in the base";
    EXPECT_EQ(Part->TotalLeadingCounselIP(), Currency::FromPounds(300));
    EXPECT_EQ(Part->TotalJuniorCounselCLSVat(), Currency::FromPounds(40));
    EXPECT_EQ(Part->TotalExpert(), Currency::FromPounds(80));
    EXPECT_EQ(Part->TotalOtherDisbsCLS(), Currency::FromPounds(10));
    // 100 and 50 of profit, 300 and 200 of counsel, 80 of expert and 10 of other disbursements
    // make 740.
    EXPECT_EQ(Part->NetTotal(), Currency::FromPounds(740));
    // 60 + 40 + 16 + 2 from the disbursements. The 20% on the 100 profit line would bring another
    // 20, which the base leaves out.
    EXPECT_EQ(Part->VatTotal(), Currency::FromPounds(118));
    EXPECT_EQ(Part->GrandTotal(), Currency::FromPounds(858));
    EXPECT_TRUE(Part->HasWork(false));
    EXPECT_TRUE(Part->HasDisbs());
    // A second calculation rebuilds the same totals.
    Part->Calculate();
    // Totals left standing from the first run would give 1716 here, so Calculate has to start from
    // zero each time.
    EXPECT_EQ(Part->GrandTotal(), Currency::FromPounds(858));
}

TEST_F(ExportPart, EmptyPart)
{
    // A limitation with an amount but no profit under it neither adds to the totals nor counts as
    // limiting anything.
    Part->CLSLimitation()->SetAmount(Currency::FromPounds(10));
    Part->Calculate();
    EXPECT_EQ(Part->GrandTotal(), Currency());
    EXPECT_FALSE(Part->HasWork(false));
    EXPECT_FALSE(Part->ProfitLimitedCLS());
}

TEST_F(ExportPart, LimitationRecomputesVatAtTheFirstRate)
{
    // The order of the two calls matters: the first rate is kept apart from the last one, and the
    // limited profit's VAT below is worked out at the first.
    Part->SetVatRate(Currency::FromPounds(20));
    Part->SetVatRate(Money("17.5"));
    EXPECT_TRUE(Part->VaryingVatRate());
    EXPECT_EQ(Part->VatRateFirst(), Currency::FromPounds(20));
    EXPECT_EQ(Part->VatRateLast(), Money("17.5"));
    EXPECT_EQ(Part->VatRateStr(), QStringLiteral("Various"));

    TTestLine* L = Profit(Money("1500.00"), true, Currency::FromPounds(20));
    Part->CLSLimitation()->SetLimitType(ltMaximum);
    Part->CLSLimitation()->SetAmount(Money("1000.05"));
    Part->Calculate();
    // The base adds no profit VAT itself; the line's own VAT is what a
    // document part would have totalled.
    EXPECT_EQ(L->VATAmount(), Currency::FromPounds(300));
    EXPECT_EQ(Part->ActualProfitCLS(), Money("1000.05"));
    // 20% of 1000.05 is 200.01. At the last rate of 17.5% it would come to 175.01, so this value
    // shows which rate was used.
    EXPECT_EQ(Part->ActualProfitCLSVat(), Money("200.01"));
    EXPECT_TRUE(Part->ProfitLimitedCLS());
    // The limitation lowers only the actual figure; the recorded total stays at the full 1500.00.
    EXPECT_EQ(Part->TotalProfitCLS(), Money("1500.00"));
    EXPECT_TRUE(Part->ProfitLimited());

    // A maximum above the profit is no limitation.
    Part->IPLimitation()->SetAmount(Currency::FromPounds(5000));
    Profit(Currency::FromPounds(100), false);
    Part->Calculate();
    EXPECT_EQ(Part->ActualProfitIP(), Currency::FromPounds(100));
    EXPECT_FALSE(Part->ProfitLimitedIP());
}

TEST_F(ExportPart, VatRateMarkersNeverPrintAsNumbers)
{
    // A part that has had no rate holds a marker value in the same field as real rates. Code that
    // prints the rate has to test for it first, or the marker would appear as a number.
    EXPECT_EQ(Part->VatRate(), kr::exportmodel::VatRateNotSet);
    EXPECT_EQ(Part->VatRateStr(), QString());
    EXPECT_EQ(Field("VATRATE"), QString());
    Part->SetVatRate(Currency::FromPounds(20));
    EXPECT_EQ(Part->VatRateStr(), QStringLiteral("20.00"));
    // Setting the same rate again is not a variation. Only a different one, such as the 15 below,
    // switches the text to "Various".
    Part->SetVatRate(Currency::FromPounds(20));
    EXPECT_FALSE(Part->VaryingVatRate());
    Part->SetVatRate(Currency::FromPounds(15));
    EXPECT_EQ(Field("VATRATE"), QStringLiteral("Various"));
    // Clear must bring back the not-set marker; a leftover rate would make the next first rate
    // look like a varying one.
    Part->Clear();
    EXPECT_EQ(Part->VatRate(), kr::exportmodel::VatRateNotSet);
}

TEST_F(ExportPart, BlankFlagsAndMarks)
{
    // Set before Calculate, so that the blank expert line is also flagged for the CLS schedule and
    // not only for the inter-partes total.
    Part->SetInCLSSchedule(true);
    // An amount of zero makes the line blank, even though it carries 3.00 of VAT.
    Disb(ewtExpert, Currency(), Currency::FromPounds(3));
    Disb(ewtExpert, Currency::FromPounds(40), Currency());
    Profit(Currency::FromPounds(100), false);
    Part->Calculate();
    // The flags are recorded whether or not the mark is to be printed, since the option is still
    // off at this point.
    EXPECT_TRUE(Part->BlankTotalExpertIP());
    EXPECT_TRUE(Part->BlankCLSSchTotalExpert());
    EXPECT_EQ(Part->TotalExpertVat(), Currency::FromPounds(3)) << "the VAT of a blank line still counts";

    EXPECT_EQ(Field("TOTALEXPERT"), QStringLiteral("40.00")) << "no mark while the option is off";
    // No new Calculate follows: the texts combine the flags already stored with the option as it
    // now stands.
    Doc.SetBlankDisbMark(true);
    const QString Mark = QStringLiteral("  x");
    // Each of these totals includes the expert amount or its VAT, so one blank expert line makes
    // the whole figure unknown and the mark replaces it.
    for (const char* Name : {"TOTALEXPERT", "TOTALDISBS", "TOTALNONCOUNSELDISBS", "GRANDTOTAL", "TOTALVAT",
                             "TOTALPROFITANDDISBS"})
        EXPECT_EQ(Field(Name), Mark) << Name;
    // The NOMARKER fields print the sum of what is known, here 0 + 40, even with the option on.
    EXPECT_EQ(Field("TOTALDISBSNOMARKER"), QStringLiteral("40.00"));
    EXPECT_EQ(Field("TOTALVATNOMARKER"), QStringLiteral("3.00"));
    // Profit contains no disbursement, so a blank one leaves its text alone.
    EXPECT_EQ(Field("TOTALPROFIT"), QStringLiteral("100.00"));
    EXPECT_EQ(Part->TotalExpertStrEx(), Mark);
    EXPECT_EQ(Part->TotalProfitStrEx(), QStringLiteral("100.00"));
}

TEST_F(ExportPart, BlankCounselMarksOnlyItsTotals)
{
    Doc.SetBlankDisbMark(true);
    // Only counsel is blank here. The mark must reach the totals that include counsel, while the
    // expert total of 25.00 beside it keeps its number.
    Disb(ewtCounselDisb, Currency(), Currency());
    Disb(ewtExpert, Currency::FromPounds(25), Currency());
    Part->Calculate();
    EXPECT_EQ(Field("TOTALPROFITANDCOUNSEL"), QStringLiteral("  x"));
    EXPECT_EQ(Field("TOTALCOUNSEL"), QStringLiteral("  x"));
    EXPECT_EQ(Field("TOTALEXPERT"), QStringLiteral("25.00"));
    EXPECT_EQ(Part->TotalProfitAndCounselStrF(nullptr, QString(), 0), QStringLiteral("  x"));
    EXPECT_EQ(Part->ExpertStrF(nullptr, QString(), 0), QStringLiteral("25.00"));
    EXPECT_EQ(Part->TotalCounselStrEx(), QStringLiteral("  x"));
    EXPECT_EQ(Part->TotalExpertStr(), QStringLiteral("25.00"));
    EXPECT_EQ(Part->TotalProfitStr(), QString()) << "plain texts are empty for zero";
}

TEST_F(ExportPart, CostsDraftsmanTotalsPassUpThroughAPhaseLine)
{
    // A part under a phase line under another part.
    class TPhaseLine : public TTestLine, public TExportingPhaseTotals
    {
    public:
        using TTestLine::TTestLine;
        // The funding flag is ignored and both fundings go into one sum, which is enough to see
        // that the call reached the phase line.
        void AddPhaseProfit(bool, Currency P, Currency V) override { Profit += P, Vat += V; }
        void AddPhaseOtherDisbs(bool, Currency A, Currency V) override { Disbs += A, Vat += V; }
        Currency Profit, Disbs, Vat;
    };
    auto* Phase = Part->Items()->Append(std::make_unique<TPhaseLine>(Part));
    // The inner part and its fee line are local objects tied to the tree by their parent alone and
    // put into no list, so a walk over the outer part's lines would not meet them. The outer
    // totals can therefore only come from amounts passed upwards.
    TTestPart Inner(Phase);
    TTestLine Fee(&Inner);
    Fee.SetWorkType(ewtProfit);
    Fee.SetLumpSum(Currency::FromPounds(90));
    Fee.SetVATRate(Currency::FromPounds(20));
    // Works out the line's VAT of 18, 20% of 90, before the totals take it over.
    Fee.Calculate();
    // No part is calculated in this test. This one call has to raise the inner part, tell the
    // phase line above it, and raise the outer part above that.
    Inner.AddCDFeeTotals(&Fee, cfLumpSumProfit, &Doc);
    EXPECT_EQ(Inner.ActualProfitIP(), Currency::FromPounds(90));
    EXPECT_EQ(Inner.TotalProfitIPVat(), Currency::FromPounds(18));
    EXPECT_EQ(Phase->Profit, Currency::FromPounds(90));
    EXPECT_EQ(Phase->Vat, Currency::FromPounds(18));
    EXPECT_EQ(Part->TotalProfitIP(), Currency::FromPounds(90));
    EXPECT_EQ(Part->ActualProfitIPVat(), Currency::FromPounds(18));
}

TEST_F(ExportPart, CostsDraftsmanLineGoesToItsList)
{
    auto Fee = std::make_unique<TTestLine>(Part);
    Fee->SetWorkType(ewtDisb);
    // The smart pointer lets go before the part gets the line, so the test will not delete an
    // object that the list now holds.
    TTestLine* Raw = Fee.release();
    Part->AddCDFeeItem(Raw, nullptr);
    EXPECT_EQ(Part->DisbsList()->IndexOf(Raw), 0);
    EXPECT_EQ(Raw->ParentList(), Part->DisbsList());
}

TEST_F(ExportPart, CounselSuccessFeeBase)
{
    // The second argument is an index and the array grows to reach it: index 2 gives three
    // entries, with 0 and 1 left at zero. A repeated index adds up, 10 + 5 = 15.
    Part->IncCounselSF(Currency::FromPounds(10), 2);
    Part->IncCounselSF(Currency::FromPounds(5), 2);
    EXPECT_EQ(Part->ColSFArray().size(), 3u);
    EXPECT_EQ(Part->CounselFeesForSF(2), Currency::FromPounds(15));
    EXPECT_EQ(Part->CounselFeesForSF(0), Currency());
    // An index past the end or below zero reads as no fees, so callers need not check the range
    // first.
    EXPECT_EQ(Part->CounselFeesForSF(7), Currency());
    EXPECT_EQ(Part->CounselFeesForSF(-1), Currency());
}

TEST_F(ExportPart, RateComparerIsAStrictWeakOrder)
{
    TTestLine A(Part), B(Part), C(Part);
    // The three rates differ only below a penny and must rank equal. Rounding to pence would turn
    // 150.009 into 150.01 and set it apart from the others; sorting relies on equality holding
    // across all three pairs.
    A.SetRate(Money("150.004"));
    B.SetRate(Money("150.000"));
    C.SetRate(Money("150.009"));
    EXPECT_EQ(TExportingPart::CompareItemRate(&A, &B), 0);
    EXPECT_EQ(TExportingPart::CompareItemRate(&A, &C), 0);
    // Equivalence is transitive: B and C rank equal too.
    EXPECT_EQ(TExportingPart::CompareItemRate(&B, &C), 0);
    TTestLine D(Part);
    D.SetRate(Money("150.01"));
    EXPECT_GT(TExportingPart::CompareItemRate(&B, &D), 0) << "highest rate first";
}

TEST_F(ExportPart, SortByDateIsStableAndCarriesDates)
{
    TTestWizardOptions Wizard;
    Wizard.SortByDateOn = true;
    const char* Dates[] = {"03/01/2020", "", "01/01/2020", "03/01/2020", "02/01/2020"};
    std::vector<TTestLine*> Lines;
    for (int I = 0; I < 5; ++I) {
        TTestLine* L = AddLine(*Part, ewtProfit);
        L->Date()->SetDateStr(QLatin1String(Dates[I]));
        // The natural order records the position of entry, so the sorted list can be read back as
        // a list of numbers.
        L->SetNaturalOrder(I);
        Lines.push_back(L);
    }
    Part->Sort();
    // The undated line takes the day of the dated one before it (after the
    // other lines of that day, its latest possible day being open); equal
    // dates keep their order.
    std::vector<int> Order;
    for (int I = 0; I < Part->Items()->Count(); ++I)
        Order.push_back(static_cast<TTestLine*>(Part->Items()->GetItem(I))->NaturalOrder());
    EXPECT_EQ(Order, (std::vector<int>{2, 4, 0, 3, 1}));

    // An undated first line counts as blank: bottom, or top when asked.
    for (bool Top : {false, true}) {
        Doc.SetBlankDatesToTop(Top);
        // A new part for each pass, so the order left by the first sort can't influence the
        // second.
        TTestPart Other(&Schedules);
        TTestLine* Blank = AddLine(Other, ewtProfit);
        TTestLine* Dated = AddLine(Other, ewtProfit);
        Dated->Date()->SetDateStr(QStringLiteral("01/01/2020"));
        Other.Sort();
        EXPECT_EQ(Other.Items()->GetItem(0), Top ? Blank : Dated) << Top;
    }
}

TEST_F(ExportPart, CategorySortKeepsEqualLinesInOrder)
{
    std::mt19937 Random(7);
    for (int I = 0; I < 200; ++I) {
        TTestLine* L = AddLine(*Part, ewtProfit);
        // With three possible values over 200 lines many must share a category order, which gives
        // the comparer plenty of near ties.
        L->SetCategoryOrder(static_cast<int>(Random() % 3));
        L->SetRate(Currency::FromRaw(1500000 + static_cast<int>(Random() % 150)));
        L->SetNaturalOrder(I);
    }
    // The list sorts by its base item type, so the comparer casts down. That is valid only because
    // the lines put in here are schedule items.
    Part->Items()->StableSort([](TGridItem* A, TGridItem* B) {
        return TExportingPart::CompareItemCategory(static_cast<TExportingSchItem*>(A),
                                                   static_cast<TExportingSchItem*>(B));
    });
    for (int I = 1; I < Part->Items()->Count(); ++I) {
        auto* A = static_cast<TTestLine*>(Part->Items()->GetItem(I - 1));
        auto* B = static_cast<TTestLine*>(Part->Items()->GetItem(I));
        const int R = TExportingPart::CompareItemCategory(A, B);
        // Checking neighbours is enough for the whole list as long as the comparer is transitive.
        ASSERT_LE(R, 0);
        // Lines the comparer calls equal must still stand in the order they were added.
        if (R == 0)
            EXPECT_LT(A->NaturalOrder(), B->NaturalOrder());
    }
}

TEST_F(ExportPart, Texts)
{
    EXPECT_EQ(Part->PartNoStr(), QStringLiteral("Part 1"));
    // Zero stands for a part without a number, which prints nothing rather than "Part 0".
    Part->SetPartNo(0);
    EXPECT_EQ(Part->PartNoStr(), QString());
    Part->StartDate()->SetDateStr(QStringLiteral("01/02/2020"));
    Part->EndDate()->SetDateStr(QStringLiteral("31/03/2020"));
    EXPECT_EQ(Part->DatesAndDefaults(QString()), QStringLiteral("  (01/02/20 - 31/03/20)"));
    // With the end date gone the range turns into an open "Work from" text; the leading space
    // belongs to the result.
    Part->EndDate()->Clear();
    EXPECT_EQ(Part->DateRange(QStringLiteral("dd/mm/yy")), QStringLiteral(" (Work from 01/02/20)"));

    // "None" is treated as no default category, so no sentence is printed for it.
    Part->SetDefaultCategory(QStringLiteral("None"));
    EXPECT_EQ(Part->DefaultCategoryStr(QString()), QString());
    // Braces are control characters in RTF, so the name has to be escaped before it goes into the
    // sentence.
    Part->SetDefaultCategory(QStringLiteral("Grade {A}"));
    EXPECT_EQ(Part->DefaultCategoryStr(QString()),
              QStringLiteral("\r\nAll work carried out by ") + RTFEscape(QStringLiteral("Grade {A}")) +
                  QStringLiteral(" unless stated otherwise."));
    // The default is still set, but with a single category there is nothing it could be told apart
    // from, and the sentence disappears.
    Schedules.CategoryCount = 1;
    EXPECT_EQ(Part->DefaultCategoryStr(QString()), QString());

    // A stored additional description is data: escaped where it is printed.
    Part->SetAdditionalDescription(QStringLiteral("a\\b"));
    EXPECT_EQ(Field("ADDITIONALDESCRIPTION"), RTFEscape(QStringLiteral("a\\b")));
    Part->CLSLimitation()->SetAmount(Currency::FromPounds(75));
    // One stored amount serves both fields, printed as a bare 75 for a percentage and as 75.00 for
    // money.
    EXPECT_EQ(Field("LIMITATIONPERCENTAGECLS"), QStringLiteral("75"));
    EXPECT_EQ(Field("LIMITATIONAMOUNTCLS"), QStringLiteral("75.00"));
    // An unknown field name gives an empty text, not an error.
    EXPECT_EQ(Field("NOSUCHFIELD"), QString());
}

TEST_F(ExportPart, HasPropertyAndCategory)
{
    TTestLine* L = AddLine(*Part, ewtProfit);
    L->SetCategoryName(QStringLiteral("Partner"));
    // Categories are matched without regard to case, here and for the default category below.
    EXPECT_TRUE(Part->HasCategory(QStringLiteral("PARTNER")));
    EXPECT_FALSE(Part->HasProperty(ptEstimated));
    TTestLine* D = AddLine(*Part, ewtDisb, true);
    D->SetReceipt(true);
    // The receipt is on a disbursement, so the search has to cover that list as well as the work
    // lines.
    EXPECT_TRUE(Part->HasProperty(ptReceipt));
    EXPECT_FALSE(Part->HasProperty(ptDrawAttention));
    Part->SetDefaultCategory(QStringLiteral("partner"));
    EXPECT_TRUE(Part->CategoryIsDefault(QStringLiteral("Partner")));
}

// All the kinds asked at once walk the lines once; each kind must be found
// exactly where it is, in the items or the disbursements, and in any
// company of other kinds asked with it.
TEST_F(ExportPart, PropertiesAskedTogetherAnswerAsEachAlone)
{
    const TPropertyType Kinds[] = {ptEstimated, ptPrintOut, ptDrawAttention, ptReceipt, ptInvoice};
    TTestLine* Work = AddLine(*Part, ewtProfit);
    TTestLine* Disb = AddLine(*Part, ewtDisb, true);
    AddLine(*Part, ewtProfit); // a line with none after them
    Work->SetPrintOut(true);
    Disb->SetInvoice(true);
    const unsigned Present = TExportingPart::PropertyBit(ptPrintOut) | TExportingPart::PropertyBit(ptInvoice);
    // Masks 0 to 31 cover each combination of the lowest five bits. The answer must hold only bits
    // that were both asked for and found, so asking for nothing gives 0.
    for (unsigned Wanted = 0; Wanted < 32; ++Wanted)
        EXPECT_EQ(Part->PropertiesPresent(Wanted), Wanted & Present) << "asked " << Wanted;
    for (const TPropertyType Kind : Kinds)
        EXPECT_EQ(Part->HasProperty(Kind), (Present & TExportingPart::PropertyBit(Kind)) != 0) << int(Kind);
    // A second part answers for its own lines only.
    TTestPart* Other = Schedules.AddPart();
    AddLine(*Other, ewtProfit)->SetEstimated(true);
    const unsigned OtherHas = TExportingPart::PropertyBit(ptEstimated);
    // The two parts are asked in turn with the same mask, so an answer carried over from one to
    // the other would show.
    for (unsigned Wanted = 0; Wanted < 32; ++Wanted) {
        EXPECT_EQ(Other->PropertiesPresent(Wanted), Wanted & OtherHas) << "asked " << Wanted;
        EXPECT_EQ(Part->PropertiesPresent(Wanted), Wanted & Present) << "asked " << Wanted;
    }
}

TEST_F(ExportPart, EffectiveClaimTypeFollowsAPartUsingItsRates)
{
    RegisterTestRatesLines();
    Part->SetClaimType(ctIP);
    TTestPart* Other = Schedules.AddPart();
    Other->SetClaimType(ctCLS);
    auto* Ref = Other->Rates()->Append(std::make_unique<TTestRatesItem>(Other));
    // There is no part 5 here, so the reference leads nowhere and the first part keeps its own
    // claim type.
    Ref->SetRatesFromPart(5);
    EXPECT_EQ(Part->EffectiveClaimType(), ctIP);
    // Now the CLS part takes its rates from the inter-partes one, whose rates then serve both
    // fundings, so its effective type widens to ctAll.
    Ref->SetRatesFromPart(Part->PartNo());
    EXPECT_EQ(Part->EffectiveClaimType(), ctAll);
    EXPECT_TRUE(Other->HasRates());
}

} // namespace

namespace {

TEST_F(ExportPart, ListHoldsAnItemOnce)
{
    TTestLine* A = AddLine(*Part, ewtProfit);
    TTestLine* B = AddLine(*Part, ewtProfit);
    TExportingList* Items = Part->Items();
    Items->Add(A, -1);
    EXPECT_EQ(Items->Count(), 2) << "an item held already is not held twice";
    // False removes the line without destroying it, which is what lets A be added again below.
    Items->Delete(A, false);
    ASSERT_EQ(Items->Count(), 1);
    // Index 0 puts the line ahead of B and also makes it the current item.
    Items->Add(A, 0);
    EXPECT_EQ(Items->Count(), 2);
    EXPECT_EQ(Items->GetItem(0), A);
    EXPECT_EQ(Items->GetItem(1), B);
    EXPECT_EQ(Items->CurrentItem(), A);
    EXPECT_EQ(Items->IndexOfNear(B), 1);
    // The test keeps ownership, because the add is refused: index 5 lies beyond the two lines
    // held, and the exception leaves the line with its owner.
    auto Stray = std::make_unique<TTestLine>(Part);
    EXPECT_THROW(Items->Add(Stray.get(), 5), std::out_of_range);
}

} // namespace
