// A legal-aid claim's totals against the totals engine's: a part of work
// at 170.00 an hour in eight-minute items, whose lines round to 22.67 each
// (22.6667 exactly). The claim's lines added up give 136.02; the engine,
// which claims a procedural step line by line and the documents through
// one summary line and charges VAT on each row, gives 136.01 and 27.20, the
// Control Centre's figures. The claim's totals are the engine's and still
// its lines' sums: the largest line carries the penny.
#include "core/calc/totals/calctotals.h"
#include "export/billmodel/exportingbill.h"
#include "legalaid/ccms/ccmsenginetotals.h"
#include "legalaid/claim1settings.h"
#include "legalaid/ccms/tests/ccmsfilecase.h"

namespace {

using kr::test::Money;

struct CCMSEngineTotals : kr::test::CCMSFileCase
{
    void Rates(TPart* P)
    {
        for (int r = 0; r < P->Rates()->Count(); ++r) {
            auto* Rates = static_cast<TRates*>(P->Rates()->ItemAt(r));
            Rates->Preparation()->SetAmount(Money("170"));
            Rates->Advocacy()->SetAmount(Money("170"));
        }
    }
    TPart* OddPart(uint8_t Nature)
    {
        TPart* P = AddPart(Nature);
        Rates(P);
        TProceduralStep* S = Step(P);
        for (int i = 0; i < 3; ++i)
            Att(S->Attendances(), 8);
        for (int i = 0; i < 3; ++i)
            Att(P->Documents(), 8);
        return P;
    }
    // The same six items, each on a hearing of its own: the engine rounds
    // each row's VAT (4.534 to 4.53), the claim its total's.
    TPart* SixHearings(uint8_t Nature)
    {
        TPart* P = AddPart(Nature);
        Rates(P);
        for (int i = 0; i < 6; ++i)
            Att(Step(P)->Attendances(), 8);
        return P;
    }
    // The engine's legal-aid profit costs and VAT of the bill, as the
    // Control Centre shows them.
    std::pair<Currency, Currency> Engine()
    {
        TCalcGroup G;
        TCalcRun Run;
        EXPECT_TRUE(G.Calculate({Cur.Bill()}, true, 0, Run, &kr::BillClaimsThroughSummary));
        const TTotals& T = G.Bill(0)->Totals;
        return {T.BilledProfitCLS, T.BilledProfitCLSVAT};
    }
    // What a list's lines print, added up: each line's amount and VAT to
    // the penny.
    static std::pair<Currency, Currency> Printed(TExportingList* List)
    {
        Currency Profit, Vat;
        for (int i = 0; i < List->Count(); ++i) {
            auto* L = static_cast<TExportingSchItem*>(List->GetItem(i));
            Profit += RoundMoney(L->Profit());
            Vat += RoundMoney(L->VATAmount());
        }
        return {Profit, Vat};
    }
};

TEST_F(CCMSEngineTotals, AnHourlyPartTakesTheEnginesProfitAndVATInItsLargestLine)
{
    OddPart(cnpNonFamily);
    Feed();
    TCCMSPart* P = CCMSPart();
    ASSERT_NE(P, nullptr);
    const auto [Profit, Vat] = Engine();
    ASSERT_EQ(Profit, Money("136.01"));
    ASSERT_EQ(Vat, Money("27.20"));
    // What the claim had of its own: the lines as they print, added up.
    EXPECT_EQ(P->NetProfit(), Money("136.02"));
    EXPECT_EQ(P->ProfitVat(), Money("27.18"));
    EXPECT_EQ(Printed(P->Items()), std::pair(P->NetHourly(), P->HourlyVat()));

    // Twice, as an export to RTF and PDF takes them: the same figures.
    for (int Pass = 0; Pass < 2; ++Pass) {
        kr::ccms::TakeEngineTotals(Claim());
        EXPECT_EQ(P->NetProfit(), Profit) << Pass;
        EXPECT_EQ(P->ProfitVat(), Vat) << Pass;
        EXPECT_EQ(P->NetProfitLessAdv(), Profit) << Pass;
        EXPECT_EQ(P->NetTotal(), Profit) << Pass;
        EXPECT_EQ(P->TotalVat(), Vat) << Pass;
        EXPECT_EQ(CCMS().GrandTotal(), Profit + Vat) << Pass;
        // The rows the supporting documentation prints add up to them.
        EXPECT_EQ(Printed(P->Items()), std::pair(P->NetHourly(), P->HourlyVat())) << Pass;
    }
    // One line carries the penny of profit and the VAT's two; the others
    // are their time at their rate.
    int Moved = 0;
    for (int i = 0; i < P->Items()->Count(); ++i) {
        TCCMSSchItem* L = Line(P->Items(), i);
        if (L->Profit() == Money("22.66")) {
            ++Moved;
            EXPECT_EQ(L->VATAmount(), Money("4.55"));
        } else {
            EXPECT_EQ(L->Profit(), Money("22.67")) << i;
        }
    }
    EXPECT_EQ(Moved, 1);
    // A calculation keeps what the lines carry.
    P->Calculate();
    EXPECT_EQ(P->NetProfit(), Profit);
    EXPECT_EQ(P->HourlyVat(), Vat);
}

TEST_F(CCMSEngineTotals, TheFixedFeesActualProfitCostsAreTheEngines)
{
    OddPart(cnpCare2010);
    TClaim12010Settings* S = Claim().Care2010Settings();
    S->SetFixedFee(Money("1234.57"));
    S->SetThresholdFee(Money("1000"));
    S->SetVatRate(Money("20"));
    Feed();
    TCCMSPart* P = CCMSPart();
    ASSERT_NE(P, nullptr);
    ASSERT_TRUE(P->FixedFeeCase());
    TCCMSSchItem* FF = Line(P->FixedFees(), 0);
    ASSERT_NE(FF, nullptr);
    EXPECT_EQ(FF->ActualprofitCost(), Money("136.02"));
    kr::ccms::TakeEngineTotals(Claim());
    EXPECT_EQ(FF->ActualprofitCost(), Engine().first);
    EXPECT_EQ(FF->ActualprofitCost(), Money("136.01"));
    // The fee itself is what the claim claims.
    EXPECT_EQ(P->NetProfit(), Money("1234.57"));

    // The upload file states the engine's figure, from a claim fed afresh
    // as an export feeds it.
    Feed();
    CCMS().ValidateAspectSettings();
    Build();
    const kr::test::TReadFile F = kr::test::ReadCCMSFile(Bytes());
    ASSERT_FALSE(F.Lines.isEmpty());
    EXPECT_EQ(F.Lines[0].Value(QStringLiteral("ACTUAL_PROFIT_COST")), QStringLiteral("136.01"));
}

TEST_F(CCMSEngineTotals, EachAspectTakesItsOwnParts)
{
    OddPart(cnpNonFamily);
    OddPart(cnpPrivatelaw);
    // A part of the first nature again: the aspect is both parts.
    OddPart(cnpNonFamily);
    Feed();
    ASSERT_EQ(CCMS().PartCount(), 2);
    kr::ccms::TakeEngineTotals(Claim());
    Currency Sum;
    for (int i = 0; i < CCMS().PartCount(); ++i) {
        TCCMSPart* P = CCMSPart(i);
        const bool Double = P->NatureOfProceedings() == cnpNonFamily;
        EXPECT_EQ(P->NetProfit(), Money(Double ? "272.02" : "136.01")) << i;
        EXPECT_EQ(P->ProfitVat(), Money(Double ? "54.40" : "27.20")) << i;
        Sum += P->NetProfit();
    }
    EXPECT_EQ(Sum, Engine().first);
}

// The fixture claim (a fixed fee, advocacy scheme lines, a disbursement and
// an expert) at 120.00 an hour, whose lines are whole pence: taking the
// engine's figures moves nothing, and the claim's totals summed again from
// its parts, disbursements and VAT among them, are the calculation's own.
TEST_F(CCMSEngineTotals, AClaimOfWholePenceIsUnchanged)
{
    FixtureClaim();
    struct TSums { Currency Profit, Vat; };
    std::vector<TSums> Before;
    for (int i = 0; i < CCMS().PartCount(); ++i)
        Before.push_back({CCMSPart(i)->NetProfit(), CCMSPart(i)->ProfitVat()});
    const Currency Total = CCMS().GrandTotal();
    kr::ccms::TakeEngineTotals(Claim());
    for (int i = 0; i < CCMS().PartCount(); ++i) {
        EXPECT_EQ(CCMSPart(i)->NetProfit(), Before[size_t(i)].Profit) << i;
        EXPECT_EQ(CCMSPart(i)->ProfitVat(), Before[size_t(i)].Vat) << i;
    }
    EXPECT_EQ(CCMS().GrandTotal(), Total);
}

// The paper claim (CLAIM 1 and CLAIM 1A) of the same work: its box A and
// attendance columns add its lines up, its VAT is charged on the total.
struct Claim1EngineTotals : CCMSEngineTotals
{
    void SetUp() override
    {
        CCMSEngineTotals::SetUp();
        Claim().SetFormType(cftClaim1);
        Claim().SetClaimType(cctLSC);
    }
    // The claim's lines of work, added up as the schedule of time prints them.
    Currency LinesSum()
    {
        Currency Sum;
        for (int p = 0; p < S().PartCount(); ++p)
            for (TExportingList* List : {S().ClaimPart(p)->Items(), S().ClaimPart(p)->LOList()})
                for (int i = 0; i < List->Count(); ++i)
                    Sum += static_cast<TExportingSchItem*>(List->GetItem(i))->Profit();
        return Sum;
    }
};

TEST_F(Claim1EngineTotals, TheClaimsProfitIsTheEnginesAndItsLinesSum)
{
    OddPart(cnpNonFamily);
    FeedPaperClaim();
    ASSERT_EQ(dynamic_cast<TCCMSSchedules*>(Claim().Schedules()), nullptr);
    EXPECT_EQ(S().NetProfit(), Money("136.02"));
    const auto [Profit, Vat] = Engine();
    for (int Pass = 0; Pass < 2; ++Pass) {
        kr::claim1::TakeEngineTotals(Claim(), cnpAny);
        EXPECT_EQ(S().NetProfit(), Profit) << Pass;
        EXPECT_EQ(S().ProfitVat(), Vat) << Pass;
        EXPECT_EQ(S().ACosts(), Profit) << Pass;
        EXPECT_EQ(S().AttsAmount() + S().PrepAmount() + S().HgAmount() + S().TravAmount() + S().WtgAmount(), Profit)
            << "the columns of the schedule of time";
        EXPECT_EQ(LinesSum(), Profit) << Pass;
        EXPECT_EQ(S().GrandTotal(), Profit + Vat) << Pass;
    }
    EXPECT_EQ(S().GrandTotal(), Money("163.21"));
}

TEST_F(Claim1EngineTotals, TheVATIsTheEnginesChargedOnEachOfTheBillsRows)
{
    SixHearings(cnpNonFamily);
    FeedPaperClaim();
    // 20% of 136.02, against six rows' 4.53.
    EXPECT_EQ(S().ProfitVat(), Money("27.20"));
    const auto [Profit, Vat] = Engine();
    ASSERT_EQ(Profit, Money("136.02"));
    ASSERT_EQ(Vat, Money("27.18"));
    kr::claim1::TakeEngineTotals(Claim(), cnpAny);
    // Also once the claim is calculated again (the costs draftsman's fees).
    for (int Pass = 0; Pass < 2; ++Pass) {
        EXPECT_EQ(S().NetProfit(), Profit) << Pass;
        EXPECT_EQ(LinesSum(), Profit) << Pass;
        EXPECT_EQ(S().ProfitVat(), Vat) << Pass;
        EXPECT_EQ(S().TotalVat(), Vat) << Pass;
        EXPECT_EQ(S().GrandTotal(), Profit + Vat) << Pass;
        S().Calculate(false, dtFiles);
    }
}

TEST_F(Claim1EngineTotals, APartTheClaimLeavesOutIsLeftOutOfTheEnginesFiguresToo)
{
    OddPart(cnpNonFamily);
    auto* Apart = static_cast<TPart*>(Cur.Bill()->Parts()->Add(nullptr, -1));
    Att(Apart->Documents(), 600);
    Apart->Options()->ExportSettings()->SetCLAIM1Export(etNotExported);
    FeedPaperClaim();
    EXPECT_EQ(S().NetProfit(), Money("136.02"));
    kr::claim1::TakeEngineTotals(Claim(), cnpAny);
    EXPECT_EQ(S().NetProfit(), Money("136.01"));
    EXPECT_EQ(LinesSum(), Money("136.01"));
    // Dropped, the claim's own sums come back.
    S().DropEngineAdjustments();
    EXPECT_EQ(S().NetProfit(), Money("136.02"));
    EXPECT_EQ(LinesSum(), Money("136.02"));
}

TEST_F(Claim1EngineTotals, AnAspectTakesTheEnginesFiguresOfItsOwnPartsAlone)
{
    OddPart(cnpChildren2010);
    OddPart(cnpFinance2010);
    Claim().SetFormType(cftClaim1A);
    Claim().SetSchedulesNatureOfProceedings(cnpChildren2010);
    FeedPaperClaim();
    ASSERT_EQ(S().PartCount(), 1);
    ASSERT_EQ(S().NetProfit(), Money("136.02"));
    kr::claim1::TakeEngineTotals(Claim(), cnpChildren2010);
    EXPECT_EQ(S().NetProfit(), Money("136.01"));
    EXPECT_EQ(S().ProfitVat(), Money("27.20"));
    EXPECT_EQ(LinesSum(), Money("136.01"));
}

// Parts at 20% and 5%: the claim charges VAT on each rate's sum, the
// engine on each row; the rate of the line that carries the pence takes
// what the VAT lacks, and the breakdown by rate still adds up.
TEST_F(Claim1EngineTotals, AtRatesThatVaryTheBreakdownAddsUpToTheEnginesVAT)
{
    SixHearings(cnpNonFamily);
    TPart* Lower = OddPart(cnpNonFamily);
    Lower->VAT()->SetAmount(Money("5"));
    FeedPaperClaim();
    ASSERT_TRUE(S().VaryingVatRate());
    const auto [Profit, Vat] = Engine();
    ASSERT_NE(S().NetProfit(), Profit);
    ASSERT_NE(S().ProfitVat(), Vat);
    kr::claim1::TakeEngineTotals(Claim(), cnpAny);
    EXPECT_EQ(S().NetProfit(), Profit);
    EXPECT_EQ(LinesSum(), Profit);
    EXPECT_EQ(S().ProfitVat(), Vat);
    Currency ByRate;
    for (int i = 0; i < S().VATBreakdown()->Count(); ++i)
        ByRate += static_cast<TExportingSchItem*>(S().VATBreakdown()->GetItem(i))->VATAmount();
    EXPECT_EQ(ByRate, Vat);
}

} // namespace
