// A bill's success fees as the bill and the e-bill state them, over cells
// of the fee grid in which every two values of two dimensions meet: where
// the fee is printed, the parts' limits, a cap, the VAT, and parts stated
// as one part of the document with a fee each. Every figure is the claim
// the case's own numbers give (feeclaimcase.h); the bill's totals, its fee
// lines and the e-bill's totals are held to it.

#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/billmodel/tests/feeclaimcase.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace kr::test::feeclaims;

class SuccessFeeClaimOnTheBill : public ::testing::TestWithParam<TFeeCase>
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterBillClasses();
        RegisterBillModelClasses();
        Current->NewFile();
        Bill = Current->Bill();
        FillBill(*Bill, GetParam());
    }
    void TearDown() override { Current->SetMyFile(nullptr); }

    // The bill as the export run feeds and calculates it.
    TExportingBillSchedules* BillSchedules()
    {
        auto* Doc = dynamic_cast<TExportingBill*>(Bill->CaseDetails()->ExportingBill());
        Doc->Clear();
        Bill->CommitExportParts(bekBill, Doc->SplitCLSIP());
        bool NotClaimed = false;
        Bill->AddWorkToBill(NotClaimed, dtFiles);
        return Doc->Schedules();
    }
    TJBillSchedules* EBillSchedules()
    {
        auto* Doc = dynamic_cast<TJBill*>(Bill->CaseDetails()->JBill());
        Doc->Clear();
        Bill->CommitExportParts(bekJBill, false);
        bool NotClaimed = false;
        Bill->AddWorkToJBill(NotClaimed, dtFiles);
        return Doc->Schedules();
    }

    TTestKarvell App;
    TScriptedPrompt Prompt;
    TBill* Bill = nullptr;
};

TEST_P(SuccessFeeClaimOnTheBill, TotalsAndFeeLinesAreTheClaim)
{
    const TFeeCase& C = GetParam();
    const TExpected E = Expected(C);
    TExportingBillSchedules* S = BillSchedules();
    EXPECT_EQ(S->NetTotalIP(), E.Net);
    EXPECT_EQ(S->VatTotalIP(), E.Vat);
    EXPECT_EQ(S->GrandTotalIP(), E.Total());
    // The fee's lines in the order the bill prints them.
    std::vector<std::pair<Currency, Currency>> Lines;
    for (int i = 0; i < S->PartCount(); ++i)
        for (int l = 0; l < S->Part(i)->SuccessFees()->Count(); ++l)
            if (auto* Line = dynamic_cast<TExportingSuccessFee*>(S->Part(i)->SuccessFees()->GetItem(l)))
                Lines.push_back({Line->SFAmount(), Line->SFVat()});
    EXPECT_EQ(Lines, E.Lines);
}

// The e-bill states the claim's cut of a limited part: its lines' fee is
// the share the limit leaves, its costs what the limit leaves of them.
class SuccessFeeClaimOnTheEBill : public SuccessFeeClaimOnTheBill
{
};

TEST_P(SuccessFeeClaimOnTheEBill, TheFeeAndTotalAreTheClaim)
{
    const TFeeCase& C = GetParam();
    const TExpected E = Expected(C);
    TJBillSchedules* S = EBillSchedules();
    Currency Fee;
    for (int i = 0; i < S->PartCount(); ++i)
        for (int l = 0; l < S->Part(i)->Items()->Count(); ++l)
            if (auto* Line = dynamic_cast<TJBillSchItem*>(S->Part(i)->Items()->GetItem(l));
                Line && Line->WorkType() == ewtProfit)
                Fee += Line->SFOnBasePC();
    // The fees as the parts' limits leave them.
    const kr::rule::TCase R = RuleCase(C, PartLimits(C).Of);
    std::vector<kr::rule::TClaim> Claims;
    for (int F = 0; F < int(R.Fees.size()); ++F)
        Claims.push_back(kr::rule::SolicitorClaim(R, F));
    Currency Claimed;
    for (const kr::rule::TPartLimit& P : kr::rule::Limits(R, Claims))
        Claimed += Currency::FromRaw(P.LimitedWorkShare + P.LimitedCostsShare);
    EXPECT_EQ(Fee, Claimed);
    EXPECT_EQ(S->PhaseSummaryTotalProfit() + S->PhaseSummaryTotalSolSF(), E.Net);
    EXPECT_EQ(S->PhaseSummaryTotalVat(), E.Vat);
    EXPECT_EQ(S->TotalBill(), E.Total());
}

// Every two values of two dimensions meet in some cell.
const TFeeCase Cells[] = {
    {"EachPart_NoLimit_OneRate", sflEachPart, TLimitCell::None, TVatCell::One, false, false},
    {"LastPart_NoLimit_TwoRates_Capped", sflLastPart, TLimitCell::None, TVatCell::Two, true, false},
    {"EndOfBill_NoLimit_NoVatPart_Merged", sflEndOfBill, TLimitCell::None, TVatCell::NoVatPart, false, true},
    {"EachPart_NoLimit_OwnRate_Capped_Merged", sflEachPart, TLimitCell::None, TVatCell::OwnRate, true, true},
    {"LastPart_Earlier_OneRate_Merged", sflLastPart, TLimitCell::Earlier, TVatCell::One, false, true},
    {"EndOfBill_Earlier_TwoRates_Capped_Merged", sflEndOfBill, TLimitCell::Earlier, TVatCell::Two, true, true},
    {"EachPart_Earlier_NoVatPart", sflEachPart, TLimitCell::Earlier, TVatCell::NoVatPart, false, false},
    {"LastPart_Earlier_OwnRate_Capped", sflLastPart, TLimitCell::Earlier, TVatCell::OwnRate, true, false},
    {"EndOfBill_Last_OneRate_Capped", sflEndOfBill, TLimitCell::Last, TVatCell::One, true, false},
    {"EachPart_Last_TwoRates", sflEachPart, TLimitCell::Last, TVatCell::Two, false, false},
    {"LastPart_Last_NoVatPart_Capped_Merged", sflLastPart, TLimitCell::Last, TVatCell::NoVatPart, true, true},
    {"EndOfBill_Last_OwnRate_Merged", sflEndOfBill, TLimitCell::Last, TVatCell::OwnRate, false, true},
    {"EachPart_Every_OneRate_Capped_Merged", sflEachPart, TLimitCell::Every, TVatCell::One, true, true},
    {"LastPart_Every_TwoRates_Merged", sflLastPart, TLimitCell::Every, TVatCell::Two, false, true},
    {"EndOfBill_Every_NoVatPart_Capped", sflEndOfBill, TLimitCell::Every, TVatCell::NoVatPart, true, false},
    {"EachPart_Every_OwnRate", sflEachPart, TLimitCell::Every, TVatCell::OwnRate, false, false},
    {"LastPart_JustAbove_OneRate", sflLastPart, TLimitCell::JustAbove, TVatCell::One, false, false},
    {"EndOfBill_JustAbove_TwoRates_Capped", sflEndOfBill, TLimitCell::JustAbove, TVatCell::Two, true, false},
    {"EachPart_JustAbove_NoVatPart_Merged", sflEachPart, TLimitCell::JustAbove, TVatCell::NoVatPart, false, true},
    {"LastPart_JustAbove_OwnRate_Capped_Merged", sflLastPart, TLimitCell::JustAbove, TVatCell::OwnRate, true, true},
    {"EndOfBill_JustBelow_OneRate_Merged", sflEndOfBill, TLimitCell::JustBelow, TVatCell::One, false, true},
    {"EachPart_JustBelow_TwoRates_Capped_Merged", sflEachPart, TLimitCell::JustBelow, TVatCell::Two, true, true},
    {"LastPart_JustBelow_NoVatPart", sflLastPart, TLimitCell::JustBelow, TVatCell::NoVatPart, false, false},
    {"EndOfBill_JustBelow_OwnRate_Capped", sflEndOfBill, TLimitCell::JustBelow, TVatCell::OwnRate, true, false},
};

// The e-bill's own cells: every two values meet.
const TFeeCase EBillCells[] = {
    {"EachPart_NoLimit_OneRate", sflEachPart, TLimitCell::None, TVatCell::One, false, false},
    {"LastPart_NoLimit_TwoRates_Capped", sflLastPart, TLimitCell::None, TVatCell::Two, true, false},
    {"EndOfBill_NoLimit_NoVatPart", sflEndOfBill, TLimitCell::None, TVatCell::NoVatPart, false, false},
    {"EachPart_NoLimit_OwnRate_Capped_Merged", sflEachPart, TLimitCell::None, TVatCell::OwnRate, true, true},
    {"LastPart_NoLimit_OneRate_Merged", sflLastPart, TLimitCell::None, TVatCell::One, false, true},
    {"EndOfBill_NoLimit_OneRate_Capped_Merged", sflEndOfBill, TLimitCell::None, TVatCell::One, true, true},
    {"EachPart_Earlier_OneRate_Capped_Merged", sflEachPart, TLimitCell::Earlier, TVatCell::One, true, true},
    {"LastPart_Earlier_TwoRates", sflLastPart, TLimitCell::Earlier, TVatCell::Two, false, false},
    {"EndOfBill_Earlier_NoVatPart_Capped", sflEndOfBill, TLimitCell::Earlier, TVatCell::NoVatPart, true, false},
    {"LastPart_Last_OneRate_Merged", sflLastPart, TLimitCell::Last, TVatCell::One, false, true},
    {"EndOfBill_Last_TwoRates_Capped", sflEndOfBill, TLimitCell::Last, TVatCell::Two, true, false},
    {"EachPart_Last_NoVatPart", sflEachPart, TLimitCell::Last, TVatCell::NoVatPart, false, false},
    {"EndOfBill_Every_OneRate_Capped_Merged", sflEndOfBill, TLimitCell::Every, TVatCell::One, true, true},
    {"EachPart_Every_TwoRates", sflEachPart, TLimitCell::Every, TVatCell::Two, false, false},
    {"LastPart_Every_NoVatPart_Capped", sflLastPart, TLimitCell::Every, TVatCell::NoVatPart, true, false},
    {"EachPart_JustAbove_NoVatPart_Capped", sflEachPart, TLimitCell::JustAbove, TVatCell::NoVatPart, true, false},
    {"LastPart_JustAbove_OwnRate_Capped_Merged", sflLastPart, TLimitCell::JustAbove, TVatCell::OwnRate, true, true},
    {"EndOfBill_JustAbove_TwoRates", sflEndOfBill, TLimitCell::JustAbove, TVatCell::Two, false, false},
    {"EachPart_JustAbove_OneRate_Merged", sflEachPart, TLimitCell::JustAbove, TVatCell::One, false, true},
    {"EndOfBill_JustBelow_NoVatPart", sflEndOfBill, TLimitCell::JustBelow, TVatCell::NoVatPart, false, false},
    {"EachPart_JustBelow_OneRate_Capped_Merged", sflEachPart, TLimitCell::JustBelow, TVatCell::One, true, true},
    {"LastPart_JustBelow_TwoRates_Capped", sflLastPart, TLimitCell::JustBelow, TVatCell::Two, true, false},
    {"EndOfBill_JustBelow_OwnRate", sflEndOfBill, TLimitCell::JustBelow, TVatCell::OwnRate, false, false},
};

INSTANTIATE_TEST_SUITE_P(Grid, SuccessFeeClaimOnTheBill, ::testing::ValuesIn(Cells),
                         [](const auto& Info) { return std::string(Info.param.Name); });
INSTANTIATE_TEST_SUITE_P(Grid, SuccessFeeClaimOnTheEBill, ::testing::ValuesIn(EBillCells),
                         [](const auto& Info) { return std::string(Info.param.Name); });
// The e-bill states each bill part's own VAT rate and the claim's cut of
// a limited part, so it meets the bill's cells too: merged parts at
// different rates, a fee at its own rate under a limit that cuts.
INSTANTIATE_TEST_SUITE_P(BillGrid, SuccessFeeClaimOnTheEBill, ::testing::ValuesIn(Cells),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
