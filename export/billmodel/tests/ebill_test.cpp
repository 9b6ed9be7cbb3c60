// The electronic bill's model: part references, limitation, entry
// allocation, summaries, the success fees on summarily assessed costs, the
// budget table, the lines' columns and texts, the sort and the legal-team
// identifiers, checked on worked examples.

#include "core/bill/bill.h"
#include "core/framework/moneyhelpers.h"
#include "core/bill/billfeed.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/matter.h"
#include "core/model/krdate.h"
#include "core/model/category.h"
#include "core/model/modelclasses.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/limitation.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/enginetotals.h"
#include "core/calc/totals/calctotals.h"
#include "export/billmodel/tests/ebillcase.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/billmodel/jbillsort.h"
#include "export/model/exportingtotalsitem.h"
#include "tests/support/recordingui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

// Adds small builders to the shared case, so that a test can state parts, references and lines in
// a few calls. There are two ways in: AddPart makes parts of the bill from which CreatePartRefs
// derives the references, while AddRef and AddLine put references and lines in place by hand and
// skip the feed.
class EBill : public TEBillCase
{
protected:
    // JBillPart is the number the part is exported under. Parts given the same number are combined
    // into one reference, so AddPart with 1, 1 and 2 leads to two. The number is written straight
    // into the committed settings, so CreatePartRefs can be called without committing the bill
    // first.
    TPart* AddPart(const QString& Description, int32_t JBillPart)
    {
        auto* Pt = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
        Pt->SetDescription(Description);
        Pt->Options()->ExportSettings()->Committed().JBillActualExportPart = JBillPart;
        return Pt;
    }

    // Sets a limit on the part's inter partes costs. Amount is read according to Type: "50" is
    // fifty per cent under ltPercentage and fifty pounds under ltMaximum.
    static void Limit(TPart* Pt, const char* Amount, TLimitationType Type)
    {
        Pt->IPLimitation()->SetLimitType(Type);
        Pt->IPLimitation()->SetAmount(Money(Amount));
        Pt->IPLimitation()->SetLimitBill(lbAll);
    }

    // A part reference of the schedules by hand.
    TJBillPart* AddRef(int32_t No)
    {
        // The list owns the reference. Its number and its position are separate things: a
        // reference numbered 2 that is added second is found at index 1, which is what PartRefID
        // reports.
        auto* Ref = S->PartRefs()->Append(std::make_unique<TJBillPart>(S));
        Ref->SetIsPartRef(true);
        Ref->SetPartNo(No);
        return Ref;
    }

    // A profit line of part No with the given lump sum as its profit costs.
    TJBillSchItem* AddLine(int32_t No, const char* LumpSum, int64_t EntryNo = 0)
    {
        // The part number ties the line to its reference when the schedules are calculated; no
        // check is made here that such a reference exists, and one test relies on that. The line
        // is calculated once at the end, so a test that changes it afterwards has to calculate it
        // again, either alone or through the schedules.
        TJBillSchItem* Line = NewLine(ewtProfit);
        Line->AddATEPartNo(No);
        Line->SetLumpSum(Money(LumpSum));
        Line->SetEntryNo(EntryNo);
        Line->Calculate();
        return Line;
    }
};

// ---- Part references ---------------------------------------------------------

TEST_F(EBill, PartsExportedAsOneOneAndTwoGiveTwoReferences)
{
    // The second part starts and ends before the first one does, so the start date expected of the
    // reference cannot come from simply keeping the first part's dates.
    TPart* A = AddPart(QStringLiteral("First"), 1);
    TPart* B = AddPart(QStringLiteral("Second"), 1);
    AddPart(QStringLiteral("Third"), 2);
    A->Options()->StartDate()->SetDateStr(QStringLiteral("01/02/2020"));
    A->Options()->EndDate()->SetDateStr(QStringLiteral("30/06/2020"));
    B->Options()->StartDate()->SetDateStr(QStringLiteral("01/01/2020"));
    B->Options()->EndDate()->SetDateStr(QStringLiteral("31/03/2020"));

    ASSERT_TRUE(S->CreatePartRefs(Bill.get()));
    ASSERT_EQ(S->PartRefs()->Count(), 2);
    const TJBillPart* First = S->PartRef(0);
    EXPECT_EQ(First->Description(), QStringLiteral("First plus Second"));
    EXPECT_EQ(First->StartDate()->DateStr(), B->Options()->StartDate()->DateStr());
    // The reference keeps the earlier of the two end dates.
    EXPECT_EQ(First->EndDate()->DateStr(), B->Options()->EndDate()->DateStr());
    EXPECT_EQ(S->PartRef(1)->Description(), QStringLiteral("Third"));
    EXPECT_TRUE(Prompt.Questions.isEmpty());
}

// Two limits to be combined in one reference, and what should come of it. An empty AmountB means
// that there is no second part at all, and TypeB is then ignored.
struct TCombineCase
{
    const char* Name;
    const char* AmountA;
    TLimitationType TypeA;
    const char* AmountB;
    TLimitationType TypeB;
    bool COP;
    const char* Limitation; // of the reference
    const char* Warning;    // a clause the question holds; empty: no question
};

// A fixture that also takes a parameter inherits from WithParamInterface beside its own base. The
// other parameterised fixtures here are made the same way.
class PartReferenceLimitations : public EBill, public ::testing::WithParamInterface<TCombineCase>
{
};

TEST_P(PartReferenceLimitations, CombineOrWarn)
{
    const TCombineCase& C = GetParam();
    // The kind of bill is set before the references are made, because it decides which limits can
    // be stated and so whether a question is asked.
    Doc->SetJBillType(C.COP ? jbtCOP : jbtIP);
    Limit(AddPart(QStringLiteral("A"), 1), C.AmountA, C.TypeA);
    if (C.AmountB[0] != 0)
        Limit(AddPart(QStringLiteral("B"), 1), C.AmountB, C.TypeB);
    // The Yes is scripted for each case, though just the case with a warning uses it up. With a
    // No, CreatePartRefs would refuse and the next assertion would fail.
    Prompt.Script({TPromptAnswer::Yes});
    ASSERT_TRUE(S->CreatePartRefs(Bill.get()));
    ASSERT_EQ(S->PartRefs()->Count(), 1);
    EXPECT_EQ(S->PartRef(0)->Limitation(), Money(C.Limitation));
    if (C.Warning[0] == 0) {
        EXPECT_TRUE(Prompt.Questions.isEmpty());
        return;
    }
    ASSERT_EQ(Prompt.Questions.size(), 1);
    EXPECT_TRUE(Prompt.Questions[0].startsWith(QStringLiteral("The program has detected that ")));
    EXPECT_TRUE(Prompt.Questions[0].contains(QLatin1String(C.Warning))) << Prompt.Questions[0].toStdString();
    EXPECT_TRUE(Prompt.Questions[0].endsWith(QStringLiteral(
        ". The electronic bill will not calculate correctly with these settings. Do you want to proceed?")));
}

// Two maxima add up, 1000 and 500 to 1500. Equal percentages stay what they are, 50 and not 100.
// Where the two differ in percentage or in type, the reference carries the first part's figure, 50
// or 1000. A percentage in a Court of Protection bill leaves a limitation of 0 and raises the
// question.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartReferenceLimitations,
    ::testing::Values(
        TCombineCase{"MaximaAdd", "1000", ltMaximum, "500", ltMaximum, false, "1500", ""},
        TCombineCase{"SamePercentages", "50", ltPercentage, "50", ltPercentage, false, "50", ""},
        // Each bill part keeps its own limit (the claim's): the e-bill states
        // them, so nothing is asked.
        TCombineCase{"DifferentPercentages", "50", ltPercentage, "40", ltPercentage, false, "50", ""},
        TCombineCase{"MixedTypes", "1000", ltMaximum, "500", ltMinimum, false, "1000", ""},
        TCombineCase{"PercentageInCourtOfProtection", "50", ltPercentage, "", ltMaximum, true, "0",
                     "you are exporting a part with a limitation type that is not supported by this type of bill"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Bill parts at different VAT rates and with different fees combined into
// one part: its lines state each bill part's rate and fee, so nothing is
// asked as the parts are made; the question's clauses (asked by a bill
// that cannot state them) keep their short form when both apply.
TEST_F(EBill, VatAndSuccessFeeDifferencesAskNothingAndTheQuestionKeepsItsShortClause)
{
    auto* Fee = static_cast<TSuccessFee*>(Bill->SuccessFees()->Add(nullptr, -1));
    Fee->SetPercentage(Money("25"));
    TPart* A = AddPart(QStringLiteral("A"), 1);
    TPart* B = AddPart(QStringLiteral("B"), 1);
    A->VAT()->SetAmount(Money("20"));
    B->VAT()->SetAmount(Money("17.5"));
    // A new success fee applies to every part; only B keeps it.
    A->SetSuccessFeeAssignment(-1);
    // An assignment is an index into the bill's success fees, so 0 is the first one, and -1 stands
    // for no fee.
    B->SetSuccessFeeAssignment(0);
    EXPECT_TRUE(S->CreatePartRefs(Bill.get()));
    EXPECT_TRUE(Prompt.Questions.isEmpty());
    // The flags are set by hand and passed to a static function, since the parts above no longer
    // lead to the question. The wording can therefore be checked without a bill that triggers it.
    TJBillSchedules::TCombined Both;
    Both.Vat = Both.SF = true;
    EXPECT_TRUE(TJBillSchedules::CombineQuestion(Both).contains(
        QStringLiteral("you are combining parts with different VAT settings and different success fee settings.")));
    // With the success fee alone the clause is worded differently, and the extra text lands after
    // "settings" and before the full stop.
    Both.Vat = false;
    EXPECT_EQ(TJBillSchedules::CombineQuestion(Both, QStringLiteral(" (figures)")),
              QStringLiteral("The program has detected that you are combing parts with different success fee "
                             "settings (figures). The electronic bill will not calculate correctly with these "
                             "settings. Do you want to proceed?"));
}

// ---- Limitation and allocation --------------------------------------------------

TEST_F(EBill, EntriesSharedByThreeLinesAreAllocatedInThirds)
{
    AddRef(1);
    // Lines that have the same entry number share that entry. Three lines on entry 7 get 33.3333
    // each, since 100 / 3 is kept to four decimals; the shares then make 99.9999, and the fourth
    // line, alone on entry 8, keeps 100.
    TJBillSchItem* Lines[] = {AddLine(1, "100", 7), AddLine(1, "100", 7), AddLine(1, "100", 7)};
    TJBillSchItem* Alone = AddLine(1, "100", 8);
    S->Calculate(false, dtFiles);
    for (TJBillSchItem* L : Lines) {
        EXPECT_EQ(L->EntryAllocPercentage(), Money("33.3333"));
        EXPECT_EQ(L->EntryAllocPercentageStr(), QStringLiteral("33.3333"));
    }
    EXPECT_EQ(Alone->EntryAllocPercentage(), Money("100"));
    // The allocation shows only where it is not the whole entry.
    EXPECT_EQ(Lines[0]->DescriptionAlloc(), QStringLiteral("(33.3333%)"));
    EXPECT_EQ(Alone->DescriptionAlloc(), QString());
}

// A line of a shared entry is its share already: the percentage the
// template shows takes nothing more off it.
TEST_F(EBill, AnAllocatedLineKeepsItsOwnCosts)
{
    AddRef(1);
    TJBillSchItem* Line = AddLine(1, "400");
    // If the percentage were applied, a quarter of 400 would leave 100. The line has to state 400
    // whether or not the document shows the percentage calculation.
    Line->SetEntryAllocPercentage(Money("25"));
    for (const bool Shown : {false, true}) {
        Doc->SetWantAllocPercentCalc(Shown);
        Line->Calculate();
        EXPECT_EQ(Line->BasePC(), Money("400")) << Shown;
    }
}

// ---- Line columns -----------------------------------------------------------------

TEST_F(EBill, TheLineColumnsOfProfitAndCounsel)
{
    AddRef(1);
    TJBillSchItem* Line = AddLine(1, "1000");
    Line->SetVATRate(Money("20"));
    Line->SetSFPercent(Money("25"));
    Line->SetCounsel(Money("400"));
    // AddLine has already calculated the line, but before the rates and counsel's fee were set, so
    // it has to be done again. Profit: 1000, VAT 200, fee 250, VAT on the fee 50, together 1500.
    // Counsel: 400, VAT 80, fee 100, VAT on that 20, together 600. Across both, VAT is 200 + 50 +
    // 80 + 20 = 350 and the total 2100.
    Line->Calculate();
    EXPECT_EQ(Line->VatOnBasePC(), Money("200"));
    EXPECT_EQ(Line->SFOnBasePC(), Money("250"));
    EXPECT_EQ(Line->VatOnSFOnBasePC(), Money("50"));
    EXPECT_EQ(Line->TotalProfitCosts(), Money("1500"));
    EXPECT_EQ(Line->CounselSF(), Money("100"));
    EXPECT_EQ(Line->VatOnCounselSF(), Money("20"));
    EXPECT_EQ(Line->TotalCounselFees(), Money("600"));
    EXPECT_EQ(Line->TotalPC(), Money("1250"));
    EXPECT_EQ(Line->TotalVAT(), Money("350"));
    EXPECT_EQ(Line->TotalCosts(), Money("2100"));
    EXPECT_EQ(Line->TotalCostsStr(), QStringLiteral("2100"));
    EXPECT_EQ(Line->FundingPercentAllowedStr(), QStringLiteral("100.00"));
    // No success fee on a line that claims none.
    Line->SetNoSF(true);
    // The 25 per cent is still set on the line; the flag outweighs it, but not before the line is
    // calculated again.
    Line->Calculate();
    EXPECT_EQ(Line->SFOnBasePC(), Currency());
}

// A Court of Protection line states its money to the penny, as its
// workbook's table works each line out, and claims no success fee: the
// time at the rate 29.1667 and its VAT 5.8333 claim 29.17 and 5.83.
TEST_F(EBill, ACourtOfProtectionLineClaimsToThePennyAndNoSuccessFee)
{
    Doc->SetJBillType(jbtCOP);
    AddRef(1);
    // A lump sum of 0 leaves the time at the rate to supply the costs: 7 minutes at 250 an hour.
    TJBillSchItem* Line = AddLine(1, "0");
    Line->SetTime(7);
    Line->SetRate(Money("250"));
    Line->SetVATRate(Money("20"));
    Line->SetSFPercent(Money("25"));
    Line->SetCounsel(Money("400"));
    Line->Calculate();
    EXPECT_EQ(Line->PC(), Money("29.17"));
    EXPECT_EQ(Line->VatOnBasePC(), Money("5.83"));
    EXPECT_EQ(Line->SFOnBasePC(), Currency());
    EXPECT_EQ(Line->VatOnSFOnBasePC(), Currency());
    EXPECT_EQ(Line->CounselSF(), Currency());
    EXPECT_EQ(Line->VatOnCounselSF(), Currency());
    // 29.17 and 5.83 make 35.00, and counsel's 400.00 with 80.00 of VAT bring it to 515.00. The 25
    // per cent set on the line adds nothing.
    EXPECT_EQ(Line->TotalCosts(), Money("515.00"));
}

// One line and the RTF text it should show. Count is the number of items on the line, and Grouped
// says whether it stands for several routine items put together.
struct TTextCase
{
    const char* Name;
    TRateClass RC;
    int32_t Count;
    bool Grouped;
    const char* Description;
    const char* Expected;
};

class LineDescriptions : public EBill, public ::testing::WithParamInterface<TTextCase>
{
};

TEST_P(LineDescriptions, CountedOrEscaped)
{
    const TTextCase& C = GetParam();
    AddRef(1);
    TJBillSchItem* Line = AddLine(1, "10");
    Line->SetRateClass(C.RC);
    Line->SetItemCount(C.Count);
    Line->SetGroupedRoutines(C.Grouped);
    Line->SetDescription(QString::fromUtf8(C.Description));
    EXPECT_EQ(Line->DescriptionRTF(), QString::fromUtf8(C.Expected));
}

// A grouped line is worded from its count and rate class, with the singular for one item. An
// ungrouped line is worded the same way if its text is a routine label such as "standard letters
// in"; any other text is kept, even with a count of 2. Text from the data is escaped exactly once,
// so its braces become \'7b and \'7d and nothing is escaped a second time.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineDescriptions,
    ::testing::Values(TTextCase{"FiveCalls", rcTC, 5, true, "", "5 Telephone Calls"},
                      TTextCase{"OneCall", rcTC, 1, true, "", "1 Telephone Call"},
                      TTextCase{"ByRoutineLabel", rcLI, 4, false, "standard letters in", "4 Letters In"},
                      TTextCase{"UngroupedKeepsItsText", rcLO, 2, false, "To the court", "To the court"},
                      TTextCase{"DataTextIsEscapedOnce", rcPreparation, 0, false, "A {b} \\c",
                                "A \\'7bb\\'7d \\'5cc"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(EBill, LargeEntryNumbersAndTheEstimatedMarker)
{
    AddRef(1);
    // The boundary lies between fifteen and sixteen digits: fifteen nines are not yet large, and
    // the next number, a one with fifteen noughts, is.
    TJBillSchItem* Line = AddLine(1, "10", 999999999999999LL);
    EXPECT_FALSE(Line->HasLargeEntryNo());
    Line->SetEntryNo(1000000000000000LL);
    EXPECT_TRUE(Line->HasLargeEntryNo());
    Line->SetEstimated(true);
    EXPECT_EQ(Line->EstimatedStr(), QStringLiteral("E"));
    Doc->SetDontExportEstimatedMarker(true);
    EXPECT_EQ(Line->EstimatedStr(), QString());
}

// ---- Summaries ------------------------------------------------------------------------

TEST_F(EBill, PhaseSummaryOfTwoLinesOfOneGrade)
{
    AddRef(1);
    // 60 and 65 minutes at 120 an hour are 120.00 and 130.00. The two lines agree in phase, task,
    // activity and grade, so they fall into one row of 125 minutes, or 2.0833 hours, and 250.00.
    for (int32_t Minutes : {60, 65}) {
        TJBillSchItem* Line = AddLine(1, "0");
        Line->SetLumpSum(Currency());
        Line->SetTime(Minutes);
        Line->SetRate(Money("120"));
        Line->SetPhaseCode(QStringLiteral("P1"));
        Line->SetTaskCode(QStringLiteral("T1"));
        Line->SetActivityCode(QStringLiteral("A1"));
        Line->SetCategoryName(QStringLiteral("Grade A"));
    }
    // Time and rate were set after AddLine had calculated the lines, and the lines are not
    // recalculated one by one; the schedules' own calculation brings them up to date before it
    // sums them.
    S->Calculate(false, dtFiles);
    ASSERT_EQ(S->PhaseSummary()->Count(), 1);
    EXPECT_EQ(S->MainSummaryCount(), 1);
    EXPECT_EQ(S->TotalStr(QStringLiteral("PhaseSummaryTotalTimeStr")), QStringLiteral("125"));
    EXPECT_EQ(S->PhaseSummaryTotalTimeFractionalHours(), Money("2.0833"));
    EXPECT_EQ(S->TotalStr(QStringLiteral("PhaseSummaryTotalTimeFractionalHoursStr")), QStringLiteral("2.0833"));
    EXPECT_EQ(S->PhaseSummaryTotalProfit(), Money("250"));
    EXPECT_EQ(S->PartRefTotalProfit(), Money("250"));
    // Rows are nested: the phase's item holds its own list, whose first item is the level below.
    // The casts rely on both levels being of the same item type.
    auto* Level2 = static_cast<TJBillSummaryItem*>(
        static_cast<TJBillSummaryItem*>(S->PhaseSummary()->GetItem(0))->Items()->GetItem(0));
    EXPECT_FALSE(Level2->WantSummary());
    // All texts of a zero total are empty.
    EXPECT_EQ(S->TotalStr(QStringLiteral("SACTotalSFStr")), QString());
}

// Lines of a minute at 250.00 an hour are 4.1667 each: three phases of one
// line each would print 4.17 three times under a total of 12.50. The rows
// are whole pence, the penny left going into one of them, so that every
// printed row adds up to the total, which stays the lines' sum.
TEST_F(EBill, PhaseSummaryRowsAddUpToTheirGrandTotal)
{
    TJBillPart* Ref = AddRef(1);
    // The fee is set on the reference here and on each line below. Half of 4.1667 is 2.0833, so
    // three rows of 2.08 also fall a penny short of 6.25 and need the same treatment as the profit
    // costs.
    Ref->SetSF(Money("50"));
    for (const char* Phase : {"P1", "P2", "P3"}) {
        TJBillSchItem* Line = AddLine(1, "0");
        Line->SetLumpSum(Currency());
        Line->SetTime(1);
        Line->SetRate(Money("250"));
        Line->SetSFPercent(Money("50"));
        Line->SetPhaseCode(QString::fromLatin1(Phase));
        Line->SetTaskCode(QStringLiteral("T1"));
        Line->SetActivityCode(QStringLiteral("A1"));
        Line->SetCategoryName(QStringLiteral("Grade A"));
    }
    S->Calculate(false, dtFiles);
    ASSERT_EQ(S->PhaseSummary()->Count(), 3);
    EXPECT_EQ(S->PhaseSummaryTotalProfit(), Money("12.50"));
    Currency Profit, SolSF;
    for (int I = 0; I < S->PhaseSummary()->Count(); ++I) {
        const auto* Row = static_cast<TJBillSummaryItem*>(S->PhaseSummary()->GetItem(I));
        // A figure that equals its own rounding has nothing below the penny. For the profit costs
        // that means two rows of 4.17 and one of 4.16, which make 12.50.
        EXPECT_EQ(Row->PhaseSummaryProfit(), RoundMoney(Row->PhaseSummaryProfit())) << "whole pence";
        EXPECT_EQ(Row->PhaseSummarySolSF(), RoundMoney(Row->PhaseSummarySolSF())) << "whole pence";
        Profit += Row->PhaseSummaryProfit();
        SolSF += Row->PhaseSummarySolSF();
    }
    EXPECT_EQ(Profit, S->PhaseSummaryTotalProfit());
    EXPECT_EQ(SolSF, S->PhaseSummaryTotalSolSF());
    EXPECT_EQ(S->PhaseSummaryTotalSolSF(), Money("6.25"));
}

TEST_F(EBill, ALineWithoutItsPartReferenceIsReportedAndSkipped)
{
    AddRef(1);
    // The line names part 2 while the one reference is part 1. It must produce the message and
    // leave the totals at zero, and not be added to the reference that happens to be there.
    AddLine(2, "100");
    S->Calculate(false, dtFiles);
    EXPECT_TRUE(Prompt.Messages.contains(QStringLiteral("No part found for item in PartRefs [AddToPartSummary]")));
    EXPECT_EQ(S->PartRefTotalProfit(), Currency());
}

TEST_F(EBill, SuccessFeesOnSummarilyAssessedCosts)
{
    TJBillPart* Ref = AddRef(1);
    Ref->SetSF(Money("25"));
    Ref->SetVatRate(Money("20"));
    TJBillLTMItem Counsel;
    Counsel.SetCounselSF(Money("50"));
    // The row gets the reference and the legal-team member as pointers and takes the percentages
    // from them: 25 per cent of 1000 is 250, with VAT of 50; 50 per cent of 400 is 200, with VAT
    // of 40. Together that makes 540.
    auto* Row = S->SAC()->Append(std::make_unique<TJBillSACItem>(S, 1, S->SAC(), dtProcSteps, Ref, &Counsel));
    Row->SetLumpSum(Money("1000"));
    Row->SetCounsel(Money("400"));
    EXPECT_EQ(Row->SolicitorSFAmount(), Money("250"));
    EXPECT_EQ(Row->VatOnSolicitorSF(), Money("50"));
    EXPECT_EQ(Row->CounselSFAmount(), Money("200"));
    EXPECT_EQ(Row->VatOnCounselSF(), Money("40"));
    EXPECT_EQ(Row->TotalSF(), Money("540"));
    EXPECT_EQ(Row->SolicitorSFPercentageStr(), QStringLiteral("25%"));
    S->Calculate(true, dtFiles);
    EXPECT_EQ(S->SACTotalSF(), Money("540"));
    EXPECT_EQ(S->TotalStr(QStringLiteral("SACTotalSFStr")), QStringLiteral("540.00"));
    // The bill's total adds them to the part references' grand total.
    EXPECT_EQ(S->PartRefTotalBill(), S->PartRefGrandTotal() + Money("540"));

    // Without a part reference there is no solicitor's success fee.
    TJBillSACItem Orphan(S, 2, nullptr, dtProcSteps, nullptr, nullptr);
    // The figure is set but the row has neither a reference nor counsel, so there is no percentage
    // to apply: the amount is zero and the percentage text is empty, not "0%".
    Orphan.SetLumpSum(Money("1000"));
    EXPECT_EQ(Orphan.SolicitorSFAmount(), Currency());
    EXPECT_EQ(Orphan.SolicitorSFPercentageStr(), QString());
}

TEST_F(EBill, SuccessFeeDisbursementsGoToTheirPartReference)
{
    auto* Fee = static_cast<TSuccessFee*>(Bill->SuccessFees()->Add(nullptr, -1));
    auto* Premium = static_cast<TDisbursement*>(Fee->Disbursements()->Add(nullptr, -1));
    Premium->SetDescription(QStringLiteral("ATE premium"));
    Premium->SetAmount(Money("750"));
    Premium->SetRecoverability(0);
    // A success fee that no part claims leaves its disbursements out.
    AddPart(QStringLiteral("Claimed"), 1)->SetSuccessFeeAssignment(0);
    AddRef(1);
    AddRef(2)->SetVatRate(Money("20"));
    // The result is dropped: the call is made for its effect, ahead of the disbursements that are
    // to be placed in the export part.
    ExportPart();
    S->SetTarnwickTotals(true);
    // The references were made by hand and carry no success fee, so a fee located at each part
    // finds no place for its premium. Located at the end of the bill, the same fee puts it on the
    // second of the two references.
    Fee->SetLocation(sflEachPart);
    S->AddSuccessFeeDisbs(Fee);
    EXPECT_EQ(ExportPart()->Items()->Count(), 0) << "no reference carries this success fee";
    EXPECT_EQ(ExportPart()->TarnwickDisbs()->Count(), 0);
    Fee->SetLocation(sflEndOfBill);
    S->AddSuccessFeeDisbs(Fee);
    ASSERT_EQ(ExportPart()->Items()->Count(), 1);
    // The totals processor gets the premium as an after-the-event record.
    ASSERT_EQ(ExportPart()->TarnwickDisbs()->Count(), 1);
    auto* Record = static_cast<TExportingTotalsDisbItem*>(ExportPart()->TarnwickDisbs()->GetItem(0));
    EXPECT_EQ(Record->Detail(), QStringLiteral("ATE premium"));
    EXPECT_EQ(Record->Amount(), Money("750"));
    EXPECT_EQ(Record->TarnwickDisb(), cdtATE);
    auto* Line = static_cast<TJBillSchItem*>(ExportPart()->Items()->GetItem(0));
    // The part's number and the reference's index are both checked, and differ by one: part 2 is
    // at index 1.
    EXPECT_EQ(Line->PartNo(), 2);
    EXPECT_EQ(Line->PartRefID(), 1);
    EXPECT_EQ(Line->ATEPremium(), Money("750"));
    EXPECT_EQ(Line->WorkType(), ewtDisb);
    EXPECT_EQ(Line->BudgetType(), btNonBudgeted);
    S->Calculate(false, dtFiles);
    EXPECT_EQ(S->PartRef(1)->ATEIPremium(), Money("750"));
    EXPECT_EQ(S->PartRefATEIPremium(), Money("750"));
}

TEST_F(EBill, BudgetDepartureByCalculationMode)
{
    // The total is 200 + 800 before the budget and 4500 after it, or 5500. The departure depends
    // on the bill's mode: against a budget of 5000 the later costs alone are 500 under, and all
    // costs are 500 over. The mode is read when the departure is asked for, so nothing is
    // recalculated between the two.
    TJBillBudgetPhase Phase(S, 1, nullptr, dtCostsBudgetPhases);
    Phase.SetPreBudgetDisbs(Money("200"));
    Phase.SetPreBudgetProfit(Money("800"));
    Phase.SetBudgetAmount(Money("5000"));
    Phase.SetPostBudget(Money("4500"));
    EXPECT_EQ(Phase.Total(), Money("5500"));
    Bill->SetBudgetCalcMode(bcmBudget);
    EXPECT_EQ(Phase.Departure(), Money("-500"));
    Bill->SetBudgetCalcMode(bcmAllCosts);
    EXPECT_EQ(Phase.Departure(), Money("500"));
    TJBillBudgetPhase Empty(S, 2, nullptr, dtCostsBudgetPhases);
    // A budget that was never set shows as an empty text, whereas a departure of zero is written
    // out as 0.00.
    EXPECT_EQ(Empty.BudgetAmountStr(), QString());
    EXPECT_EQ(Empty.DepartureStr(), QStringLiteral("0.00"));
}

// A Court of Protection bill rounds each line to the penny, counsel's
// attendances too: counsel's time at 400.00 an hour leaves each fee a third
// of a penny over, whose VAT at 20% rounded row by row would lose pence.
// Each part's rows of VAT add up to the VAT on the part's fees rounded
// once, the largest row carrying what the others' rounding leaves.
TEST_F(EBill, ACourtOfProtectionPartsCounselRowsAddUpToTheirVatRoundedOnce)
{
    Doc->SetJBillType(jbtCOP);
    const double Rate = 400, VatRate = 20;
    // Part 1 has 95 minutes of counsel, whose VAT rounded once is 126.67. Its rows rounded one by
    // one are 9.33, 17.33, 25.33, 33.33 and 41.33, or 126.65, so the row of 31 minutes must state
    // 41.35. In part 2 the rows give 26.66 against 26.67, and the row of 13 minutes carries the
    // penny.
    const std::map<int32_t, std::vector<int>> Minutes = {{1, {7, 13, 19, 25, 31}}, {2, {7, 13}}};
    std::map<int32_t, std::vector<TJBillSchItem*>> Rows;
    for (const auto& [No, Times] : Minutes) {
        AddRef(No)->SetVatRate(Money("20"));
        for (int M : Times) {
            TJBillSchItem* Line = NewLine(ewtCounselDisb);
            Line->AddATEPartNo(No);
            Line->SetVATRate(Currency::FromDouble(VatRate));
            // Money is held in ten-thousandths, hence the factor: 7 minutes at 400 an hour are
            // 46.6667, held as 466667.
            Line->SetCounsel(Currency::FromRaw(std::llround(Rate * M / 60 * 10000)));
            Rows[No].push_back(Line);
        }
    }
    // The schedules are calculated twice because the second run must start again from the lines'
    // own VAT. A correction added on top of the first one would fail here.
    for (int Pass = 0; Pass < 2; ++Pass) {
        S->Calculate(false, dtFiles);
        SCOPED_TRACE(Pass);
        for (const auto& [No, Times] : Minutes) {
            SCOPED_TRACE(No);
            int Total = 0, Largest = 0;
            for (int M : Times) {
                Total += M;
                Largest = std::max(Largest, M);
            }
            // The expected VAT in pence, worked out from the minutes in floating point and rounded
            // once, independently of the money type under test.
            const auto Pence = [&](int M) { return std::llround(Rate * M / 60 * VatRate / 100 * 100); };
            Currency Sum;
            for (size_t I = 0; I < Times.size(); ++I) {
                const Currency Vat = Rows[No][I]->VatOnBaseCounselFees();
                Sum += Vat;
                // The minutes within a part all differ, so the largest row is known by its time.
                // It is left out of this check, and its figure is held by the sum below.
                if (Times[I] != Largest)
                    EXPECT_EQ(Vat, Currency::FromPence(Pence(Times[I])));
            }
            EXPECT_EQ(Sum, Currency::FromPence(Pence(Total)));
        }
    }
}

// ---- Work fed into the lines ---------------------------------------------------------

class EBillFeed : public EBill
{
protected:
    // Builds one small bill through which work can be fed. The base comes first because it creates
    // the bill. The grade is added before the fee earner that refers to it by index 0, and the
    // party before the part, whose list of party work is then expected to have an entry.
    void SetUp() override
    {
        EBill::SetUp();
        auto* Category = static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1));
        Category->SetDescription(QStringLiteral("Grade A"));
        Category->SetDescription2(QStringLiteral("A"));
        auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Jane Smith"));
        FE->SetCategoryIndex(0);
        auto* Party = static_cast<TParty*>(Bill->Parties()->Add(nullptr, -1));
        Party->SetDescription(QStringLiteral("Claimant"));
        Pt = AddPart(QStringLiteral("Part one"), 1);
        // Each set of rates gets the same figures, so a test need not know which one applies to an
        // attendance. Preparation at 240 an hour is 4.00 a minute, which keeps the expected sums
        // in whole pounds.
        for (int R = 0; R < Pt->Rates()->Count(); ++R)
        {
            auto* Rates = static_cast<TRates*>(Pt->Rates()->ItemAt(R));
            Rates->Preparation()->SetAmount(Money("240"));
            Rates->LI()->SetAmount(Money("12"));
            Rates->TC()->SetAmount(Money("24"));
        }
        ASSERT_GT(Pt->PartyWork()->Count(), 0);
        Work = static_cast<TPartyWork*>(Pt->PartyWork()->ItemAt(0));
        // The references are made here for tests that call AddWork or AddProc directly. Tests that
        // run AddWorkToJBill clear them first, because that call makes its own.
        ASSERT_TRUE(S->CreatePartRefs(Bill.get()));
    }

    // Time is the number of minutes for an ordinary attendance, but the number of items in the
    // standard lists: 1 there is one call, and 4 is four letters.
    TAttendance* AddAttendance(TAttendanceList* List, int32_t Time, TRateClass RC)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetRateClass(RC);
        A->SetTime(Time);
        A->SetWorkAssignmentIndex(0);
        A->SetEntryNo(44);
        return A;
    }

    // Collects the lines of the first export part in their present order. Without an export part
    // the result is empty, which is how a feed that was stopped shows itself. The pointers are
    // borrowed from the part's list.
    std::vector<TJBillSchItem*> Lines() const
    {
        std::vector<TJBillSchItem*> Result;
        for (int I = 0; S->FirstExportPart() && I < S->FirstExportPart()->Items()->Count(); ++I)
            Result.push_back(static_cast<TJBillSchItem*>(S->FirstExportPart()->Items()->GetItem(I)));
        return Result;
    }

    TPart* Pt = nullptr;
    TPartyWork* Work = nullptr;
};

TEST_F(EBillFeed, FiveStandardCallsBecomeOneLineOfThirtyMinutes)
{
    Doc->SetGroupStandardItems(true);
    // Each call counts six minutes, so five make thirty. All five have entry number 44, yet the
    // combined line has 0, because it stands for no single entry.
    for (int I = 0; I < 5; ++I)
        AddAttendance(Work->StandardTelephoneCalls(), 1, rcTC);
    S->AddWork(Work->StandardTelephoneCalls());
    S->Calculate(false, dtFiles);
    const std::vector<TJBillSchItem*> L = Lines();
    ASSERT_EQ(L.size(), 1u);
    EXPECT_EQ(L[0]->ItemCount(), 5);
    EXPECT_EQ(L[0]->Time(), 30);
    EXPECT_EQ(L[0]->EntryNo(), 0);
    EXPECT_EQ(L[0]->DescriptionRTF(), QStringLiteral("5 Telephone Calls"));
    EXPECT_EQ(L[0]->CommunicationMethod(), QStringLiteral("Telephone Call"));
    EXPECT_EQ(L[0]->PartyName(), QStringLiteral("Claimant"));
    EXPECT_EQ(L[0]->PartID(), QStringLiteral("Part 1"));
    ASSERT_EQ(S->LTM()->Count(), 1);
    // The line refers to its fee earner by the identifier of the legal-team member, which the feed
    // itself added while taking in the work.
    EXPECT_EQ(L[0]->FeeEarner(), static_cast<TJBillLTMItem*>(S->LTM()->GetItem(0))->ID());
    EXPECT_EQ(static_cast<TJBillLTMItem*>(S->LTM()->GetItem(0))->Name(), QStringLiteral("Jane Smith"));
}

TEST_F(EBillFeed, UngroupedCallsAreALineEachAndLettersInCountThreeMinutes)
{
    for (int I = 0; I < 2; ++I)
        AddAttendance(Work->StandardTelephoneCalls(), 1, rcTC);
    // Grouping is off, so the two calls stay two lines of six minutes and keep entry 44. The 4
    // makes one attendance of four letters, and therefore one line of 4 times 3 = 12 minutes; it
    // comes last because its list was fed last.
    AddAttendance(Work->StandardLettersIn(), 4, rcLI);
    S->AddWork(Work->StandardTelephoneCalls());
    S->AddWork(Work->StandardLettersIn());
    S->Calculate(false, dtFiles);
    const std::vector<TJBillSchItem*> L = Lines();
    ASSERT_EQ(L.size(), 3u);
    EXPECT_EQ(L[0]->Time(), 6);
    EXPECT_EQ(L[0]->EntryNo(), 44);
    EXPECT_EQ(L[2]->Time(), 12);
    EXPECT_EQ(L[2]->CommunicationMethod(), QStringLiteral("Letter In"));
}

// ---- Limitation --------------------------------------------------------------------

// A part of 1,000.00 of profit costs (250 minutes at 240.00 an hour) under
// a limit, with a success fee and costs summarily assessed in the part: the
// e-bill states the claim's cut. The limit holds the costs with the fee (on
// them and on the assessed costs); what it takes comes off the fee first,
// then off the costs; a raise goes to the costs. The lines recover the
// share of their costs that leaves; the fee lines and the assessed costs'
// row state the fee that is kept.
struct TLimitCase
{
    const char* Name;
    TLimitationType Type;
    const char* Limitation;
    // Percentage of the success fee; "0" leaves the part without any.
    const char* SF = "0";
    // Profit costs summarily assessed in the part; null means that no step is added.
    const char* Assessed = nullptr;
};

class Limitations : public EBillFeed, public ::testing::WithParamInterface<TLimitCase>
{
};

TEST_P(Limitations, TheLinesStateTheClaimsCut)
{
    const TLimitCase& C = GetParam();
    S->PartRefs()->Clear();
    auto* Fee = static_cast<TSuccessFee*>(Bill->SuccessFees()->Add(nullptr, -1));
    Fee->SetPercentage(Money(C.SF));
    // With a fee of zero the part is set to claim none, so the cases without a fee do not go
    // through a fee of nought per cent.
    Pt->SetSuccessFeeAssignment(Money(C.SF).IsZero() ? -1 : 0);
    Pt->VAT()->SetAmount(Money("20"));
    Limit(Pt, C.Limitation, C.Type);
    AddAttendance(Work->Attendances(), 250, rcPreparation);
    if (C.Assessed) {
        auto* Step = static_cast<TProceduralStep*>(Pt->ProceduralSteps()->Add(nullptr, -1));
        Step->SetProcType(stHearingWithoutCounsel);
        Step->SummaryAssessmentDetails()->SetEnabled(true);
        Step->SummaryAssessmentDetails()->SetProfit(Money(C.Assessed));
    }
    // The part has been changed since it was set up, so its settings are committed before the feed
    // reads them.
    Bill->CommitExportParts(bekJBill, false);
    bool NotClaimed = false;
    Bill->AddWorkToJBill(NotClaimed, dtFiles);

    // The claim from the case's numbers.
    const Currency Costs = Money("1000"), Assessed = C.Assessed ? Money(C.Assessed) : Currency();
    // VatAtRate serves here as a plain "per cent of". The fee is taken on the assessed costs too,
    // but those costs are not part of the sum held to the limit: with 200 assessed and a fee of
    // 50, the share is 600 and the whole 1600, not 1800.
    const Currency Share = RoundMoney(kr::VatAtRate(Costs + Assessed, Money(C.SF)));
    const Currency Whole = Costs + Share, L = Money(C.Limitation);
    Currency Allowed = Whole;
    switch (C.Type) {
    case ltMaximum: Allowed = std::min(Whole, L); break;
    case ltMinimum: Allowed = std::max(Whole, L); break;
    case ltPercentage: Allowed = kr::VatAtRate(Whole, L); break;
    case ltFixed: Allowed = L; break;
    default: break;
    }
    const Currency Cut = Whole - Allowed;
    // Worked cases with a fee of 50: a maximum of 1200 on 1500 cuts 300, leaving a fee of 200 and
    // the full costs of 1000. A maximum of 600 cuts 900, which uses up the fee of 500 and takes
    // 400 off the costs. A minimum of 1800 makes the cut negative, so the fee stays at 500 and the
    // costs rise to 1300.
    const Currency KeptFee = Cut > Currency() ? Share - std::min(Cut, Share) : Share;
    const Currency KeptCosts = Allowed - KeptFee;

    Currency Base, SF, Vat;
    for (const TJBillSchItem* Line : Lines())
        if (Line->WorkType() == ewtProfit) {
            Base += Line->BasePC();
            SF += Line->SFOnBasePC();
            Vat += Line->VatOnBasePC() + Line->VatOnSFOnBasePC();
        }
    Currency AssessedFee, AssessedVat;
    for (int I = 0; I < S->SAC()->Count(); ++I) {
        AssessedFee += static_cast<TJBillSACItem*>(S->SAC()->GetItem(I))->SolicitorSFAmount();
        AssessedVat += static_cast<TJBillSACItem*>(S->SAC()->GetItem(I))->VatOnSolicitorSF();
    }
    EXPECT_EQ(Base, KeptCosts);
    // The fee that is kept may be spread over the lines and the row of assessed costs; the two
    // together must make it up to the penny.
    EXPECT_EQ(SF + AssessedFee, KeptFee);
    // VAT on costs and on the fee is rounded separately and then added, and the lines and the row
    // have to arrive at exactly that sum.
    EXPECT_EQ(Vat + AssessedVat,
              RoundMoney(kr::VatAtRate(KeptCosts, Money("20"))) + RoundMoney(kr::VatAtRate(KeptFee, Money("20"))));
    ASSERT_EQ(S->PartRefs()->Count(), 1);
    // The share of the costs recovered: 600 of 1000 is 60 per cent, and a raise to 1300 gives 130.
    // It is a floating-point figure, so it is compared within a tolerance.
    EXPECT_NEAR(S->PartRef(0)->RecoverablePercentage(), KeptCosts.ToDouble() / Costs.ToDouble() * 100.0, 1e-9);
}

// The limits lie on both sides of the figures they are held against: below the costs, between the
// costs and the whole, and above both. With 101 assessed, the fee on it is 50.50 and the whole
// 1550.50; a maximum of 1519.35 leaves a fee of 519.35, so pence have to be spread correctly too.
INSTANTIATE_TEST_SUITE_P(
    Cases, Limitations,
    ::testing::Values(TLimitCase{"MaximumBelow", ltMaximum, "600"}, TLimitCase{"MinimumBelow", ltMinimum, "600"},
                      TLimitCase{"Percentage", ltPercentage, "40"},
                      TLimitCase{"MaximumCuttingTheCosts", ltMaximum, "600", "50"},
                      // Above the profit, below profit and fee: the fee alone is cut.
                      TLimitCase{"MaximumCuttingTheFeeOnly", ltMaximum, "1200", "50"},
                      TLimitCase{"MaximumAboveBoth", ltMaximum, "1600", "50"},
                      TLimitCase{"MinimumRaisingTheCosts", ltMinimum, "1800", "50"},
                      TLimitCase{"Fixed", ltFixed, "750", "50"},
                      TLimitCase{"PercentageWithFee", ltPercentage, "40", "50"},
                      TLimitCase{"MaximumWithFeeOnAssessedCosts", ltMaximum, "600", "50", "200"},
                      TLimitCase{"MaximumCuttingTheFeeWithAssessedCosts", ltMaximum, "1560", "50", "200"},
                      TLimitCase{"MaximumAssessedFeeInPence", ltMaximum, "1519.35", "50", "101"},
                      TLimitCase{"PercentageWithFeeOnAssessedCosts", ltPercentage, "40", "50", "200"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The bill's whole feed, as the export runs it.
class EBillWholeFeed : public EBillFeed
{
protected:
    // Adds three calls and 42 minutes of preparation, the work that the tests below count on, and
    // commits the part. A test that then changes the part or its steps commits again; one that
    // changes just the document's settings has no need to.
    void SetUp() override
    {
        EBillFeed::SetUp();
        S->PartRefs()->Clear();
        Doc->SetGroupStandardItems(true);
        for (int I = 0; I < 3; ++I)
            AddAttendance(Work->StandardTelephoneCalls(), 1, rcTC);
        AddAttendance(Work->Attendances(), 42, rcPreparation);
        Bill->CommitExportParts(bekJBill, false);
    }
};

TEST_F(EBillWholeFeed, FeedsCalculatesSortsAndNumbers)
{
    // Numbering runs over the sorted lines, so the two lines become 5 and 6 in the order in which
    // they are listed.
    Doc->SetStartNumberingAt(5);
    bool NotClaimed = false;
    Bill->AddWorkToJBill(NotClaimed, dtFiles);
    EXPECT_FALSE(NotClaimed);
    ASSERT_EQ(S->PartRefs()->Count(), 1);
    const std::vector<TJBillSchItem*> L = Lines();
    ASSERT_EQ(L.size(), 2u);
    std::vector<int32_t> Numbers;
    for (TJBillSchItem* Line : L)
        Numbers.push_back(Line->ItemNo());
    EXPECT_EQ(Numbers, (std::vector<int32_t>{5, 6}));
    // 42 minutes and three calls at 240.00 an hour.
    EXPECT_EQ(S->PartRefTotalProfit(), Money("240"));
    EXPECT_EQ(S->ActualProfitIP(), Money("240"));
}

// The bill rounds each line of a procedural step to the penny, while the
// e-bill's lines add up time at the rate exactly: the penny between them goes
// onto the part's largest line, so the e-bill states the bill's figures.
TEST_F(EBillWholeFeed, APartTakesTheBillsPenceOnItsLargestLine)
{
    Pt->ProceduralSteps()->Clear();
    for (int R = 0; R < Pt->Rates()->Count(); ++R)
        static_cast<TRates*>(Pt->Rates()->ItemAt(R))->Preparation()->SetAmount(Money("250"));
    auto* Step = static_cast<TProceduralStep*>(Pt->ProceduralSteps()->Add(nullptr, -1));
    Step->SetProcType(stHearingWithoutCounsel);
    Step->DateF()->SetDateStr(QStringLiteral("02/03/2021"));
    // At 250 an hour these minutes come to 16.6667 exactly, while the bill's rounded lines come to
    // 16.67. The difference of 0.0033 is what has to be carried.
    for (int32_t Minutes : {1, 1, 2})
        AddAttendance(Step->Attendances(), Minutes, rcPreparation)->SetEntryNo(0);
    Bill->CommitExportParts(bekJBill, false);
    bool NotClaimed = false;
    Bill->AddWorkToJBill(NotClaimed, dtFiles);
    TCalcGroup Totals;
    // Calculates the bill itself, apart from the e-bill, so that the expected figures do not come
    // from the schedules being tested.
    ASSERT_TRUE(kr::CalculateAsBilled(*Bill, Totals));
    const TTotals& T = Totals.Bill(0)->Totals;
    // The step's 4.1667, 4.1667 and 8.3333 exactly are 4.17, 4.17 and 8.33
    // as the bill rounds them; the rest of the part's work is in pence.
    ASSERT_EQ(T.BilledProfitIP - T.ProfitIPNet, Money("16.67") - Currency::FromRaw(166667));
    EXPECT_EQ(S->PartRefTotalProfit(), T.BilledProfitIP);
    EXPECT_EQ(S->ActualProfitIP(), T.BilledProfitIP);
    EXPECT_EQ(S->ActualProfitIPVat(), T.BilledProfitIPVAT);
    TJBillSchItem* Largest = nullptr;
    int Carrying = 0;
    for (TJBillSchItem* L : Lines()) {
        if (L->WorkType() != ewtProfit)
            continue;
        // The lines are compared without the pence they carry, as the carried amount must not
        // decide which line counts as the largest. Of equal lines the first is kept.
        if (!Largest || L->PC() - L->BilledPence() > Largest->PC() - Largest->BilledPence())
            Largest = L;
        Carrying += L->BilledPence().IsZero() ? 0 : 1;
    }
    ASSERT_NE(Largest, nullptr);
    EXPECT_EQ(Carrying, 1);
    EXPECT_EQ(Largest->BilledPence(), T.BilledProfitIP - T.ProfitIPNet);
    EXPECT_EQ(Largest->BasePC(), Largest->PC());

    // A second export starts again from the lines' own amounts.
    Doc->Clear();
    // The document is emptied and fed again from the same bill. If the carried pence had stayed
    // behind somewhere, the total would now be off by them.
    Bill->AddWorkToJBill(NotClaimed, dtFiles);
    EXPECT_EQ(S->PartRefTotalProfit(), T.BilledProfitIP);
}

TEST_F(EBillWholeFeed, ANoToThePartReferencesStopsBeforeAnyWork)
{
    // A Court of Protection bill states a maximum alone.
    Doc->SetJBillType(jbtCOP);
    Limit(Pt, "50", ltPercentage);
    // The limit was set after the fixture had committed the part, so it is committed again; the
    // question depends on it.
    Bill->CommitExportParts(bekJBill, false);
    Prompt.Script({TPromptAnswer::No});
    bool NotClaimed = false;
    Bill->AddWorkToJBill(NotClaimed, dtFiles);
    EXPECT_EQ(Prompt.Questions.size(), 1);
    // SetUp put work into the bill, so an empty list shows that the refusal stopped the feed
    // before the lines were made.
    EXPECT_TRUE(Lines().empty());
}

TEST_F(EBillWholeFeed, AStepGoesToTheChronologyAndItsSummaryAssessmentToItsTable)
{
    // The step gets no description of its own, so the text expected in both tables comes from its
    // type.
    auto* Step = static_cast<TProceduralStep*>(Pt->ProceduralSteps()->Add(nullptr, -1));
    Step->SetProcType(stConferenceWithCounsel);
    Step->DateF()->SetDateStr(QStringLiteral("02/03/2021"));
    AddAttendance(Step->Attendances(), 60, rcPreparation);
    Step->SummaryAssessmentDetails()->SetEnabled(true);
    Step->SummaryAssessmentDetails()->SetProfit(Money("1000"));
    Bill->CommitExportParts(bekJBill, false);
    bool NotClaimed = false;
    Bill->AddWorkToJBill(NotClaimed, dtFiles);
    ASSERT_EQ(S->Chronology()->Count(), 1);
    auto* Entry = static_cast<TJBillSchItem*>(S->Chronology()->GetItem(0));
    EXPECT_EQ(Entry->Description(), QStringLiteral("Attending conference with Counsel"));
    EXPECT_EQ(Entry->PartID(), QStringLiteral("Part 1"));
    ASSERT_EQ(S->SAC()->Count(), 1);
    auto* Row = static_cast<TJBillSACItem*>(S->SAC()->GetItem(0));
    EXPECT_EQ(Row->Description(), QStringLiteral("Attending conference with Counsel"));
    EXPECT_EQ(Row->LumpSum(), Money("1000"));
    // The step's own hour is not among the lines: the assessment stands for it.
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(EBillWholeFeed, WithTheTotalsProcessorTheLinesCountOnTheirPartReference)
{
    // Switched on before the feed, because the totals lines are made while the work is fed and
    // calculated.
    S->SetTarnwickTotals(true);
    bool NotClaimed = false;
    Bill->AddWorkToJBill(NotClaimed, dtFiles);
    ASSERT_NE(S->FirstExportPart(), nullptr);
    EXPECT_EQ(S->FirstExportPart()->TarnwickCategories()->Count(), 0)
        << "the work itself makes no totals line on the export part";
    ASSERT_EQ(S->PartRefs()->Count(), 1);
    TExportingList* Totals = S->PartRef(0)->TarnwickCategories();
    // Both lines have the same grade and rate, so they meet in one totals line. The preparation
    // counts there as 42 minutes, and the calls as 3 items and not as their eighteen minutes.
    ASSERT_EQ(Totals->Count(), 1);
    auto* Line = static_cast<TJBillTotalsItem*>(Totals->GetItem(0));
    EXPECT_EQ(Line->Description(), Lines().front()->CategoryName()) << "one line of the grade and its rate";
    EXPECT_EQ(Line->Time(), 42);
    EXPECT_EQ(Line->Tels(), 3);
}

// The first of two parts at 20 % VAT claimed with the solicitors' success
// fee of 50 %: its own profit costs of 240.00 and 1,000.00 of profit costs
// and 400.00 of counsel's fees (counsel's fee 50 %) summarily assessed at a
// hearing; the second part, the last, has work of its own and no fee.
// Wherever the bill prints the fee's line, the e-bill claims the same fee:
// within the part's limit where it has one, and with its VAT, and
// counsel's, at their own rate where they have one.
struct TFeeClaimCase
{
    const char* Name;
    TSuccessFeeLocation Location;
    // The fees' own VAT rate; null for the part's.
    const char* VatRate;
    // The first part's limit; null for none.
    const char* Limit;
    // The fee's cap (a quarter of damages of this), claimed on both parts;
    // null for none, the fee on the first part alone.
    const char* CappedDamages = nullptr;
};

class SuccessFeeClaims : public EBillWholeFeed, public ::testing::WithParamInterface<TFeeClaimCase>
{
protected:
    // The figures of one feed. Profit covers the first part alone, while the fee and its VAT cover
    // all profit lines and the row of assessed costs.
    struct TClaim
    {
        Currency Profit, Fee, FeeVat, CounselFee, CounselFeeVat;
    };

    // Feeds the bill with the fee printed at the given place and sums the result. The document is
    // cleared first, since the function is called twice in a test and lines from the first feed
    // would be counted again. The bill needs to be committed before, and the fee member to be set.
    TClaim Claim(TSuccessFeeLocation Location)
    {
        Fee->SetLocation(Location);
        Doc->Clear();
        bool NotClaimed = false;
        Bill->AddWorkToJBill(NotClaimed, dtFiles);
        TClaim Out;
        for (TJBillSchItem* L : Lines())
            if (L->WorkType() == ewtProfit) {
                // The second part's costs are left out because the limit applies to the first
                // part, but its fee lines are counted, as a capped fee is claimed on both parts.
                Out.Profit += L->PartNo() == 1 ? L->BasePC() : Currency();
                Out.Fee += L->SFOnBasePC();
                Out.FeeVat += L->VatOnSFOnBasePC();
            }
        Out.Fee += S->SACSolSF();
        Out.FeeVat += S->SACVatOnSolSF();
        Out.CounselFee = S->SACCslSF();
        Out.CounselFeeVat = S->SACVatOnCslSF();
        return Out;
    }

    TSuccessFee* Fee = nullptr;
};

TEST_P(SuccessFeeClaims, TheSameWhereverTheFeeIsPrinted)
{
    const TFeeClaimCase& C = GetParam();
    Pt->VAT()->SetAmount(Money("20"));
    TPart* Last = AddPart(QStringLiteral("Part two"), 2);
    Last->VAT()->SetAmount(Money("20"));
    for (int R = 0; R < Last->Rates()->Count(); ++R)
        static_cast<TRates*>(Last->Rates()->ItemAt(R))->Preparation()->SetAmount(Money("240"));
    AddAttendance(static_cast<TPartyWork*>(Last->PartyWork()->ItemAt(0))->Attendances(), 30, rcPreparation);
    // Kept in the fixture's member, not in a local variable, because Claim changes its location
    // between the feeds.
    Fee = static_cast<TSuccessFee*>(Bill->SuccessFees()->Add(nullptr, -1));
    Fee->SetPercentage(Money("50"));
    const Currency Rate = C.VatRate ? Money(C.VatRate) : Money("20");
    if (C.VatRate)
        Fee->SetVatRate(Rate);
    Pt->SetSuccessFeeAssignment(0);
    if (C.CappedDamages) {
        Fee->SetLimit(true);
        Fee->SetDamages(Money(C.CappedDamages));
        Fee->SetLimitPercentage(Money("25"));
        Last->SetSuccessFeeAssignment(0);
    }
    if (C.Limit)
        Limit(Pt, C.Limit, ltMaximum);
    auto* Counsel = static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(QStringLiteral("Mr Grey"));
    Counsel->SetSuccessFeePercentage(Money("50"));
    // -1 means that counsel's success fee has no VAT rate of its own, and the part's 20 per cent
    // is then expected.
    Counsel->SetSFVatRate(C.VatRate ? Rate : Currency::FromPounds(-1));
    auto* Step = static_cast<TProceduralStep*>(Pt->ProceduralSteps()->Add(nullptr, -1));
    Step->SetProcType(stHearingWithoutCounsel);
    Step->DateF()->SetDateStr(QStringLiteral("02/03/2021"));
    TSummaryAssessmentDetails* SAD = Step->SummaryAssessmentDetails();
    SAD->SetEnabled(true);
    SAD->SetProfit(Money("1000"));
    SAD->SetCounsel(Money("400"));
    // The index is looked up by counsel's name, so counsel has to be in the bill, described,
    // before this line.
    SAD->SetCounselAssignmentIndex(Bill->FindCAIndex(QStringLiteral("Mr Grey")));
    Bill->CommitExportParts(bekJBill, false);

    // The claim with the fee at each part is the standard for the other location. Where a case
    // itself names that location, the test shows that a second feed repeats the first.
    const TClaim AtPart = Claim(sflEachPart);
    const TClaim Printed = Claim(C.Location);
    EXPECT_EQ(Printed.Profit, AtPart.Profit);
    EXPECT_EQ(Printed.Fee, AtPart.Fee);
    EXPECT_EQ(Printed.FeeVat, AtPart.FeeVat);
    // The fee's VAT at its rate, to the penny of each line rounded into it.
    const Currency Off = Printed.FeeVat - kr::VatAtRate(Printed.Fee, Rate);
    EXPECT_LE(std::abs(Off.Raw()), Money("0.02").Raw());
    EXPECT_EQ(Printed.CounselFee, Money("200"));
    // On counsel's fee of 200, half of the 400 assessed, the VAT is 40.00 at the part's rate and
    // 35.00 at 17.5.
    EXPECT_EQ(Printed.CounselFeeVat, RoundMoney(kr::VatAtRate(Money("200"), Rate)));
    // With a cap the whole fee is 25 per cent of the damages: 100 on 400. With a limit the first
    // part's costs and fee together fill it: 240 of costs leave 60 of fee under 300. Otherwise the
    // fee is half of 240 + 1000, or 620.
    if (C.CappedDamages)
        EXPECT_EQ(RoundMoney(Printed.Fee), kr::VatAtRate(Money(C.CappedDamages), Money("25")));
    else if (C.Limit)
        EXPECT_EQ(RoundMoney(Printed.Profit + Printed.Fee), Money(C.Limit));
    else
        EXPECT_EQ(RoundMoney(Printed.Fee), Money("620"));
}

// The cases place the fee at the end of the bill, on the last part or at each part, and combine
// that with a limit, a separate VAT rate or a cap, because each of these must give the same claim
// wherever the fee is printed.
INSTANTIATE_TEST_SUITE_P(
    Cases, SuccessFeeClaims,
    ::testing::Values(TFeeClaimCase{"EndOfBill", sflEndOfBill, nullptr, nullptr},
                      TFeeClaimCase{"EndOfBillLimited", sflEndOfBill, nullptr, "300"},
                      TFeeClaimCase{"LastPartLimited", sflLastPart, nullptr, "300"},
                      TFeeClaimCase{"OwnVatRate", sflEachPart, "17.5", nullptr},
                      TFeeClaimCase{"OwnVatRateAtTheEndOfTheBill", sflEndOfBill, "17.5", nullptr},
                      TFeeClaimCase{"OwnVatRateLimited", sflEndOfBill, "17.5", "300"},
                      // A cap of 100.00, under the fee's 50 % of either part's
                      // costs: the fee as a whole, not each part's.
                      TFeeClaimCase{"CappedAtEachPart", sflEachPart, nullptr, nullptr, "400"},
                      TFeeClaimCase{"CappedAtTheLastPart", sflLastPart, nullptr, nullptr, "400"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A step's summarily assessed costs for the totals processor: profit
// 1,000.00 (VAT 200.00), disbursements 50.00 and counsel 400.00 in a part at
// 20 % VAT, whose success fee is 25 % when the part claims it.
struct TSummaryAssessmentCase
{
    const char* Name;
    bool Tarnwick;
    bool PartClaimsSuccessFee;
    const char* CounselSF;
    const char* SF;
    const char* SFVat;
    bool WantSAS;
    // Number of records expected on the export part: two, counsel's fee and counsel's success fee,
    // or none.
    int DisbRecords;
    const char* CounselSFAmount;
};

class SummaryAssessmentTotals : public EBillFeed, public ::testing::WithParamInterface<TSummaryAssessmentCase>
{
};

TEST_P(SummaryAssessmentTotals, OnThePartReferenceAndCounselsSuccessFee)
{
    const TSummaryAssessmentCase& C = GetParam();
    auto* Fee = static_cast<TSuccessFee*>(Bill->SuccessFees()->Add(nullptr, -1));
    Fee->SetPercentage(Money("25"));
    if (C.PartClaimsSuccessFee)
        Pt->SetSuccessFeeAssignment(0);
    Pt->VAT()->SetAmount(Money("20"));
    auto* Counsel = static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(QStringLiteral("Mr Grey"));
    Counsel->SetSuccessFeePercentage(Money(C.CounselSF));
    Counsel->SetSFVatRate(Currency::FromPounds(-1));
    auto* Step = static_cast<TProceduralStep*>(Pt->ProceduralSteps()->Add(nullptr, -1));
    Step->SetDescription(QStringLiteral("Hearing"));
    TSummaryAssessmentDetails* SAD = Step->SummaryAssessmentDetails();
    SAD->SetEnabled(true);
    SAD->SetProfit(Money("1000"));
    SAD->SetProfitVat(Money("200"));
    SAD->SetDisbs(Money("50"));
    SAD->SetCounsel(Money("400"));
    SAD->SetCounselAssignmentIndex(Bill->FindCAIndex(QStringLiteral("Mr Grey")));
    // The export part is obtained before the step is added, as the records for counsel are looked
    // for on it afterwards.
    TJBillPart* EP = ExportPart();
    S->SetTarnwickTotals(C.Tarnwick);

    EXPECT_FALSE(S->AddProc(Step));
    ASSERT_EQ(S->SAC()->Count(), 1) << "the row is made with or without the totals processor";
    TExportingList* Totals = S->PartRef(0)->TarnwickCategories();
    // The totals line goes on the part reference and not on the export part, and exists only when
    // the totals processor is switched on. The row of assessed costs is made either way.
    ASSERT_EQ(Totals->Count(), C.Tarnwick ? 1 : 0);
    EXPECT_EQ(EP->TarnwickCategories()->Count(), 0);
    if (C.Tarnwick) {
        // The cast is checked, since the list hands out its base type and the assessment's fields
        // exist just on this class.
        auto* Line = dynamic_cast<TJBillTotalsItem*>(Totals->GetItem(0));
        ASSERT_NE(Line, nullptr);
        EXPECT_EQ(Line->Description(), QStringLiteral("Summarily Assessed Costs"));
        EXPECT_EQ(Line->VatRate(), Money("20"));
        EXPECT_EQ(Line->SASProfit(), Money("1000"));
        EXPECT_EQ(Line->SASProfitVat(), Money("200"));
        EXPECT_EQ(Line->SASDisbs(), Money("50"));
        EXPECT_EQ(Line->SASCounsel(), Money("400"));
        EXPECT_EQ(Line->SF(), Money(C.SF));
        EXPECT_EQ(Line->SFVat(), Money(C.SFVat));
        EXPECT_EQ(Line->WantSAS(), C.WantSAS);
    }
    ASSERT_EQ(EP->TarnwickDisbs()->Count(), C.DisbRecords);
    if (C.DisbRecords == 2) {
        // The order of the records is part of the expectation: the fee first, then the success fee
        // on it. The step's description and counsel's name appear in the full detail alone.
        auto* Fee = static_cast<TExportingTotalsDisbItem*>(EP->TarnwickDisbs()->GetItem(0));
        EXPECT_EQ(Fee->Detail(), QStringLiteral("Counsel Fee on Summary Assessment"));
        EXPECT_EQ(Fee->FullDetail(), QStringLiteral("Counsel Fee on Summary Assessment (Hearing - Mr Grey)"));
        auto* SF = static_cast<TExportingTotalsDisbItem*>(EP->TarnwickDisbs()->GetItem(1));
        EXPECT_EQ(SF->Detail(), QStringLiteral("Counsel Success Fee"));
        EXPECT_EQ(SF->Amount(), Money(C.CounselSFAmount));
    }
}

// Without a success fee for counsel there are no records at all, not even for the fee of 400.
// Whether the part claims its own success fee makes no difference to counsel's records, but
// decides the 250 and its VAT of 50 on the totals line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryAssessmentTotals,
    ::testing::Values(
        TSummaryAssessmentCase{"SuccessFeeOnBoth", true, true, "50", "250", "50", true, 2, "200"},
        TSummaryAssessmentCase{"PartWithoutSuccessFee", true, false, "50", "0", "0", false, 2, "200"},
        TSummaryAssessmentCase{"CounselWithoutSuccessFee", true, true, "0", "250", "50", true, 0, "0"},
        TSummaryAssessmentCase{"NoTotalsProcessor", false, true, "50", "0", "0", false, 0, "0"}),
    [](const ::testing::TestParamInfo<TSummaryAssessmentCase>& I) { return std::string(I.param.Name); });

TEST_F(EBill, ACourtOfProtectionLimitationBecomesANoteLine)
{
    Doc->SetJBillType(jbtCOP);
    TJBillPart* Ref = AddRef(1);
    Ref->SetLimitType(ltMaximum);
    Ref->SetLimitation(Money("5000"));
    // Called for its effect, so that the note line has an export part to go to.
    ExportPart();
    S->CreateCOPLimitationItems();
    ASSERT_EQ(ExportPart()->Items()->Count(), 1);
    auto* Note = static_cast<TJBillSchItem*>(ExportPart()->Items()->GetItem(0));
    EXPECT_TRUE(Note->IsCOPLimitation());
    EXPECT_EQ(Note->Description(),
              QStringLiteral("PLEASE NOTE this bill is limited to £5000.00 plus disbs and VAT - any reduction on "
                             "assessment should be made on this line."));
    // The reference has number 1 but stands at index 0, and the index is what the line keeps.
    EXPECT_EQ(Note->PartRefID(), 0);
}

// ---- Costs draftsman's fees ----------------------------------------------------------

struct TFeeCase
{
    // The expected line is given by Minutes and LumpSum, of which one is zero in each case: a fee
    // is stated either as time at the hourly rate or as a sum.
    const char* Name;
    TCDFeeType Type;
    const char* Percent;
    const char* Minimum;
    int32_t Minutes;     // of the fee line
    const char* LumpSum; // of the fee line
};

class DraftsmansFees : public EBillFeed, public ::testing::WithParamInterface<TFeeCase>
{
};

// The fee line's amount, its VAT and the schedules' fee total are one
// figure, whichever way the fee is claimed: the fee the engine claims on
// the part's 1,230.00 (410 minutes at 180.00 an hour).
TEST_P(DraftsmansFees, TheLineIsTheFee)
{
    const TFeeCase& C = GetParam();
    // The minimum fee is an option of the program and not of the bill, so it is set on the
    // application object.
    App.Options().SetDraftsmansMinFee(Money(C.Minimum));
    // The fixture has already made the references; the feed makes them again from the part as it
    // now stands.
    S->PartRefs()->Clear();
    for (int R = 0; R < Pt->Rates()->Count(); ++R)
        static_cast<TRates*>(Pt->Rates()->ItemAt(R))->Preparation()->SetAmount(Money("180"));
    Pt->VAT()->SetAmount(Money("20"));
    TCDFee* Fee = Pt->Costs()->CDFee();
    Fee->SetEnabled(true);
    Fee->SetInterPartes(true);
    Fee->SetAmount(Money(C.Percent));
    Fee->SetFeeType(C.Type);
    Fee->SetHourlyRate(Money("180"));
    AddAttendance(Work->Attendances(), 410, rcPreparation);
    Bill->CommitExportParts(bekJBill, false);
    bool NotClaimed = false;
    Bill->AddWorkToJBill(NotClaimed, dtFiles);
    TJBillSchItem* FeeLine = nullptr;
    // The fee line stands among the ordinary lines and is recognised by its data type.
    for (TJBillSchItem* L : Lines())
        if (L->DataType() == dtCDFees)
            FeeLine = L;
    ASSERT_NE(FeeLine, nullptr);
    EXPECT_EQ(FeeLine->Time(), C.Minutes);
    EXPECT_EQ(FeeLine->LumpSum(), Money(C.LumpSum));
    EXPECT_EQ(FeeLine->BasePC(), S->TotalCDFees());
    // The part works out the VAT on the schedules' total, and the line has to agree with it
    // exactly: 24.60 on a fee of 123.00.
    EXPECT_EQ(FeeLine->VatOnBasePC(), Pt->VAT()->VatOn(S->TotalCDFees()));
    EXPECT_EQ(FeeLine->VATAmount(), FeeLine->VatOnBasePC());
    EXPECT_EQ(FeeLine->ActivityCode(), QStringLiteral("A10"));
    EXPECT_EQ(FeeLine->PhaseCode(), QStringLiteral("P15"));
    EXPECT_EQ(FeeLine->TaskCodeJCode(), QStringLiteral("JM10"));
    EXPECT_EQ(S->TotalProfitForCDFees(), Money("1230"));
    // The fee line must name somebody in the legal-team table, whichever row that is, so the
    // identifiers are searched and not compared with a fixed one.
    bool Member = false;
    for (int I = 0; I < S->LTM()->Count(); ++I)
        Member = Member || FeeLine->FeeEarner() == static_cast<TJBillLTMItem*>(S->LTM()->GetItem(I))->ID();
    EXPECT_TRUE(Member) << FeeLine->FeeEarner().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DraftsmansFees,
    ::testing::Values(
        // 10 % of 1,230.00 is 123.00: 41 minutes at 180.00 an hour.
        TFeeCase{"HourlyWholeMinutes", cfHourlyProfit, "10", "0", 41, "0"},
        // A minimum of 100.00 is no whole number of minutes at 180.00.
        TFeeCase{"HourlyMinimumAsLumpSum", cfHourlyProfit, "1", "100", 0, "100"},
        TFeeCase{"LumpSum", cfLumpSumProfit, "10", "0", 0, "123"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// ---- Part texts and the totals processor ------------------------------------------------

TEST_F(EBill, PartNumberTextsTakeTheDigitsOfTheReferenceCount)
{
    for (int32_t No = 1; No <= 9; ++No)
        AddRef(No);
    EXPECT_EQ(S->PartRef(6)->PartNoStr(), QStringLiteral("Part 7"));
    // The tenth reference changes the text of the seventh, from "Part 7" to "Part 07". The text is
    // made when asked for, from the present number of references, so it should be read after all
    // of them are there.
    AddRef(10);
    EXPECT_EQ(S->PartRef(6)->PartNoStr(), QStringLiteral("Part 07"));
    TJBillPart None(S);
    EXPECT_EQ(None.PartNoStr(), QString());
    EXPECT_EQ(S->PartRef(0)->RecoverablePercentageStr(), QStringLiteral("100%"));
    // A new reference recovers 100 per cent. A third is shown with four decimals, and zero gives
    // an empty text and not "0%".
    S->PartRef(0)->SetRecoverablePercentage(100.0 / 3);
    EXPECT_EQ(S->PartRef(0)->RecoverablePercentageStr(), QStringLiteral("33.3333%"));
    S->PartRef(0)->SetRecoverablePercentage(0);
    EXPECT_EQ(S->PartRef(0)->RecoverablePercentageStr(), QString());
}

struct TTarnwickCase
{
    const char* Name;
    const char* Method;
    int32_t Minutes;
    int32_t Tels, Letters, LettersIn, Time;
};

class TarnwickLines : public EBill, public ::testing::WithParamInterface<TTarnwickCase>
{
};

TEST_P(TarnwickLines, CountByMethod)
{
    const TTarnwickCase& C = GetParam();
    AddRef(1);
    TJBillSchItem* Line = AddLine(1, "0");
    Line->SetLumpSum(Currency());
    Line->SetTime(C.Minutes);
    Line->SetCommunicationMethod(QString::fromLatin1(C.Method));
    // A totals line by itself, without a reference, so that nothing but the one added line is
    // counted.
    TJBillTotalsItem T;
    T.AddItem(Line);
    EXPECT_EQ(T.Tels(), C.Tels);
    EXPECT_EQ(T.Letters(), C.Letters);
    EXPECT_EQ(T.LettersIn(), C.LettersIn);
    EXPECT_EQ(T.Time(), C.Time);
}

// Calls and emails count as whole units of six minutes: 13 minutes of calls are 2, with the odd
// minute dropped, and 12 minutes of email are 2 letters. Five minutes of letters in count as
// nothing. A method that is none of these keeps its minutes as time. The lower-case "telephone
// call" is recognised as well.
INSTANTIATE_TEST_SUITE_P(Cases, TarnwickLines,
                         ::testing::Values(TTarnwickCase{"CallOf13Minutes", "telephone call", 13, 2, 0, 0, 0},
                                           TTarnwickCase{"LetterInOf5Minutes", "Letter In", 5, 0, 0, 0, 0},
                                           TTarnwickCase{"Email", "Email", 12, 0, 2, 0, 0},
                                           TTarnwickCase{"Attendance", "Meeting", 13, 0, 0, 0, 13}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(EBill, TarnwickTotalsLinesByGradeRateAndVat)
{
    TJBillPart* Ref = AddRef(1);
    TJBillSchItem* A = AddLine(1, "10");
    TJBillSchItem* B = AddLine(1, "20");
    for (TJBillSchItem* L : {A, B}) {
        L->SetCategoryName(QStringLiteral("Partner"));
        L->SetRate(Money("200"));
    }
    // The lump sums of 10 and 20 play no part: lines that agree in grade, rate and VAT rate get
    // the same totals line. Once the work type is a disbursement, there is none for the line.
    EXPECT_EQ(Ref->FindTarnwickTotalsEx(A), Ref->FindTarnwickTotalsEx(B));
    B->SetWorkType(ewtDisb);
    EXPECT_EQ(Ref->FindTarnwickTotalsEx(B), nullptr);
}

// ---- Sort -------------------------------------------------------------------------------

TEST_F(EBill, UndatedLinesGoFirstOrLastAndASecondDateBreaksTies)
{
    AddRef(1);
    // The undated line first: an undated line after a dated one takes
    // the date before it.
    TJBillSchItem* Undated = AddLine(1, "1");
    TJBillSchItem* Dated = AddLine(1, "1");
    Dated->Date()->SetDateStr(QStringLiteral("01/01/2020"));
    // Sorting by date puts the date ahead of the natural order, so the blank dates decide between
    // these two lines, which are of the same part.
    Doc->JBillSort()->SetSortType(jbsDate);
    TJBillPart* EP = ExportPart();
    Doc->SetBlankDatesToTop(true);
    EP->Sort();
    EXPECT_EQ(EP->Items()->GetItem(0), Undated);
    Doc->SetBlankDatesToTop(false);
    // The setting is read at each sort, so the same part can be sorted again the other way round.
    EP->Sort();
    EXPECT_EQ(EP->Items()->GetItem(0), Dated);

    // Same day: the line with a later second date comes after the one
    // without.
    TJBillSchItem* First = AddLine(1, "1");
    TJBillSchItem* Second = AddLine(1, "1");
    // Both values fall on day 43831 and differ only in the fraction. If the fraction counted, the
    // second line would come first with .2 before .5; the comparison has to pass over it and let
    // the second date decide.
    First->Date()->SetSortDate(43831.5);
    Second->Date()->SetSortDate(43831.2);
    Second->Date()->SetSortDate2(43840);
    TJBillLineComparer Dates({jbsfDate}, false);
    EXPECT_LT(Dates.Compare(*First, *Second), 0);
}

// The settings build up from one check to the next. Grouping by parties puts the party before the
// date; grouping by activity then replaces phase, party and date although the party setting is
// still on. A custom order takes just its chosen fields. The natural order closes each list, so
// that lines alike in the other keys keep a fixed order.
TEST_F(EBill, SortKeysOfEachOrder)
{
    TJBillSort* Sort = Doc->JBillSort();
    using Keys = std::vector<TJBillSortField>;
    EXPECT_EQ(Sort->SortKeys(*Doc), (Keys{jbsfPart, jbsfPhase, jbsfDate, jbsfNaturalOrder}));
    Doc->SetGroupByParties(true);
    EXPECT_EQ(Sort->SortKeys(*Doc), (Keys{jbsfPart, jbsfPhase, jbsfParty, jbsfDate, jbsfNaturalOrder}));
    S->SetGroupByActivity(true);
    EXPECT_EQ(Sort->SortKeys(*Doc), (Keys{jbsfPart, jbsfActivity, jbsfLTM, jbsfNaturalOrder}));
    Sort->SetSortType(jbsCustom);
    // A custom order with no field chosen falls back to the natural order alone.
    EXPECT_EQ(Sort->SortKeys(*Doc), (Keys{jbsfNaturalOrder}));
    Sort->SetCustomField(0, jbsfParty);
    Sort->SetCustomField(1, jbsfTask);
    EXPECT_EQ(Sort->SortKeys(*Doc), (Keys{jbsfParty, jbsfTask, jbsfNaturalOrder}));
}

// ---- Legal team ----------------------------------------------------------------------------

struct TUniqueCase
{
    const char* Name;
    // Identifiers already in the legal-team table before Text is offered.
    std::vector<const char*> Taken;
    const char* Text;
    const char* Expected;
};

class UniqueIdentifiers : public EBill, public ::testing::WithParamInterface<TUniqueCase>
{
};

TEST_P(UniqueIdentifiers, MadeUnique)
{
    const TUniqueCase& C = GetParam();
    for (const char* Id : C.Taken)
        S->LTM()->Append(std::make_unique<TJBillLTMItem>(S))->SetID(QString::fromLatin1(Id));
    EXPECT_EQ(S->UniqueLTM(QString::fromLatin1(C.Text)), QString::fromLatin1(C.Expected));
}

// Taken identifiers are compared without regard to case, so "js" blocks "JS". A number at the end
// is counted up, JS1 to JS2, while JS1000 is too high for that and gets a 2 added at its end. A
// bare "0" is given an underscore even though nothing is taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, UniqueIdentifiers,
    ::testing::Values(TUniqueCase{"Free", {}, "JS", "JS"}, TUniqueCase{"Taken", {"js"}, "JS", "JS2"},
                      TUniqueCase{"TakenTwice", {"JS", "JS2"}, "JS", "JS3"},
                      TUniqueCase{"FinalOne", {"JS1"}, "JS1", "JS2"}, TUniqueCase{"Zero", {}, "0", "_0"},
                      TUniqueCase{"BeyondNineHundredAndNinetyNine", {"JS1000"}, "JS1000", "JS10002"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(EBill, MemberPeriodsFromTheirDates)
{
    TJBillLTMItem M;
    TkrDate Start, End, Later;
    Start.SetDateStr(QStringLiteral("01/01/2020"));
    End.SetDateStr(QStringLiteral("31/03/2020"));
    Later.SetDateStr(QStringLiteral("30/06/2020"));
    M.PeriodFromPart(&Start, &End);
    // The widening period starts after the member's own start, so the start stays at 1 January,
    // and its later end moves the end to 30 June.
    M.WidenPeriod(&End, &Later);
    EXPECT_EQ(M.RateFrom(), Start.DateStr() + QStringLiteral(" to ") + Later.DateStr());
    TJBillLTMItem NoStart;
    // A missing start is passed as null and gives the short form with "To". A text set by hand
    // afterwards takes the place of the one made from the dates.
    NoStart.PeriodFromPart(nullptr, &End);
    EXPECT_EQ(NoStart.RateFrom(), QStringLiteral("To ") + End.DateStr());
    NoStart.SetRateFrom(QStringLiteral("2019 rates"));
    EXPECT_EQ(NoStart.RateFrom(), QStringLiteral("2019 rates"));
}

// ---- The document's texts -------------------------------------------------------------------

TEST_F(EBill, PartNarrativesJoinedByAssignment)
{
    // The empty narrative in the middle must leave no gap: the two others are joined by a single
    // blank line and not by two.
    for (const char* Text : {"A", "", "B"}) {
        TJBillPart* Ref = AddRef(S->PartRefs()->Count() + 1);
        Ref->SetPartNarrativeAssignment(pnaAppendedToNarrative);
        Ref->SetPartNarrative(QString::fromLatin1(Text));
    }
    EXPECT_TRUE(Doc->HasAppendedPartNarratives());
    EXPECT_FALSE(Doc->PartNarrativesReplaceNarrative());
    EXPECT_EQ(Doc->AppendedPartNarratives(), QStringLiteral("A\r\n\r\nB"));
    EXPECT_EQ(Doc->ReplacingPartNarratives(), QString());
    EXPECT_EQ(Doc->COPTemplateTypeStr(), QStringLiteral("Detailed"));
    // Grouping by activity is what turns the template type from "Detailed" into "Short Form";
    // nothing else is changed between the two checks.
    S->SetGroupByActivity(true);
    EXPECT_EQ(Doc->COPTemplateTypeStr(), QStringLiteral("Short Form"));
    // The same texts as the templates' fields.
    const TDataAnswer Answer =
        Doc->TranslateDataObj(nullptr, QString(), QString(), QString(), QStringLiteral("PARTNARRATIVESAPPENDED"), QString());
    // The joined text is plain, with real line breaks, so whoever writes it into RTF still has to
    // escape it.
    EXPECT_EQ(Answer.Kind(), TDataAnswerKind::PlainText);
    EXPECT_EQ(Answer.Text(), QStringLiteral("A\r\n\r\nB"));
}

TEST_F(EBill, NonProtectedPartiesLeaveOutTheProtectedParty)
{
    TMatter* M = Bill->CaseDetails()->Matter();
    ASSERT_NE(M, nullptr);
    // Adds a party to the matter's own list. The type decides whether the party is left out; the
    // status is just the text that is shown before the name.
    const auto AddParty = [M](const char* Status, const char* Name, TCasePartyType Type) {
        auto* P = static_cast<TCaseParty*>(M->Parties()->Add(nullptr, -1));
        P->SetStatus(QString::fromLatin1(Status));
        P->SetPartyName(QString::fromLatin1(Name));
        P->SetCasePartyType(Type);
    };
    AddParty("Protected Party", "P", cptProtected);
    // With the protected party alone the result is empty, without a stray separator. Each party
    // listed adds its status and its name, each followed by a bar, so the text also ends in one.
    EXPECT_EQ(Doc->NonProtectedParties(), QString());
    AddParty("Claimant", "Harbour Ltd", TCasePartyType(0));
    EXPECT_EQ(Doc->NonProtectedParties(), QStringLiteral("Claimant|Harbour Ltd|"));
}

TEST_F(EBill, ItemNumbersStartWhereTheDocumentSays)
{
    AddRef(1);
    TJBillSchItem* A = AddLine(1, "1");
    TJBillSchItem* B = AddLine(1, "1");
    // Starting at 0 gives the first line the number 0, whose text is empty, and the second line
    // the number 1. That leaves one line at the top without a printed number.
    Doc->SetStartNumberingAt(0);
    S->AssignItemNumbers();
    EXPECT_EQ(A->ItemNo(), 0);
    EXPECT_EQ(B->ItemNo(), 1);
    EXPECT_EQ(A->ItemNoStr(), QString());
    EXPECT_EQ(B->ItemNoStr(), QStringLiteral("1"));
}

} // namespace
