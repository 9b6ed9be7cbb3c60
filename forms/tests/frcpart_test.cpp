// The statement of fixed costs' part and lines: the lines made from the
// case's fixed-costs record, the uplifts and VAT the part works out, the
// sums of disbursements and court fees, the schedules' totals, the one-rate
// rule, and the template base that puts the schedules into fixed-costs mode.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/fixedcosts.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/krexceptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/vat.h"
#include "export/billmodel/billmodelclasses.h"
#include "forms/breakdown.h"
#include "forms/breakdownpart.h"
#include "forms/breakdownschedules.h"
#include "forms/formsclasses.h"
#include "forms/frctemplate.h"
#include "forms/report.h"
#include "tests/support/amounts.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

using kr::test::Pounds;
// Fixture for the tests that follow: a new file with one part at 20% VAT and a stage payment of
// 1,000.00. A test changes the fixed-costs record or adds disbursements, calls Feed once the
// record stands as wanted, and then reads the schedules through S, P and Line.
struct FixedCostsFeed : ::testing::Test
{
    TTestKarvell App;
    TScriptedPrompt Prompt;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TPart* Part = nullptr;

    void SetUp() override
    {
        // The classes have to be registered before NewFile makes the case details: B()
        // dereferences its cast unchecked and so needs a TBreakdown already in the slot.
        RegisterModelClasses();
        RegisterCaseFileClasses();
        RegisterFormsClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        TBill& Bill = *Cur.Bill();
        // A new file may or may not come with a part; either way Part ends up as the bill's first
        // one.
        Part = Bill.Parts()->Count() > 0 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                         : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        SetVat(Part, Pounds(20));
        // An intermediate-track claim with a stage payment of 1,000.00.
        FC().SetTrack(fctIntermediateTrack);
        FC().SetStageAmount(Pounds(1000));
    }
    // Cur is a member and dies with the fixture, so the earlier current goes back in before that
    // happens.
    void TearDown() override { InstallCurrent(Previous); }

    // Switches VAT on for the bill as well as the part, then sets the rate. A zero rate therefore
    // means VAT enabled at 0%, not VAT switched off.
    void SetVat(TPart* P, Currency Rate)
    {
        Cur.Bill()->VAT()->SetEnabled(true);
        P->VAT()->SetEnabled(true);
        P->VAT()->SetAmount(Rate);
    }
    TBreakdown& B() { return *dynamic_cast<TBreakdown*>(Cur.Bill()->CaseDetails()->Breakdown()); }
    TBreakdownSchedules& S() { return *B().Schedules(); }
    TFixedCosts& FC() { return *B().FixedCosts(); }
    // Null until a part has been committed, and also when the first schedule part is not a
    // TFRCPart. Line and Rules dereference it unchecked, so tests assert it after Feed.
    TFRCPart* P() { return S().PartCount() > 0 ? dynamic_cast<TFRCPart*>(S().Part(0)) : nullptr; }

    // The first parameter has a trailing underscore because a plain Pounds would hide the function
    // called in the body. A Vat of 0 leaves the disbursement's own VAT untouched, whatever the
    // part's rate.
    TDisbursement* Disb(int Pounds_, int Vat = 0)
    {
        auto* D = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(QStringLiteral("Disbursement %1").arg(Part->MiscDisbs()->Count()));
        D->SetAmount(Pounds(Pounds_));
        if (Vat)
            D->SetVAT(Pounds(Vat));
        return D;
    }
    // What the export does for a fixed-costs template.
    void Feed()
    {
        // The order matters: clear what an earlier feed left, put the schedules into fixed-costs
        // mode, commit the parts, and only then add the work. The mode comes before the commit
        // because P() expects a TFRCPart. Clearing lets a test feed several times and still get
        // the figures of one feed.
        B().Clear();
        TFRCTemplate T(QStringLiteral("Fixed costs"), QString(), QString(), true, false, false, false, false,
                       QString());
        T.SetTemplateVariables(&B());
        Cur.Bill()->CommitExportParts(bekBreakdown, false, false, true);
        bool NotClaimed = false;
        Cur.Bill()->AddWorkToBreakdown(NotClaimed, dtFiles);
    }
    TFRCSchItem* Line(int i) { return dynamic_cast<TFRCSchItem*>(P()->FixedCosts()->GetItem(i)); }
    QStringList Rules()
    {
        QStringList R;
        for (int i = 0; i < P()->FixedCosts()->Count(); ++i)
            R << Line(i)->Rule();
        return R;
    }
};

TEST_F(FixedCostsFeed, TheRecordGivesItsLinesInTheTablesOrder)
{
    // Four amounts count here: stage 1,000, advocacy 500, statement of case 200 and reserved
    // judgment 100, which make 1,800. VAT at 20% is 360 and the total 2,160.
    FC().SetAdvocacy(true);
    FC().SetAdvocacyAmount(Pounds(500));
    // Ticked in the opposite order to the table's: the table's order stands.
    FC().SetReservedJudgment(true);
    FC().SetReservedJudgmentAmount(Pounds(100));
    FC().SetStatementOfCase(true);
    FC().SetStatementOfCaseAmount(Pounds(200));
    FC().SetStatementOfCaseExplanation(QStringLiteral("Drafted {the} claim"));
    // A fast-track item is not listed on the intermediate track.
    FC().SetPostIssueAdvice(true);
    Feed();
    ASSERT_NE(P(), nullptr);
    // Five items are set on the record, but the post-issue advice belongs to the other track and
    // gives no line.
    ASSERT_EQ(P()->FixedCosts()->Count(), 4);
    // The stage payment and advocacy come first and are checked by description below, so the rules
    // are compared from the third line on.
    EXPECT_EQ(Rules().mid(2), (QStringList{QStringLiteral("S2"), QStringLiteral("S12")}));
    EXPECT_EQ(Line(0)->Description(), QStringLiteral("Stage payment"));
    EXPECT_EQ(Line(1)->Description(), QStringLiteral("Advocacy"));
    EXPECT_EQ(Line(2)->Description(), QStringLiteral("Post-issue advice/drafting statement of case"));
    EXPECT_EQ(Line(2)->FRCAmount(), Pounds(200));
    EXPECT_EQ(Line(2)->LumpSum(), Pounds(200));
    EXPECT_EQ(Line(2)->WorkType(), ewtProfit);
    EXPECT_EQ(Line(2)->ExplanationText(), QStringLiteral("Drafted {the} claim"));
    // ExplanationText keeps the words as typed, while Explanation is ready for RTF: each brace
    // becomes its hex escape (7b and 7d), since a bare brace would open or close a group.
    EXPECT_EQ(Line(2)->Explanation(), QStringLiteral("Drafted \\'7bthe\\'7d claim"));
    EXPECT_EQ(P()->FRCProfitNet(), Pounds(1800));
    EXPECT_EQ(S().FRCProfitNet(), Pounds(1800));
    EXPECT_EQ(S().FRCProfitVat(), Pounds(360));
    EXPECT_EQ(S().FRCTotal(), Pounds(2160));
    EXPECT_EQ(P()->FRCVAT()->Description(), QStringLiteral("VAT @ 20%"));
    EXPECT_EQ(P()->FRCVAT()->FRCAmount(), Pounds(360));
}

TEST_F(FixedCostsFeed, NoStageAmountAndNoVatGiveNoLines)
{
    // A default Currency is zero. The part is still made, but a zero stage amount gives no line, a
    // zero rate gives the VAT line no description, and the total still prints as 0.00 instead of
    // an empty text.
    FC().SetStageAmount(Currency());
    SetVat(Part, Currency());
    Feed();
    ASSERT_NE(P(), nullptr);
    EXPECT_EQ(P()->FixedCosts()->Count(), 0);
    EXPECT_TRUE(P()->FRCVAT()->Description().isEmpty());
    EXPECT_TRUE(S().FRCProfitVat().IsZero());
    EXPECT_EQ(S().FRCTotalStr(), QStringLiteral("0.00"));
}

// The uplifts on a profit of 1,000.00, by the record's switches.
TEST_F(FixedCostsFeed, AdditionalClaimantsLondonWeightingAndVat)
{
    // One row of the table: the record's switches, then the expected amounts as decimal text, so
    // that 187.5 can be written exactly. The description and rule of the claimants' uplift are
    // checked only where ACDescription has text.
    struct TCase
    {
        TFixedCostsTrack Track;
        TFixedCostsProtocol Protocol;
        int Claimants;
        bool LW, LWOnAC, VATSubtotal;
        const char *AC, *LWAmount, *Net, *Vat;
        const char* ACDescription;
    };
    // Each additional claimant adds 25% of the 1,000 profit, so two add 500. London weighting is
    // 12.5% of 1,500 = 187.5 when it also covers that uplift, otherwise 12.5% of 1,000 = 125. VAT
    // is 20% of the net with both uplifts: 1,687.5 gives 337.5. The VAT subtotal switch changes no
    // amount.
    const TCase Cases[] = {
        {fctIntermediateTrack, fcpNone, 2, false, false, false, "500", "0", "1500", "300", "2 additional claimants @ 25%"},
        {fctFastTrack, fcpNone, 1, false, false, false, "250", "0", "1250", "250", "1 additional claimant @ 25%"},
        {fctIntermediateTrack, fcpNone, 2, true, true, false, "500", "187.5", "1687.5", "337.5", ""},
        {fctIntermediateTrack, fcpNone, 2, true, false, false, "500", "125", "1625", "325", ""},
        {fctIntermediateTrack, fcpNone, 2, true, true, true, "500", "187.5", "1687.5", "337.5", ""},
        // Road traffic claims take no uplift for additional claimants.
        {fctIntermediateTrack, fcpRTA, 2, false, false, false, "0", "0", "1000", "200", ""},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Claimants << " " << C.LW << C.LWOnAC << C.VATSubtotal << " "
                                        << int(C.Protocol));
        // All rows share one fixture, so every setting the table varies is written again on each
        // pass; otherwise a switch from the row before would carry over.
        FC().SetProtocol(C.Protocol);
        FC().SetTrack(C.Track);
        FC().SetStageAmount(Pounds(1000));
        FC().SetAdditionalClaimants(C.Claimants);
        FC().SetLondonWeighting(C.LW);
        FC().SetLondonWeightingOnAdditionalClaimants(C.LWOnAC);
        FC().SetVATSubtotal(C.VATSubtotal);
        Feed();
        ASSERT_NE(P(), nullptr);
        EXPECT_EQ(P()->AdditionalClaimants()->FRCAmount(), Money(C.AC));
        EXPECT_EQ(P()->LondonWeighting()->FRCAmount(), Money(C.LWAmount));
        EXPECT_EQ(P()->FRCProfitNet(), Money(C.Net));
        EXPECT_EQ(P()->FRCVAT()->FRCAmount(), Money(C.Vat));
        EXPECT_EQ(S().FRCProfitVat(), Money(C.Vat));
        EXPECT_EQ(S().FRCProfitNet(), Money(C.Net));
        if (*C.ACDescription) {
            EXPECT_EQ(P()->AdditionalClaimants()->Description(), QString::fromUtf8(C.ACDescription));
            EXPECT_EQ(P()->AdditionalClaimants()->Rule(), QStringLiteral("Rule 45.5"));
            EXPECT_EQ(P()->AdditionalClaimants()->Calculation(),
                      QString::number(C.Claimants * 25) + QStringLiteral("% of ") + MoneyToCurrencyStr(Pounds(1000)));
        }
        if (C.LW) {
            EXPECT_EQ(P()->LondonWeighting()->Description(), QStringLiteral("London weighting @12.5%"));
            // The base is read back from the part, so this checks the wording only; the amount was
            // compared with the table above.
            EXPECT_EQ(P()->LondonWeighting()->Calculation(),
                      QStringLiteral("12.5% of ") + MoneyToCurrencyStr(P()->FRCProfitForLWCalc()));
        }
        // With a VAT subtotal the line shows no calculation, though its amount is the same.
        // Without one, the text names the net including the uplifts.
        EXPECT_EQ(P()->FRCVAT()->Calculation(),
                  C.VATSubtotal ? QString() : QStringLiteral("20% of ") + MoneyToCurrencyStr(Money(C.Net)));
    }
}

TEST_F(FixedCostsFeed, DisbursementsAndCourtFeesHaveTheirOwnSums)
{
    // Without a stage payment there is no profit, so the total is made of disbursements and court
    // fees alone: 120 + 40 + 50 = 210.
    FC().SetStageAmount(Currency());
    TDisbursement* WithVat = Disb(100, 20);
    WithVat->SetExplanation(QStringLiteral("Medical report"));
    Disb(40);
    Disb(50)->SetCourtFees(true);
    Feed();
    ASSERT_NE(P(), nullptr);
    // The court fee goes to its own list and does not appear here as a third disbursement.
    ASSERT_EQ(P()->Disbursements()->Count(), 2);
    ASSERT_EQ(P()->CourtFees()->Count(), 1);
    auto* D = dynamic_cast<TFRCSchItem*>(P()->Disbursements()->GetItem(0));
    ASSERT_NE(D, nullptr);
    // A disbursement's line holds the gross figure, 100 + 20, and its calculation shows the two
    // halves. The one without VAT has nothing to break down, so its calculation is empty.
    EXPECT_EQ(D->FRCAmount(), Pounds(120));
    EXPECT_EQ(D->Calculation(), WithVat->AmountCurrStr() + QStringLiteral(" + ") + WithVat->VATCurrStr() +
                                    QStringLiteral(" VAT"));
    EXPECT_EQ(D->ExplanationText(), QStringLiteral("Medical report"));
    EXPECT_TRUE(dynamic_cast<TFRCSchItem*>(P()->Disbursements()->GetItem(1))->Calculation().isEmpty());
    EXPECT_EQ(P()->FRCDisbsAmount(), Pounds(160));
    EXPECT_EQ(P()->FRCCourtFeesAmount(), Pounds(50));
    EXPECT_TRUE(P()->FRCProfitNet().IsZero());
    EXPECT_EQ(S().FRCDisbsTotal(), Pounds(160));
    EXPECT_EQ(S().FRCCourtFeesTotal(), Pounds(50));
    EXPECT_EQ(S().FRCTotal(), Pounds(210));
    EXPECT_EQ(D->OwningPart(), P());
}

// Calculating again gives the same figures, not doubled ones.
TEST_F(FixedCostsFeed, ASecondCalculationDoesNotAddAgain)
{
    Disb(40);
    Feed();
    // Feed has already left calculated totals. Were they not reset, this run would bring them to
    // 2,000 and 80. The part is checked as well as the schedules because each reports its own sum.
    S().Calculate(true, dtFiles);
    EXPECT_EQ(S().FRCProfitNet(), Pounds(1000));
    EXPECT_EQ(S().FRCDisbsTotal(), Pounds(40));
    EXPECT_EQ(P()->FRCProfitNet(), Pounds(1000));
}

// A claim has one VAT rate: parts at two rates stop the export and say so.
TEST_F(FixedCostsFeed, PartsAtTwoVatRatesStopWithTheirRates)
{
    // The first part keeps the 20% from SetUp. No work is added to the second, so its differing
    // rate is enough to stop the export.
    auto* Second = static_cast<TPart*>(Cur.Bill()->Parts()->Add(nullptr, -1));
    SetVat(Second, Money("17.5"));
    try {
        Feed();
        FAIL() << "no error";
    } catch (const EkrException& E) {
        // The message names the rates in the order of the parts. The try block covers the whole
        // feed, so the test does not fix which step throws.
        EXPECT_TRUE(E.Message().contains(QStringLiteral("20% and 17.5%"))) << E.Message().toStdString();
    }
}

TEST(FRCTemplate, IsInterPartesOnlyAndPrintsA4Landscape)
{
    TTestKarvell App;
    // A registry entry for legal aid only.
    TFRCTemplate T(QStringLiteral("Fixed costs"), QString(), QString(), true, false, false, false, false, QString());
    // The flags given to the constructor do not decide this: built for legal aid only, the
    // template still answers as inter partes only.
    EXPECT_FALSE(T.ISCLS());
    EXPECT_TRUE(T.ISIP());
    EXPECT_TRUE(T.CanDoXLS());
    EXPECT_TRUE(T.CanPreviewExcel());
    EXPECT_TRUE(T.IsFRCStatement());
    // Compared for equality, so the breakdown's bit must be the only one set.
    EXPECT_EQ(T.DocTypes(), ExportDocumentBit(edBreakdown));
    T.DefaultValues();
    // The height is the shorter side, which makes the page landscape.
    EXPECT_EQ(T.PaperHeight(), 11907);
    EXPECT_EQ(T.PaperWidth(), 16834);
    for (int M : {T.LeftMargin(), T.RightMargin(), T.TopMargin(), T.BottomMargin(), T.HeaderMargin(),
                  T.FooterMargin()})
        EXPECT_EQ(M, 283);
    EXPECT_EQ(T.DefaultFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(T.DefaultFontSize(), 20);
    EXPECT_EQ(T.CellPadding(), 100);
}

TEST_F(FixedCostsFeed, OnlyABreakdownIsPutIntoFixedCostsMode)
{
    TFRCTemplate T(QStringLiteral("Fixed costs"), QString(), QString(), false, true, false, false, false, QString());
    TReport Other;
    // A document that is not a breakdown is accepted and ignored. The check reads the bill's own
    // breakdown, so it also shows that the mode is off to begin with and is not set by way of the
    // current file.
    T.SetTemplateVariables(&Other);
    EXPECT_FALSE(S().IsFRC());
    T.SetTemplateVariables(&B());
    EXPECT_TRUE(S().IsFRC());
}

} // namespace
