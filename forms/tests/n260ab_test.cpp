// The bill fed into the breakdown's schedules in N260A/N260B mode: how each
// attendance and disbursement becomes a line (time by rate class, counsel,
// the VAT rate, the communication method), how fee earners share legal-team
// members, and how the summaries are grouped, ordered and totalled.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/model/modelclasses.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/vat.h"
#include "core/work/workassignment.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/formsclasses.h"
#include "forms/n260abpart.h"
#include "tests/support/amounts.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

using kr::test::Pounds;

// Builds a small bill by hand in a current file of its own: one part in use, two fee earners of
// the same category, known rates and VAT at 20. Tests add work with Att and AddCounsel or directly
// on the part, call Feed to turn it into schedule lines and totals, and then read those through S,
// NP, Line and Member. Work added after Feed is not in the schedules until Feed runs again.
struct N260ABFeed : ::testing::Test
{
    TTestKarvell App;
    TScriptedPrompt Prompt;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TPart* Part = nullptr;

    void SetUp() override
    {
        RegisterModelClasses();
        RegisterCaseFileClasses();
        RegisterFormsClasses();
        // The former current is kept for TearDown. Cur dies with the fixture, so leaving it
        // installed would leave a dangling pointer for the next test.
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        TBill& Bill = *Cur.Bill();
        // A new file may already bring a part; that one is used, and one is added only when there
        // is none.
        Part = Bill.Parts()->Count() > 0 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                         : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        auto* Cat = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Cat->SetDescription(QStringLiteral("Grade A"));
        for (const char* Name : {"Anne", "Bob"}) {
            auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QString::fromLatin1(Name));
            // Both earners share category 0, the Grade A just added, and so differ in name alone.
            // The test of shared members depends on this.
            FE->SetCategoryIndex(0);
        }
        // 120.00 an hour, 12.00 a call or letter, 6.00 a letter in.
        for (int r = 0; r < Part->Rates()->Count(); ++r) {
            // All rate sets of the part get the same amounts, so the expected figures do not
            // depend on which set an attendance falls under.
            auto* Rates = static_cast<TRates*>(Part->Rates()->ItemAt(r));
            Rates->Preparation()->SetAmount(Pounds(120));
            Rates->Advocacy()->SetAmount(Pounds(120));
            for (TRatesClassUnit* U : {Rates->TC(), Rates->LO(), Rates->Email()})
                U->SetAmount(Pounds(12));
            for (TRatesClassUnit* U : {Rates->LI(), Rates->RLO()})
                U->SetAmount(Pounds(6));
        }
        Part->VAT()->SetEnabled(true);
        Part->VAT()->SetAmount(Pounds(20));
    }
    void TearDown() override { InstallCurrent(Previous); }

    TBreakdown& B() { return *dynamic_cast<TBreakdown*>(Cur.Bill()->CaseDetails()->Breakdown()); }
    TBreakdownSchedules& S() { return *B().Schedules(); }

    // Adds an attendance to List and returns it for further settings; the pointer is borrowed.
    // Time is in minutes for preparation but a number of items for calls and letters, as the
    // routine work test shows. The description takes the count after adding, so the first is "Work
    // 1".
    TAttendance* Att(TAttendanceList* List, int Time, TRateClass RC = rcPreparation, const char* Earner = "Anne")
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetDescription(QStringLiteral("Work %1").arg(List->Count()));
        A->SetFeeEarnerName(QString::fromLatin1(Earner));
        A->SetRateClass(RC);
        A->SetTime(Time);
        return A;
    }
    // Adds a counsel and one assignment. Tests name the assignment by index 0, which is right for
    // the first call on a new bill; it is the assignment's index, not the counsel's, that work and
    // fees carry.
    TCounsel* AddCounsel(int PrepRate)
    {
        TBill& Bill = *Cur.Bill();
        auto* C = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
        C->SetDescription(QStringLiteral("Ms Brief"));
        C->Rates()->Preparation()->SetAmount(Pounds(PrepRate));
        Bill.CounselAssignments()->Add(nullptr, -1);
        return C;
    }
    // What the export engine does for an N260A or N260B statement.
    void Feed(TN260ABType Type = nabInterim)
    {
        B().Clear();
        S().SetIsN260(true);
        S().SetN260Type(n260Electronic);
        S().SetN260ABType(Type);
        Cur.Bill()->CommitExportParts(bekBreakdown, false, false, false);
        bool NotClaimed = false;
        Cur.Bill()->AddWorkToBreakdown(NotClaimed, dtFiles);
    }
    // Null when the schedules have no part or the first is of another type, so tests assert on it
    // before reading lines.
    TN260ABPart* NP() { return S().PartCount() > 0 ? dynamic_cast<TN260ABPart*>(S().Part(0)) : nullptr; }
    TN260ABSchItem* Line(TExportingList* List, int i) { return dynamic_cast<TN260ABSchItem*>(List->GetItem(i)); }
    TN260ABLTMItem* Member(int i) { return dynamic_cast<TN260ABLTMItem*>(S().N260ABLTM()->GetItem(i)); }
};

// Calls and letters are recorded as a number of items and become minutes: 5 calls of 6 minutes are
// 30, 5 letters in of 3 minutes are 15. Preparation is already in minutes and stays 90.
TEST_F(N260ABFeed, RoutineWorkIsTimedByItsRateClass)
{
    struct Case
    {
        TRateClass RC;
        int Recorded;
        int Minutes;
        const char* Method;
    };
    const Case Cases[] = {
        {rcTC, 5, 30, "Telephone Call"},
        {rcLI, 5, 15, "Letter In"},
        {rcPreparation, 90, 90, ""},
    };
    for (const Case& C : Cases)
        Att(Part->Documents(), C.Recorded, C.RC);
    Feed();
    ASSERT_NE(NP(), nullptr);
    ASSERT_EQ(NP()->Items()->Count(), 3);
    // The lines are matched to the cases by position, which also checks that they keep the order
    // in which the attendances were added.
    for (int i = 0; i < 3; ++i) {
        TN260ABSchItem* L = Line(NP()->Items(), i);
        EXPECT_EQ(L->Time(), Cases[i].Minutes) << i;
        EXPECT_EQ(L->WorkType(), ewtProfit) << i;
        EXPECT_EQ(L->CommunicationMethod(), QString::fromLatin1(Cases[i].Method)) << i;
        EXPECT_EQ(L->VATRate(), Pounds(20)) << i;
    }
    // Every call of the member is at the hourly equivalent: 12.00 a call
    // of 6 minutes is 120.00 an hour, so all three share one member.
    EXPECT_EQ(S().N260ABLTM()->Count(), 1);
    EXPECT_EQ(Line(NP()->Items(), 0)->Rate(), Pounds(120));
    // 30 minutes at 120.00 an hour come to 60.00, the same as 5 calls at 12.00, so turning items
    // into time does not change the money.
    EXPECT_EQ(Line(NP()->Items(), 0)->Profit(), Pounds(60));
}

// The counsel assignment decides the list: the attendance and the fee that have one go to the
// counsel's fees, the court fee without one to the other disbursements, and nothing is left among
// the profit items.
TEST_F(N260ABFeed, CounselsWorkAndFeesGoToCounselsFees)
{
    AddCounsel(200);
    TAttendance* A = Att(Part->Documents(), 90);
    // Att has already named Anne as fee earner; the assignment outweighs that, and the work is
    // priced at counsel's rate.
    A->SetCounselAssignmentIndex(0);
    auto* Fee = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
    Fee->SetDescription(QStringLiteral("Brief fee"));
    Fee->SetCounselAssignmentIndex(0);
    Fee->SetAmount(Pounds(500));
    Fee->SetVAT(Pounds(100));
    auto* Other = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
    Other->SetDescription(QStringLiteral("Court fee"));
    Other->SetAmount(Pounds(50));
    Other->SetVAT(Pounds(10));
    Feed();
    ASSERT_NE(NP(), nullptr);
    EXPECT_EQ(NP()->Items()->Count(), 0);
    ASSERT_EQ(NP()->CounselFees()->Count(), 2);
    ASSERT_EQ(NP()->DisbsList()->Count(), 1);
    TN260ABSchItem* Work = nullptr;
    TN260ABSchItem* Brief = nullptr;
    // The two lines are told apart by description, so their order does not matter. If both fell on
    // the same side, the other pointer would stay null and the assertion below would stop the
    // test.
    for (int i = 0; i < 2; ++i)
        (Line(NP()->CounselFees(), i)->Description() == u"Brief fee" ? Brief : Work) = Line(NP()->CounselFees(), i);
    ASSERT_TRUE(Work && Brief);
    EXPECT_EQ(Work->WorkType(), ewtCounselDisb);
    // 90 minutes at counsel's 200.00 an hour are 300.00, and 20 per cent of that is the VAT of
    // 60.00.
    EXPECT_EQ(Work->Counsel(), Pounds(300));
    EXPECT_EQ(Work->VATAmount(), Pounds(60)) << "VAT by the part's rate";
    EXPECT_EQ(Brief->Counsel(), Pounds(500));
    // No rate was set on the fee: it follows from the amounts, 100 of VAT on 500 being 20 per
    // cent.
    EXPECT_EQ(Brief->VATRate(), Pounds(20));
    EXPECT_EQ(Line(NP()->DisbsList(), 0)->WorkType(), ewtDisb);
    // One member for counsel: leading or junior counsel at the preparation
    // rate, named as counsel.
    ASSERT_EQ(S().N260ABLTM()->Count(), 1);
    EXPECT_EQ(Member(0)->Grade(), QStringLiteral("JC"));
    EXPECT_EQ(Member(0)->Status(), QStringLiteral("Junior Counsel"));
    EXPECT_EQ(Member(0)->Rate(), Pounds(200));
    EXPECT_EQ(Member(0)->CategoryOrder(), 19999);
    EXPECT_EQ(Member(0)->ID(), QStringLiteral("JC"));
    // The summary of counsel holds both, VAT included.
    EXPECT_EQ(S().N260ABCounselSummaryCounsel(), Pounds(800));
    EXPECT_EQ(S().N260ABCounselSummaryVAT(), Pounds(160));
    EXPECT_EQ(S().N260ABDisbsSummaryDisbs(), Pounds(50));
    EXPECT_EQ(S().N260ABGrandTotal(), Pounds(1020)) << "960 of counsel, 50 and its VAT of 10";
    EXPECT_EQ(S().N260ABGrandTotalStr(), QStringLiteral("1020.00"));
    EXPECT_EQ(S().N260ABProfitSummaryProfitStr(), QString()) << "empty for none";
    // The schedules have one common rate because the court fee's 10 on 50 is 20 per cent too.
    EXPECT_EQ(S().N260ABVATRate(), Pounds(20));
}

// A fee's VAT rate is derived from its VAT and its amount. With neither set there is nothing to
// divide by, and the rate must come out as zero.
TEST_F(N260ABFeed, ACounselsFeeOfNothingHasNoVatRate)
{
    AddCounsel(200);
    auto* Fee = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
    Fee->SetCounselAssignmentIndex(0);
    TN260ABSchItem L;
    L.AddDisbursementValues(dtMiscDisbs, Fee, true);
    EXPECT_EQ(L.WorkType(), ewtCounselDisb);
    EXPECT_EQ(L.VATRate(), Currency());
}

// Grade and rate make the member, not the name. Anne has two lines but is named once, and the
// names stand in the order in which they first appear.
TEST_F(N260ABFeed, FeeEarnersOfOneGradeAndRateShareAMember)
{
    Att(Part->Documents(), 30, rcPreparation, "Anne");
    Att(Part->Documents(), 30, rcPreparation, "Bob");
    Att(Part->Documents(), 30, rcPreparation, "Anne");
    Feed();
    ASSERT_EQ(S().N260ABLTM()->Count(), 1);
    EXPECT_EQ(Member(0)->Name(), QStringLiteral("Anne, Bob"));
    EXPECT_EQ(Member(0)->Grade(), QStringLiteral("A")) << "from the description Grade A";
    EXPECT_EQ(Member(0)->ID(), QStringLiteral("A"));
    EXPECT_EQ(Member(0)->RateStr(), QStringLiteral("120.00"));
    // The lines refer to the member by its identifier, not by the earner's name; that is how Bob's
    // line and Anne's meet in one member.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Line(NP()->Items(), i)->FeeEarner(), QStringLiteral("A")) << i;
}

// Both attendances are preparation of 30 minutes for the same party, so the list they come from is
// the one thing that can make the difference between "Meeting" and no method.
TEST_F(N260ABFeed, APartysPreparationAmongMiscellaneousAttendancesHasNoMethod)
{
    TBill& Bill = *Cur.Bill();
    auto* P = static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1));
    P->SetDescription(QStringLiteral("Smith"));
    auto* PW = static_cast<TPartyWork*>(Part->PartyWork()->Add(nullptr, -1));
    PW->SetPartyIndex(0);
    Att(PW->MiscellaneousAttendances(), 30);
    Att(PW->Attendances(), 30);
    Feed();
    ASSERT_NE(NP(), nullptr);
    ASSERT_EQ(NP()->Items()->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        TN260ABSchItem* L = Line(NP()->Items(), i);
        EXPECT_EQ(L->PartyName(), QStringLiteral("Smith"));
        // The data type tells which list a line came from, so the check does not rely on the order
        // of the two lines.
        const bool Misc = L->DataType() == dtPartyWorkMisc;
        EXPECT_EQ(L->CommunicationMethod(), Misc ? QString() : QStringLiteral("Meeting")) << i;
        EXPECT_EQ(L->CommMethodOrder(), Misc ? 0 : 8) << i;
    }
}

// Takes the steps of Feed without its three N260 settings.
TEST_F(N260ABFeed, ABreakdownExportLeavesTheSummariesEmpty)
{
    Att(Part->Documents(), 30);
    B().Clear();
    Cur.Bill()->CommitExportParts(bekBreakdown, false, false, false);
    bool NotClaimed = false;
    Cur.Bill()->AddWorkToBreakdown(NotClaimed, dtFiles);
    // Shows that the work did reach the breakdown; otherwise the empty summaries below would prove
    // nothing.
    ASSERT_GT(S().PartCount(), 0);
    EXPECT_EQ(S().N260ABProfitSummary()->Count(), 0);
    EXPECT_EQ(S().N260ABDocsSchedule()->Count(), 0);
    EXPECT_EQ(S().N260ABLTM()->Count(), 0);
    EXPECT_EQ(S().N260ABGrandTotal(), Currency());
}

// ---- The summaries, over lines made by hand -----------------------------

struct N260ABSummaries : N260ABFeed
{
    // Sets the kind as Feed does but adds no work of the bill: the part returned is to be filled
    // by hand with Add, after which Calculate builds the summaries. The breakdown is cleared on
    // each call, so a part from an earlier call must not be used again.
    TN260ABPart* Start(TN260ABType Type)
    {
        B().Clear();
        S().SetIsN260(true);
        S().SetN260Type(n260Electronic);
        S().SetN260ABType(Type);
        return dynamic_cast<TN260ABPart*>(S().FindPart(Part, dtFiles, false, true));
    }
    // Appends a line to one of P's lists, which owns it; the caller gets a borrowed pointer for
    // setting time, rate or amounts. The count is taken before the line goes in, so the first line
    // has index 0.
    TN260ABSchItem* Add(TN260ABPart* P, TExportingList* List, const char* FeeEarner, TExportWorkType Type)
    {
        auto* L = List->Append(std::make_unique<TN260ABSchItem>(P, List->Count(), List, dtDocuments));
        L->SetFeeEarner(QString::fromLatin1(FeeEarner));
        L->SetWorkType(Type);
        return L;
    }
};

// An interim statement keeps the two lines beneath the fee earner, a trial statement leaves the
// fee earner without any. The totals must agree either way: 100 + 200 = 300, and with VAT of 20 +
// 40 it is 360.
TEST_F(N260ABSummaries, CounselLinesOfOneFeeEarnerByStatement)
{
    for (TN260ABType Type : {nabInterim, nabTrial}) {
        TN260ABPart* P = Start(Type);
        ASSERT_NE(P, nullptr);
        for (int i = 0; i < 2; ++i) {
            TN260ABSchItem* L = Add(P, P->CounselFees(), "JC", ewtCounselDisb);
            L->SetCounsel(Pounds(100 * (i + 1)));
            L->SetVATAmount(Pounds(20 * (i + 1)));
            L->Date()->SetDate(46000 + i);
        }
        S().Calculate(true, dtFiles);
        ASSERT_EQ(S().N260ABCounselSummary()->Count(), 1) << Type;
        auto* FE = static_cast<TN260ABSummaryItem*>(S().N260ABCounselSummary()->GetItem(0));
        EXPECT_EQ(FE->Items()->Count(), Type == nabInterim ? 2 : 0) << Type;
        EXPECT_EQ(FE->PhaseSummaryCounsel(), Pounds(300)) << Type;
        EXPECT_EQ(S().N260ABCounselSummaryTotalCosts(), Pounds(360)) << Type;
    }
}

// The code is matched differently in the two places: the documents schedule takes "A10" alone and
// leaves out "a10", while the profit summary groups the two regardless of case.
TEST_F(N260ABSummaries, OnlyActivityA10ReachesTheDocumentsSchedule)
{
    TN260ABPart* P = Start(nabInterim);
    ASSERT_NE(P, nullptr);
    for (const char* Code : {"A10", "a10", "A11"}) {
        TN260ABSchItem* L = Add(P, P->Items(), "A", ewtProfit);
        L->SetActivityCode(QString::fromLatin1(Code));
        L->SetRate(Pounds(120));
        L->SetTime(30);
    }
    S().Calculate(true, dtFiles);
    ASSERT_EQ(S().N260ABDocsSchedule()->Count(), 1);
    EXPECT_EQ(static_cast<TN260ABSummaryItem*>(S().N260ABDocsSchedule()->GetItem(0))->ActivityCode(), u"A10");
    // A line is 30 minutes at 120.00, or 60.00, so this total is that of a single line.
    EXPECT_EQ(S().N260ABDocsScheduleProfit(), Pounds(60));
    // All three in the profit summary: 90 minutes are an hour and a half.
    EXPECT_EQ(S().N260ABProfitSummaryTime(), 90);
    // Currency counts in ten-thousandths: 15000 raw is 1.5, from 90 / 60.
    EXPECT_EQ(S().N260ABProfitSummaryTimeFractionalHours(), Currency::FromRaw(15000));
    EXPECT_EQ(S().N260ABProfitSummaryTimeStr(), QStringLiteral("90"));
    EXPECT_EQ(S().N260ABProfitSummaryProfit(), Pounds(180));
    EXPECT_EQ(S().N260ABProfitSummary()->Count(), 2) << "a10 and A10 are one activity; A11 another";
}

TEST_F(N260ABSummaries, AnUnassignedPhaseIsNamedSoAndSortsLast)
{
    TN260ABSummaryItem Node;
    EXPECT_EQ(Node.PhaseName(), QStringLiteral("Unassigned"));
    EXPECT_EQ(Node.ActivityName(), QStringLiteral("Unassigned"));
    // The largest 32-bit integer, so no coded phase or expense can sort after a node without code.
    EXPECT_EQ(Node.PhaseSortSeq(), 2147483647);
    EXPECT_EQ(Node.ExpenseSortSeq(), 2147483647);

    // In a trial statement's profit summary the phase without code comes
    // after the coded one, whatever order the lines came in.
    TN260ABPart* P = Start(nabTrial);
    S().SetN260ABWantProfitPhase(true);
    // The line without a phase goes in first on purpose: if the summary kept the order of arrival,
    // it would come out first and the check at index 1 would fail.
    TN260ABSchItem* None = Add(P, P->Items(), "A", ewtProfit);
    None->SetTime(6);
    TN260ABSchItem* Coded = Add(P, P->Items(), "A", ewtProfit);
    Coded->SetPhaseCode(QStringLiteral("P1"));
    Coded->SetTime(6);
    S().Calculate(true, dtFiles);
    ASSERT_EQ(S().N260ABProfitSummary()->Count(), 2);
    EXPECT_EQ(static_cast<TN260ABSummaryItem*>(S().N260ABProfitSummary()->GetItem(1))->PhaseName(),
              QStringLiteral("Unassigned"));
}

TEST_F(N260ABSummaries, IdentifiersAndTheCommonVatRate)
{
    Start(nabInterim);
    TExportingList* Team = S().N260ABLTM();
    for (const char* Id : {"Grade 2", "Grade 3", "X"})
        Team->Append(std::make_unique<TN260ABLTMItem>(&S()))->SetID(QString::fromLatin1(Id));
    // A taken identifier that ends in a number counts that number up until it is free: 2 and 3 are
    // in use, so 4.
    EXPECT_EQ(S().N260ABUniqueLTM(QStringLiteral("Grade 2")), QStringLiteral("Grade 4"));
    // Case is ignored when looking for a clash, so "x" meets "X". Having no number it gets a 2,
    // and the spelling asked for is kept.
    EXPECT_EQ(S().N260ABUniqueLTM(QStringLiteral("x")), QStringLiteral("x2"));
    EXPECT_EQ(S().N260ABUniqueLTM(QStringLiteral("Y")), QStringLiteral("Y"));

    // Storing the same rate twice is still one rate; 17.5, raw 175000, is what makes them vary.
    for (int Rate : {20, 20})
        S().StoreN260ABVatRate(Pounds(Rate));
    EXPECT_FALSE(S().N260ABVaryingVATRates());
    S().StoreN260ABVatRate(Currency::FromRaw(175000));
    EXPECT_TRUE(S().N260ABVaryingVATRates());
    S().StoreN260ABVatRate(Pounds(20));
    EXPECT_TRUE(S().N260ABVaryingVATRates()) << "several rates stay several";

    // The word "Grade" is taken out wherever it stands, along with the space it leaves, and the
    // rest is kept as it is. A status without the word comes back whole.
    EXPECT_EQ(TN260ABLTMItem::GradeFromStatus(QStringLiteral("Partner Grade")), QStringLiteral("Partner"));
    EXPECT_EQ(TN260ABLTMItem::GradeFromStatus(QStringLiteral("Grade B solicitor")), QStringLiteral("B solicitor"));
    EXPECT_EQ(TN260ABLTMItem::GradeFromStatus(QStringLiteral("Trainee")), QStringLiteral("Trainee"));
}

} // namespace
