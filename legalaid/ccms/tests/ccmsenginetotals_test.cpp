// The CCMS claim's totals against the totals engine's: a part of work at
// 170.00 an hour in eight-minute items, whose lines round to 22.67 each
// (22.6667 exactly). The claim's lines added up give 136.02 and VAT 27.204;
// the engine, which claims a procedural step line by line and the documents
// through one summary line and charges VAT on each row, gives 136.01 and
// 27.20, the Control Centre's figures. The claim's totals are the engine's;
// its lines stay as written.
#include "core/calc/totals/calctotals.h"
#include "export/billmodel/exportingbill.h"
#include "legalaid/ccms/ccmsenginetotals.h"
#include "legalaid/claim1settings.h"
#include "legalaid/ccms/tests/ccmsfilecase.h"

namespace {

using kr::test::Money;

struct CCMSEngineTotals : kr::test::CCMSFileCase
{
    TPart* OddPart(uint8_t Nature)
    {
        TPart* P = AddPart(Nature);
        for (int r = 0; r < P->Rates()->Count(); ++r) {
            auto* Rates = static_cast<TRates*>(P->Rates()->ItemAt(r));
            Rates->Preparation()->SetAmount(Money("170"));
            Rates->Advocacy()->SetAmount(Money("170"));
        }
        TProceduralStep* S = Step(P);
        for (int i = 0; i < 3; ++i)
            Att(S->Attendances(), 8);
        for (int i = 0; i < 3; ++i)
            Att(P->Documents(), 8);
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
};

TEST_F(CCMSEngineTotals, AnHourlyPartTakesTheEnginesProfitAndVAT)
{
    OddPart(cnpNonFamily);
    Feed();
    TCCMSPart* P = CCMSPart();
    ASSERT_NE(P, nullptr);
    const auto [Profit, Vat] = Engine();
    ASSERT_EQ(Profit, Money("136.01"));
    ASSERT_EQ(Vat, Money("27.20"));
    // What the claim had of its own: the lines added up.
    EXPECT_EQ(P->NetProfit(), Money("136.02"));
    EXPECT_EQ(P->ProfitVat(), Money("27.204"));

    // Twice, as an export to RTF and PDF takes them: the same figures.
    for (int Pass = 0; Pass < 2; ++Pass) {
        kr::ccms::TakeEngineTotals(Claim());
        EXPECT_EQ(P->NetProfit(), Profit) << Pass;
        EXPECT_EQ(P->ProfitVat(), Vat) << Pass;
        EXPECT_EQ(P->NetProfitLessAdv(), Profit) << Pass;
        EXPECT_EQ(P->NetTotal(), Profit) << Pass;
        EXPECT_EQ(P->TotalVat(), Vat) << Pass;
        EXPECT_EQ(CCMS().GrandTotal(), Profit + Vat) << Pass;
    }
    // The lines keep their own pence.
    for (int i = 0; i < P->Items()->Count(); ++i)
        EXPECT_EQ(Line(P->Items(), i)->Profit(), Money("22.67")) << i;
    // A calculation drops the engine's figures until they are taken again.
    P->Calculate();
    EXPECT_EQ(P->NetProfit(), Money("136.02"));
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

} // namespace
