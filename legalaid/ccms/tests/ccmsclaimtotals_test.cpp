// A CCMS claim's totals as its file is built: each line of work priced from
// its own time and rate, and every total the sum of its lines. The work is
// eight-minute items at 170.00 an hour (22.6667 exactly, 22.67 a line), so
// that a total claimed through a summary row of the same work (68.00 for
// three items) lies pence from the claim's; the claim's lines stand.
#include "legalaid/claim1settings.h"
#include "legalaid/ccms/tests/ccmsfilecase.h"

namespace {

using kr::test::Money;

constexpr int ItemMinutes = 8;
constexpr int64_t RatePence = 17000;

// A line's amount: its time at its rate, rounded once to the penny.
Currency LineAmount() { return Currency::FromPence((ItemMinutes * RatePence + 30) / 60); }
// VAT at 20 % on an amount, to the penny.
Currency VatOn(Currency Net) { return Currency::FromPence((Net.Raw() / 100 * 20 + 50) / 100); }

struct CCMSClaimTotals : kr::test::CCMSFileCase
{
    // Three items on a hearing and three on the documents, each of
    // ItemMinutes at the rate.
    TPart* OddPart(uint8_t Nature)
    {
        TPart* P = AddPart(Nature);
        for (int r = 0; r < P->Rates()->Count(); ++r) {
            auto* Rates = static_cast<TRates*>(P->Rates()->ItemAt(r));
            Rates->Preparation()->SetAmount(Currency::FromPence(RatePence));
            Rates->Advocacy()->SetAmount(Currency::FromPence(RatePence));
        }
        TProceduralStep* S = Step(P);
        for (int i = 0; i < 3; ++i)
            Att(S->Attendances(), ItemMinutes);
        for (int i = 0; i < 3; ++i)
            Att(P->Documents(), ItemMinutes);
        return P;
    }
};

// Built as the export builds it: every line its time at its rate, the
// part's hourly work and its VAT the sums of its lines as they print.
TEST_F(CCMSClaimTotals, AnHourlyPartTotalsItsOwnLines)
{
    OddPart(cnpNonFamily);
    Feed();
    Build();
    TCCMSPart* P = CCMSPart();
    ASSERT_NE(P, nullptr);
    ASSERT_EQ(P->Items()->Count(), 6);
    for (int i = 0; i < P->Items()->Count(); ++i) {
        EXPECT_EQ(Line(P->Items(), i)->Profit(), LineAmount()) << i;
        EXPECT_EQ(RoundMoney(Line(P->Items(), i)->VATAmount()), VatOn(LineAmount())) << i;
    }
    EXPECT_EQ(P->NetProfit(), LineAmount() * 6);
    EXPECT_EQ(P->ProfitVat(), VatOn(LineAmount()) * 6);
    EXPECT_EQ(CCMS().GrandTotal(), (LineAmount() + VatOn(LineAmount())) * 6);
}

// A fixed fee's actual profit costs, in the file, are the basic claims of
// the part's lines.
TEST_F(CCMSClaimTotals, TheFixedFeesActualProfitCostsAreItsLines)
{
    OddPart(cnpCare2010);
    TClaim12010Settings* S = Claim().Care2010Settings();
    S->SetFixedFee(Money("1234.57"));
    S->SetThresholdFee(Money("1000"));
    S->SetVatRate(Money("20"));
    Feed();
    CCMS().ValidateAspectSettings();
    Build();
    TCCMSPart* P = CCMSPart();
    ASSERT_NE(P, nullptr);
    ASSERT_TRUE(P->FixedFeeCase());
    EXPECT_EQ(P->NetProfit(), Money("1234.57"));
    const kr::test::TReadFile F = kr::test::ReadCCMSFile(Bytes());
    ASSERT_FALSE(F.Lines.isEmpty());
    EXPECT_EQ(F.Lines[0].Value(QStringLiteral("ACTUAL_PROFIT_COST")), (LineAmount() * 6).ToFixedText(2));
}

// Each aspect totals the lines of its own parts.
TEST_F(CCMSClaimTotals, EachAspectTotalsItsOwnParts)
{
    OddPart(cnpNonFamily);
    OddPart(cnpPrivatelaw);
    // A part of the first nature again: the aspect is both parts.
    OddPart(cnpNonFamily);
    Feed();
    Build();
    ASSERT_EQ(CCMS().PartCount(), 2);
    for (int i = 0; i < CCMS().PartCount(); ++i) {
        TCCMSPart* P = CCMSPart(i);
        const int Lines = P->NatureOfProceedings() == cnpNonFamily ? 12 : 6;
        EXPECT_EQ(P->NetProfit(), LineAmount() * Lines) << i;
        EXPECT_EQ(P->ProfitVat(), VatOn(LineAmount()) * Lines) << i;
    }
}

} // namespace
