// The success fees of the breakdown of costs, the statement of costs and
// the N260 against the claim the success-fee rule works out by hand from
// each case's own numbers (its printed rows, summarily assessed costs,
// limits, percentages, damages and caps, VAT rates and where each fee is
// printed): never from the program. A grid of cases, each pair of values
// of two of its dimensions met at least once: where the fees are printed,
// which part is limited and how near its costs with its share, a damages
// cap, the VAT rates, and whether the bill parts with different fees are
// stated as one part of the breakdown.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/totals/tests/successfeerule.h"
#include "core/framework/formatpatterns.h"
#include "core/model/casedetails.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/limitation.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/model/templateclasses.h"
#include "export/model/tests/exportrtfsource.h"
#include "forms/breakdown.h"
#include "forms/breakdownlayouts.h"
#include "forms/breakdownschedules.h"
#include "forms/n260abvariants.h"
#include "forms/n260template.h"
#include "forms/noctemplate.h"
#include "forms/tests/breakdownclaimfixture.h"
#include "tests/support/utf8.h"
#include "writers/tests/rtfreader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kr::test::Q;
using kr::test::breakdownclaims::Money;
using kr::test::breakdownclaims::Text;
namespace rule = kr::rule;

// Hourly rate of every part, and the minutes of the work of each bill part:
// documents (one row) and two parties' work (a row each), at times that
// leave fractions of a penny, so that the bill's rows differ from the work
// to the ten-thousandth.
constexpr int64_t RatePounds = 125;
struct TWork
{
    int Documents, PartyA, PartyB;
};
constexpr TWork Work[] = {{187, 7, 13}, {451, 11, 5}, {263, 17, 19}};
// The first part's hearing, its costs assessed summarily.
constexpr int64_t AssessedPounds = 400;
// Counsel's fees (brief fees) of the first and third parts.
constexpr int64_t CounselPounds[] = {500, 0, 300};

// A row of Minutes at the rate as the bill prints it: to the penny once.
rule::TMoney Row(int64_t Minutes)
{
    return rule::ToPenny(rule::DivideHalfEven(__int128(Minutes) * RatePounds * rule::Pound, 60));
}

enum class TLimitAt { None, Earlier, Last, Every, JustAbove, JustBelow };
enum class TVat { One, Two, Zero, Own };

struct TCell
{
    rule::TPlace Place;
    TLimitAt Limit;
    bool Cap;
    TVat Vat;
    bool Merged; // bill parts 2 and 3 (different fees) as one part of the breakdown
    rule::TCounselPlace Counsel;
};

// Six limits by four VAT settings, the other dimensions turned through.
const TCell Grid[] = {
    {rule::TPlace::EachPart, TLimitAt::None, false, TVat::One, false, rule::TCounselPlace::WithFee},
    {rule::TPlace::LastPart, TLimitAt::None, true, TVat::Two, true, rule::TCounselPlace::EachPart},
    {rule::TPlace::EndOfBill, TLimitAt::None, false, TVat::Zero, true, rule::TCounselPlace::EndOfBill},
    {rule::TPlace::EachPart, TLimitAt::None, true, TVat::Own, false, rule::TCounselPlace::WithFee},
    {rule::TPlace::LastPart, TLimitAt::Earlier, false, TVat::One, true, rule::TCounselPlace::WithFee},
    {rule::TPlace::EndOfBill, TLimitAt::Earlier, true, TVat::Two, false, rule::TCounselPlace::EachPart},
    {rule::TPlace::EachPart, TLimitAt::Earlier, false, TVat::Zero, true, rule::TCounselPlace::EndOfBill},
    {rule::TPlace::LastPart, TLimitAt::Earlier, true, TVat::Own, true, rule::TCounselPlace::EachPart},
    {rule::TPlace::EndOfBill, TLimitAt::Last, false, TVat::One, false, rule::TCounselPlace::EachPart},
    {rule::TPlace::EachPart, TLimitAt::Last, true, TVat::Two, true, rule::TCounselPlace::WithFee},
    {rule::TPlace::LastPart, TLimitAt::Last, false, TVat::Zero, false, rule::TCounselPlace::WithFee},
    {rule::TPlace::EndOfBill, TLimitAt::Last, true, TVat::Own, true, rule::TCounselPlace::EndOfBill},
    {rule::TPlace::EachPart, TLimitAt::Every, true, TVat::One, true, rule::TCounselPlace::EndOfBill},
    {rule::TPlace::LastPart, TLimitAt::Every, false, TVat::Two, false, rule::TCounselPlace::EndOfBill},
    {rule::TPlace::EndOfBill, TLimitAt::Every, true, TVat::Zero, true, rule::TCounselPlace::WithFee},
    {rule::TPlace::EachPart, TLimitAt::Every, false, TVat::Own, false, rule::TCounselPlace::EachPart},
    {rule::TPlace::LastPart, TLimitAt::JustAbove, true, TVat::One, false, rule::TCounselPlace::EndOfBill},
    {rule::TPlace::EndOfBill, TLimitAt::JustAbove, false, TVat::Two, true, rule::TCounselPlace::WithFee},
    {rule::TPlace::EachPart, TLimitAt::JustAbove, true, TVat::Zero, false, rule::TCounselPlace::EachPart},
    {rule::TPlace::LastPart, TLimitAt::JustAbove, false, TVat::Own, true, rule::TCounselPlace::WithFee},
    {rule::TPlace::EndOfBill, TLimitAt::JustBelow, true, TVat::One, true, rule::TCounselPlace::EachPart},
    {rule::TPlace::EachPart, TLimitAt::JustBelow, false, TVat::Two, true, rule::TCounselPlace::EndOfBill},
    {rule::TPlace::LastPart, TLimitAt::JustBelow, true, TVat::Zero, false, rule::TCounselPlace::EndOfBill},
    {rule::TPlace::EndOfBill, TLimitAt::JustBelow, false, TVat::Own, false, rule::TCounselPlace::WithFee},
};

const char* PlaceName(rule::TPlace P)
{
    return P == rule::TPlace::EachPart ? "each part" : P == rule::TPlace::LastPart ? "last part" : "end of bill";
}

// The case of a cell in the rule's terms: the solicitor's fee of 50% on
// parts 1 and 2, one of 30% on part 3, counsel's of 25%; the fees on the
// summarily assessed costs, not on the costs of assessment (there are
// none).
rule::TCase CaseOf(const TCell& C)
{
    rule::TCase Case;
    Case.OnCosts = false;
    rule::TCounsel& Counsel = Case.Counsel.emplace_back();
    for (int p = 0; p < 3; ++p) {
        rule::TPart P;
        P.Rows = {Row(Work[p].Documents), Row(Work[p].PartyA), Row(Work[p].PartyB)};
        P.Assessed = p == 0 ? AssessedPounds * rule::Pound : 0;
        Counsel.Fees.push_back(CounselPounds[p] * rule::Pound);
        P.VatRate = rule::Percent(2000);
        if (C.Vat == TVat::Two && p == 0)
            P.VatRate = rule::Percent(1750);
        if (C.Vat == TVat::Zero && p == 1)
            P.VatRate = 0;
        P.Fee = p < 2 ? 0 : 1;
        Case.Parts.push_back(P);
    }
    for (const int Percent : {50, 30}) {
        rule::TFee F;
        F.Percentage = rule::Percent(Percent * 100);
        F.Place = C.Place;
        Case.Fees.push_back(F);
    }
    if (C.Vat == TVat::Own)
        Case.Fees[0].OwnVatRate = rule::Percent(1750);
    if (C.Cap) {
        // 25% of £2,000.00: under the first fee on its parts.
        Case.Fees[0].Cap = true;
        Case.Fees[0].Damages = 2000 * rule::Pound;
        Case.Fees[0].CapPercentage = rule::Percent(2500);
    }
    Counsel.Percentage = rule::Percent(2500);
    Counsel.Place = C.Counsel;
    // The limits, a maximum on the parts' costs with their share: well
    // under them, or a penny either side.
    const rule::TClaim Fee = rule::SolicitorClaim(Case, 0);
    const auto WithShare = [&](int p) {
        const rule::TShare* S = Fee.Share(p);
        return rule::Sum(Case.Parts[size_t(p)].Rows) + (S ? S->Fee : 0);
    };
    const auto Limit = [&](int p, rule::TMoney Amount) {
        Case.Parts[size_t(p)].Limit = {rule::TLimitType::Maximum, Amount};
    };
    switch (C.Limit) {
    case TLimitAt::None: break;
    case TLimitAt::Earlier: Limit(0, WithShare(0) - 150 * rule::Pound); break;
    case TLimitAt::Last: Limit(1, WithShare(1) - 300 * rule::Pound); break;
    case TLimitAt::Every:
        Limit(0, WithShare(0) - 100 * rule::Pound);
        Limit(1, WithShare(1) - 2000 * rule::Pound);
        break;
    case TLimitAt::JustAbove: Limit(1, WithShare(1) + rule::Pence(1)); break;
    case TLimitAt::JustBelow: Limit(1, WithShare(1) - rule::Pence(1)); break;
    }
    return Case;
}

// Counsel's fees of the case and their VAT, as recorded.
struct TCounselFees
{
    rule::TMoney Net = 0, Vat = 0;
};
TCounselFees CounselFeesOf(const rule::TCase& Case)
{
    TCounselFees Fees;
    for (const rule::TCounsel& Counsel : Case.Counsel)
        for (size_t p = 0; p < Counsel.Fees.size() && p < Case.Parts.size(); ++p) {
            Fees.Net += Counsel.Fees[p];
            Fees.Vat += rule::RowVat(Counsel.Fees[p], Case.Parts[p].VatRate);
        }
    return Fees;
}

std::string CellName(const TCell& C)
{
    return (testing::Message() << PlaceName(C.Place) << ", limit " << int(C.Limit) << ", cap " << C.Cap << ", VAT "
                               << int(C.Vat) << ", merged " << C.Merged << ", counsel " << int(C.Counsel))
        .GetString();
}

struct BreakdownClaim : kr::test::breakdownclaims::BreakdownClaimFixture
{
    TAttendance* Att(TAttendanceList* List, int Minutes)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetDescription(Q("Work"));
        A->SetFeeEarnerName(Q("Earner"));
        A->SetTime(Minutes);
        return A;
    }

    // The bill of the case, made afresh.
    void Build(const TCell& C, const rule::TCase& Case)
    {
        TBill& Bill = NewBill(Case);
        for (const char* Name : {"Smith", "Jones"})
            static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1))->SetDescription(Q(Name));
        auto* Counsel = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
        Counsel->SetDescription(Q("Ms Brief"));
        const rule::TCounsel& Of = Case.Counsel[0];
        Counsel->SetSuccessFeePercentage(Money(Of.Percentage));
        Counsel->SetSFLocation(Of.Place == rule::TCounselPlace::EachPart  ? sfclEachPart
                               : Of.Place == rule::TCounselPlace::WithFee ? sfclSuccessFee
                                                                          : sfclEndoFBill);
        Bill.CounselAssignments()->Add(nullptr, -1);
        for (int p = 0; p < int(Case.Parts.size()); ++p) {
            const rule::TPart& R = Case.Parts[size_t(p)];
            TPart* P = &AddPart(Case, p, C.Merged && p == 2 ? 2 : p + 1, RatePounds);
            Att(P->Documents(), Work[p].Documents);
            for (int Party = 0; Party < 2; ++Party) {
                auto* PW = static_cast<TPartyWork*>(P->PartyWork()->Add(nullptr, -1));
                PW->SetPartyIndex(Party);
                Att(PW->Attendances(), Party == 0 ? Work[p].PartyA : Work[p].PartyB)->SetRateClass(rcPreparation);
            }
            if (R.Assessed) {
                auto* Step = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
                Step->SetProcType(stHearingWithoutCounsel);
                Step->SummaryAssessmentDetails()->SetEnabled(true);
                Step->SummaryAssessmentDetails()->SetProfit(Money(R.Assessed));
                Att(Step->Attendances(), 60);
            }
            if (const rule::TMoney Fees = Case.Counsel[0].Fees[size_t(p)]) {
                auto* D = static_cast<TDisbursement*>(P->MiscDisbs()->Add(nullptr, -1));
                D->SetDescription(Q("Brief fee"));
                D->SetAmount(Money(Fees));
                D->SetCounselAssignmentIndex(0);
                D->SetVAT(Money(rule::RowVat(Fees, R.VatRate)));
            }
        }
    }

    // The document calculated as the export engine feeds it, claiming the
    // success fees on the summarily assessed costs and not on the costs of
    // assessment.
    static void Switches(TBreakdown& Doc)
    {
        Doc.SetSuccessFeeOnSAS(true);
        Doc.SetSuccessFeeOnCostsOfAssessment(false);
    }
    template <class T>
    void Feed(const char* Name)
    {
        BreakdownClaimFixture::Feed<T>(Name, "Breakdowns & Statements", Switches);
    }
    void Feed(TBreakdownCommonTemplate& Template) { BreakdownClaimFixture::Feed(Template, Switches); }
};

// The breakdown of costs and the statement of costs claim what the bill
// claims: the profit costs with the solicitor's fees under each part's
// limit, counsel's fees with counsel's success fee, net and VAT.
TEST_F(BreakdownClaim, EveryCellStatesTheRulesClaim)
{
    for (const TCell& C : Grid) {
        const rule::TCase Case = CaseOf(C);
        const rule::TBillFigures Rule = rule::BillFigures(Case);
        const TCounselFees Counsel = CounselFeesOf(Case);
        rule::TMoney RuleOn = 0, RuleFees = 0;
        for (int F = 0; F < int(Case.Fees.size()); ++F)
            for (const rule::TLine& L : rule::SolicitorClaim(Case, F).Lines) {
                RuleOn += L.Base;
                RuleFees += L.Fee;
            }
        const Currency Net = Money(Rule.ProfitNet + Counsel.Net + Rule.CounselFeeNet);
        const Currency Vat = Money(Rule.ProfitVat + Counsel.Vat + Rule.CounselFeeVat);
        Build(C, Case);
        for (const bool Statement : {false, true}) {
            SCOPED_TRACE(CellName(C) + (Statement ? ", statement" : ", breakdown"));
            if (Statement)
                Feed<TSASTableTemplate>("Statement of Costs IP");
            else
                Feed<TBreakdownTableTemplate>("Breakdown of Costs IP");
            EXPECT_EQ(Text(S().NetTotalIP()), Text(Net));
            EXPECT_EQ(Text(S().VatTotalIP()), Text(Vat));
            EXPECT_EQ(Text(S().GrandTotalIP()), Text(Net + Vat));
            // The solicitor's lines state the fees on the bill's rows, as
            // the bill's lines do, before any limit.
            Currency On, Fees;
            for (int i = 0; i < S().PartCount(); ++i)
                for (int k = 0; k < S().Part(i)->SuccessFees()->Count(); ++k)
                    if (auto* Line = dynamic_cast<TExportingSuccessFee*>(S().Part(i)->SuccessFees()->GetItem(k))) {
                        On += Line->SFOn();
                        Fees += Line->SFAmount();
                    }
            EXPECT_EQ(Text(On), Text(Money(RuleOn)));
            EXPECT_EQ(Text(Fees), Text(Money(RuleFees)));
        }
    }
}

// The statements for summary assessment on the N260, N260A and N260B claim
// no solicitor's success fee: each part's limit holds its costs alone, and
// counsel's success fee is claimed as the bill claims it.
TEST_F(BreakdownClaim, TheStatementsForSummaryAssessmentClaimNoSolicitorsFee)
{
    for (const TCell& C : Grid) {
        const rule::TCase Case = CaseOf(C);
        rule::TCase Without = Case;
        Without.Fees.clear();
        for (rule::TPart& P : Without.Parts)
            P.Fee = -1;
        const rule::TBillFigures Rule = rule::BillFigures(Without);
        const TCounselFees Counsel = CounselFeesOf(Case);
        Build(C, Case);
        SCOPED_TRACE(CellName(C));
        {
            SCOPED_TRACE("N260");
            auto T = CreateExportingTemplate<TN260>(Q("N260 - Statement of Costs for Summary Assessment"),
                                                    Q("Court Forms"), QString(), false, true, false, false, false,
                                                    QString());
            Feed(*T);
            ASSERT_EQ(S().PartCount(), 1);
            EXPECT_EQ(Text(S().NetTotalIP()), Text(Money(Rule.ProfitNet + Counsel.Net + Rule.CounselFeeNet)));
            EXPECT_EQ(Text(S().VatTotalIP()), Text(Money(Rule.ProfitVat + Counsel.Vat + Rule.CounselFeeVat)));
        }
        for (const bool Trial : {false, true}) {
            SCOPED_TRACE(Trial ? "N260B" : "N260A");
            std::unique_ptr<TBreakdownCommonTemplate> T;
            if (Trial)
                T = CreateExportingTemplate<TN260Bv2>(Q("N260B v2 - Trial"), Q("Court Forms"), QString(), false, true,
                                                      false, false, false, QString());
            else
                T = CreateExportingTemplate<TN260Av2>(Q("N260A v2 - Interim Application"), Q("Court Forms"),
                                                      QString(), false, true, false, false, false, QString());
            Feed(*T);
            EXPECT_EQ(Text(S().N260ABProfitClaimed()), Text(Money(Rule.ProfitNet)));
            EXPECT_EQ(Text(S().N260ABProfitClaimedVAT()), Text(Money(Rule.ProfitVat)));
            EXPECT_EQ(Text(S().N260ABCounselSummaryTotalCosts()),
                      Text(Money(Counsel.Net + Counsel.Vat + Rule.CounselFeeNet + Rule.CounselFeeVat)));
        }
    }
}

// A bill part the breakdown leaves out takes its shares with it: printed
// at the end of the bill, in the part the breakdown leaves out, the fees'
// lines stand in the last part it states and state the shares of the parts
// it states, as the rule claims them on those parts alone.
TEST_F(BreakdownClaim, APartLeftOutTakesItsSharesWithIt)
{
    for (const rule::TPlace Place : {rule::TPlace::EndOfBill, rule::TPlace::EachPart}) {
        const TCell C{Place, TLimitAt::Earlier, false, TVat::Two, false, rule::TCounselPlace::EndOfBill};
        const rule::TCase Case = CaseOf(C);
        rule::TCase Stated = Case;
        Stated.Parts.pop_back();
        Stated.Fees.pop_back();
        const rule::TBillFigures Rule = rule::BillFigures(Stated);
        const TCounselFees Counsel = CounselFeesOf(Stated);
        Build(C, Case);
        static_cast<TPart*>(Cur.Bill()->Parts()->ItemAt(2))->Options()->ExportSettings()->SetBreakdownExport(
            etNotExported);
        SCOPED_TRACE(PlaceName(Place));
        Feed<TBreakdownTableTemplate>("Breakdown of Costs IP");
        ASSERT_EQ(S().PartCount(), 2);
        EXPECT_EQ(Text(S().NetTotalIP()), Text(Money(Rule.ProfitNet + Counsel.Net + Rule.CounselFeeNet)));
        EXPECT_EQ(Text(S().VatTotalIP()), Text(Money(Rule.ProfitVat + Counsel.Vat + Rule.CounselFeeVat)));
    }
}

// The notice of commencement quotes the bill's total: the claim with
// counsel's fees and the solicitor's and counsel's success fees.
TEST_F(BreakdownClaim, TheNoticeOfCommencementQuotesTheClaim)
{
    for (const TCell& C : Grid) {
        const rule::TCase Case = CaseOf(C);
        const rule::TBillFigures Rule = rule::BillFigures(Case);
        const TCounselFees Counsel = CounselFeesOf(Case);
        Build(C, Case);
        SCOPED_TRACE(CellName(C));
        auto* Doc = dynamic_cast<TExportingBill*>(Cur.Bill()->CaseDetails()->ExportingBill());
        ASSERT_NE(Doc, nullptr);
        auto N252 = CreateExportingTemplate<TN252>(Q("N252 - Notice of commencement"), Q("Notices Of Commencement"),
                                                   QString(), false, true, false, false, false, QString());
        Doc->Clear();
        N252->SetTemplateVariables(Doc);
        Doc->SetSuccessFeeOnSAS(true);
        Doc->SetSuccessFeeOnCostsOfAssessment(false);
        Cur.Bill()->CommitExportParts(bekBill, Doc->SplitCLSIP());
        bool NotClaimed = false;
        Cur.Bill()->AddWorkToBill(NotClaimed, dtFiles);
        kr::test::TTestRTFSource Source;
        N252->ApplyFontSettings();
        N252->RTFExport(Doc);
        const QString Written = kr::test::RTFStructure(QString::fromLatin1(Source.Writer.RTFBytes())).Text;
        const Currency Total = Money(Rule.ProfitNet + Counsel.Net + Rule.CounselFeeNet + Rule.ProfitVat + Counsel.Vat
                                     + Rule.CounselFeeVat);
        const QString Quoted = Q("The Bill totals* \u00A3") + FormatMoneyPattern(Total, Q("txx.oo"), 0) + Q(".");
        EXPECT_TRUE(Written.contains(Quoted)) << Quoted.toStdString() << "\n" << Written.toStdString();
    }
}

} // namespace
