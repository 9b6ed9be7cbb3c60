// A case's bill fed into its bill document end to end: committed part
// numbers, the parts and rows the schedules build, the totals they
// calculate, the phase lines of a bill grouped by bill phase, and the
// family fixed-fee bill that claims advocacy only.

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/billfeed.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/model/enhancement.h"
#include "core/model/modelclasses.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/limitation.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/billmodel/partyworklines.h"
#include "export/model/exportingschitem.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test starts from a new case file holding one category, Partner at index 0, and one fee
// earner, Ann Hill, who belongs to it. The helpers put parts, steps and timed work into the bill,
// Feed turns the bill into its export document, and the tests then read the document's parts, rows
// and totals.
class AddWorkToBill : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The classes are registered before the file is created. The care 2007 test keeps the same
        // order: it registers the legal-aid classes and then creates a new file, because the one
        // made here predates them.
        RegisterModelClasses();
        RegisterBillClasses();
        RegisterBillModelClasses();
        Current->NewFile();
        Bill = Current->Bill();
        Doc = dynamic_cast<TExportingBill*>(Bill->CaseDetails()->ExportingBill());
        // A failed assertion here ends SetUp and GoogleTest skips the test body, so the tests can
        // use Doc without a null check of their own. TearDown still runs.
        ASSERT_NE(Doc, nullptr);
        auto* Partner = static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1));
        Partner->SetDescription(QStringLiteral("Partner"));
        auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Ann Hill"));
        // Index 0 is the Partner category added above. A test that adds another category gives its
        // fee earner index 1.
        FE->SetCategoryIndex(0);
        Bill->VAT()->SetEnabled(true);
    }
    void TearDown() override { Current->SetMyFile(nullptr); }

    // Adds a part whose first rate, the Partner category's, is 200.00 an hour for preparation,
    // with VAT at 20 %. The part's rates follow the bill's categories, so a test with a second
    // category adds that category before the part and then sets ItemAt(1) itself.
    TPart* AddPart()
    {
        auto* P = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
        static_cast<TRates*>(P->Rates()->ItemAt(0))->Preparation()->SetAmount(Currency::FromPounds(200));
        P->VAT()->SetEnabled(true);
        P->VAT()->SetAmount(Currency::FromPounds(20));
        return P;
    }
    // Adds one record by Ann Hill, an hour unless told otherwise. The rate class is preparation
    // even for hearings, as that is the one rate AddPart sets: 30 minutes of a hearing come to
    // 100.00. The cast is unchecked, so the list must be one that creates attendances. The record
    // is returned for the caller to change its phase or fee earner.
    static TAttendance* Hour(TkrDataList* List, const char* Description, int Minutes = 60)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetDescription(QString::fromLatin1(Description));
        A->SetDate(QStringLiteral("12/3/2019"));
        A->SetRateClass(rcPreparation);
        A->SetFeeEarnerName(QStringLiteral("Ann Hill"));
        A->SetTime(Minutes);
        return A;
    }
    // Adds a step of the given type, with the same date as the records of Hour. The type matters
    // to the feed: the tests below rely on a hearing without counsel counting as advocacy and a
    // conference without counsel not.
    static TProceduralStep* Step(TPart* P, TStepType Type)
    {
        auto* S = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
        S->SetDate(QStringLiteral("12/3/2019"));
        S->SetProcType(Type);
        return S;
    }
    // What the export run does for a bill: clear, let the template set its
    // switches, commit the numbers and feed.
    bool Feed(TPartsByPhase Grouping = pbpNone)
    {
        // Clearing first lets a test feed the same document repeatedly without the rows of one
        // export reaching the next. Tests keep the Schedules pointer from one feed to the next,
        // but fetch the export parts again after each feed.
        Doc->Clear();
        Doc->Schedules()->SetPartsByPhase(Grouping);
        // The part numbers are committed before the work is fed, since they decide which export
        // part the work goes to. The split flag is read from the document at this point, so a test
        // has to set it before it calls Feed.
        Bill->CommitExportParts(bekBill, Doc->SplitCLSIP());
        bool NotClaimed = false;
        Bill->AddWorkToBill(NotClaimed, dtFiles);
        return NotClaimed;
    }
    // The bill's budget phases become 20 "Early" and 30 "Late".
    void EarlyAndLatePhases()
    {
        // The bill's default phases go first, so these two are the whole list and no unassigned
        // phase is left in it. The tests that replace the phases this way use phase summary
        // grouping 0.
        Bill->CostsBudgetPhases()->Clear();
        for (const auto& [ID, Name] : {std::pair{20, "Early"}, std::pair{30, "Late"}}) {
            auto* Phase = static_cast<TCostsBudgetPhase*>(Bill->CostsBudgetPhases()->Add(nullptr, -1));
            Phase->SetPhaseID(ID);
            Phase->SetPhaseName(QString::fromLatin1(Name));
        }
    }
    // Gives null when the item is not a bill part. Callers check the result before they use it.
    TExportingBillPart* BillPart(int i) const
    {
        return dynamic_cast<TExportingBillPart*>(Doc->Schedules()->Part(i));
    }
    // The first export part's one line for the party of the part's first
    // party work; null when there is not exactly one.
    TExportingBillPartyWorkSchItem* OnlyPartyLine(TPart* P) const
    {
        // The part must already have party work, as its first entry is dereferenced here. Callers
        // therefore add a party to the bill before the part and assert that PartyWorkAt(0) is not
        // null.
        TExportingBillPart* Part = BillPart(0);
        TExportingList* Lines = Part ? Part->PartyWorkList(P->PartyWorkAt(0)->Party()->PartyPosition()) : nullptr;
        return Lines && Lines->Count() == 1 ? dynamic_cast<TExportingBillPartyWorkSchItem*>(Lines->GetItem(0))
                                            : nullptr;
    }

    // These two are fixture members rather than locals of SetUp, so they exist before SetUp runs
    // and are destroyed after TearDown has let go of the file. Prompt collects the messages shown
    // during a feed, which the success fee test counts.
    TTestKarvell App;
    TScriptedPrompt Prompt;
    // Bill and Doc point into the current file and are not owned here. A test that calls NewFile
    // again has to fetch both again.
    TBill* Bill = nullptr;
    TExportingBill* Doc = nullptr;
};

TEST_F(AddWorkToBill, PartsRowsAndTotals)
{
    // Both claimed parts ask for export part 1, so their work has to meet in a single part of the
    // document.
    TPart* First = AddPart();
    First->Options()->ExportSettings()->SetBillExport(etSpecificPart);
    First->Options()->ExportSettings()->SetBillExportPart(1);
    Hour(First->Documents(), "Perusal of papers");
    Hour(Step(First, stHearingWithoutCounsel)->Attendances(), "Attendance at hearing", 30);
    TPart* Second = AddPart();
    Second->Options()->ExportSettings()->SetBillExport(etSpecificPart);
    Second->Options()->ExportSettings()->SetBillExportPart(1);
    Hour(Second->Documents(), "Perusal of more papers");
    // Were this hour claimed, the profit would be 700.00 instead of 500.00, so the totals below
    // would show it as well as the part count.
    TPart* Gone = AddPart();
    Hour(Gone->Documents(), "Excluded work");
    Gone->SetExcluded(true);

    EXPECT_FALSE(Feed());
    TExportingBillSchedules* S = Doc->Schedules();
    ASSERT_EQ(S->PartCount(), 1) << "two parts at part 1 merge; the excluded part stays out";
    TExportingBillPart* P = BillPart(0);
    ASSERT_NE(P, nullptr);
    EXPECT_EQ(P->ProcSteps()->Count(), 1);
    // The documents of both parts share one row because their VAT rates are equal. The next test
    // gives the parts different rates and gets two rows.
    ASSERT_EQ(P->DocumentsList()->Count(), 1);
    auto* Docs = dynamic_cast<TExportingBillContainerItem*>(P->DocumentsList()->GetItem(0));
    ASSERT_NE(Docs, nullptr);
    EXPECT_EQ(Docs->Items()->Count(), 2);
    // Two and a half hours at 200.00 and VAT at 20 %.
    EXPECT_EQ(S->TotalProfitIP(), Currency::FromPounds(500));
    EXPECT_EQ(S->GrandTotalIP(), Currency::FromPounds(600));
    EXPECT_EQ(Doc->GrandTotalIP(), Currency::FromPounds(600));
}

// Each record of a list goes to the row of its own step, or of its own
// part's VAT rate, however many records the list holds; a second export
// from the same document routes them afresh.
TEST_F(AddWorkToBill, EveryRecordOfAListGoesToTheRowOfItsStepOrPart)
{
    TPart* First = AddPart();
    TPart* Second = AddPart();
    // VAT stays enabled but at a rate of nought. Both parts still merge into export part 1, yet
    // the second part's documents need a row of their own there.
    Second->VAT()->SetAmount(Currency());
    for (TPart* P : {First, Second}) {
        P->Options()->ExportSettings()->SetBillExport(etSpecificPart);
        P->Options()->ExportSettings()->SetBillExportPart(1);
    }
    // The amount matters little here, as the test compares descriptions. Each description names
    // the step it was entered under, so a record in the wrong row is plain from its text.
    const auto Disbursement = [](TProceduralStep* S, const char* Description) {
        auto* D = static_cast<TDisbursement*>(S->Disbursements()->Add(nullptr, -1));
        D->SetDescription(QString::fromLatin1(Description));
        D->SetAmount(Currency::FromPounds(10));
    };
    TProceduralStep* Hearing = Step(First, stHearingWithoutCounsel);
    for (const char* D : {"Hearing 1", "Hearing 2", "Hearing 3"})
        Hour(Hearing->Attendances(), D);
    Disbursement(Hearing, "Hearing fee");
    Disbursement(Hearing, "Hearing travel");
    TProceduralStep* Conference = Step(First, stConferenceWithoutCounsel);
    for (const char* D : {"Conference 1", "Conference 2"})
        Hour(Conference->Attendances(), D);
    Disbursement(Conference, "Conference travel");
    for (const char* D : {"First papers 1", "First papers 2"})
        Hour(First->Documents(), D);
    Hour(Second->Documents(), "Second papers 1");

    // Collects the descriptions in list order. An item that is not a schedule line is passed over
    // and so shows up as a missing text in the comparison.
    const auto Texts = [](TExportingList* L) {
        QStringList T;
        for (int i = 0; i < L->Count(); ++i)
            if (auto* Line = dynamic_cast<TExportingSchItem*>(L->GetItem(i)))
                T << Line->Description();
        return T;
    };
    // The second turn feeds the same document again. Rows or routing left from the first export
    // would show as doubled, missing or misplaced texts.
    for (int Export = 0; Export < 2; ++Export) {
        Feed();
        ASSERT_EQ(Doc->Schedules()->PartCount(), 1);
        TExportingBillPart* P = BillPart(0);
        ASSERT_NE(P, nullptr);
        // Each entry is one step's row, its attendances first and its disbursements after them.
        // The comparison is sensitive to order, both of the rows and of the texts within a row.
        std::vector<QStringList> Steps;
        for (int i = 0; i < P->ProcSteps()->Count(); ++i)
            if (auto* Row = dynamic_cast<TExportingBillContainerItem*>(P->ProcSteps()->GetItem(i)))
                Steps.push_back(Texts(Row->Items()) + Texts(Row->Disbs()));
        const std::vector<QStringList> WantedSteps = {
            {"Hearing 1", "Hearing 2", "Hearing 3", "Hearing fee", "Hearing travel"},
            {"Conference 1", "Conference 2", "Conference travel"}};
        EXPECT_EQ(Steps, WantedSteps) << "export " << Export;
        std::vector<QStringList> Documents;
        for (int i = 0; i < P->DocumentsList()->Count(); ++i)
            if (auto* Row = dynamic_cast<TExportingBillContainerItem*>(P->DocumentsList()->GetItem(i)))
                Documents.push_back(Texts(Row->Items()));
        const std::vector<QStringList> WantedDocuments = {{"First papers 1", "First papers 2"},
                                                          {"Second papers 1"}};
        EXPECT_EQ(Documents, WantedDocuments) << "export " << Export << ": one row per VAT rate";
    }
}

TEST_F(AddWorkToBill, PhaseLinesOfABillGroupedByBillPhase)
{
    TPart* P = AddPart();
    Hour(P->Documents(), "Perusal");
    // Grouping 1 is used with the bill's phases left as they are. That gives sixteen phase lines,
    // lettered a to p, the last of them being the unassigned phase with ID 0.
    Doc->SetPhaseSummaryGrouping(1);
    Feed(pbpBill);
    TExportingBillSchedules* S = Doc->Schedules();
    ASSERT_EQ(S->PhaseSummaryCount(), 16);
    TExportingBillPart* Part = BillPart(0);
    ASSERT_NE(Part, nullptr);
    ASSERT_EQ(Part->Phases()->Count(), 16);
    auto* First = dynamic_cast<TExportingBillPhase*>(Part->Phases()->GetItem(0));
    auto* Last = dynamic_cast<TExportingBillPhase*>(Part->Phases()->GetItem(15));
    ASSERT_TRUE(First && Last);
    EXPECT_EQ(First->SubPartNo(), QStringLiteral("a"));
    EXPECT_EQ(First->Description(), QStringLiteral("Initial and Pre-action protocol work"));
    EXPECT_EQ(Last->SubPartNo(), QStringLiteral("p"));
    EXPECT_EQ(Last->PhaseID(), 0);
    EXPECT_EQ(S->PhaseSummaryRow(0)->PhaseName(), QStringLiteral("Initial and Pre-action protocol work"))
        << "the summary is sorted";
    // The perusal was given no phase, so its hour at 200.00 falls into the unassigned phase. With
    // VAT it would be 240.00; the phase summary works with net figures.
    EXPECT_EQ(S->NonBudgetCosts(), Currency::FromPounds(200)) << "unassigned work is outside the budget, net";
    EXPECT_EQ(S->TotalPrePostBudgetCosts(), Currency());
}

// Grouped by bill phase, a part's limitation reaches the phase summary: its
// phases share the limited profit costs in proportion to their own, to the
// penny, and a part without one keeps its phases' own figures.
TEST_F(AddWorkToBill, APartsLimitationIsSharedAmongItsPhasesInThePhaseSummary)
{
    EarlyAndLatePhases();
    TPart* Limited = AddPart();
    // The part is worth 600.00 before its limit: an hour at 200.00 in phase 20 and two hours,
    // 400.00, in phase 30.
    Hour(Limited->Documents(), "Early work", 60)->SetActualPhase(20);
    Hour(Limited->Documents(), "Late work", 120)->SetActualPhase(30);
    Limited->IPLimitation()->SetLimitType(ltMaximum);
    Limited->IPLimitation()->SetAmount(Currency::FromPounds(100));
    Limited->IPLimitation()->SetLimitBill(lbAll);
    TPart* Free = AddPart();
    Hour(Free->Documents(), "Other late work", 30)->SetActualPhase(30);
    Doc->SetPhaseSummaryGrouping(0);
    Feed(pbpBill);
    TExportingBillSchedules* S = Doc->Schedules();
    // Finds a row by phase ID, as the position of a phase in the summary is not fixed by this
    // test. A missing row gives minus one pound, which no expected figure equals, so it cannot
    // pass for a phase with no costs.
    const auto Pre = [S](int ID) {
        for (int i = 0; i < S->PhaseSummaryCount(); ++i)
            if (S->PhaseSummaryRow(i)->PhaseID() == ID)
                return S->PhaseSummaryRow(i)->PreBudgetCosts();
        return Currency::FromPounds(-1);
    };
    // 200.00 and 400.00 limited to 100.00 in all: a third and two thirds,
    // the odd penny to the larger remainder; the free part's 100.00 stays.
    EXPECT_EQ(Pre(20), Currency::FromPence(3333));
    // Phase 30 holds work of both parts: 66.67 as its share of the limited part and 100.00 for the
    // free part's half hour. The limit of one part must not touch the other part's share of the
    // same row.
    EXPECT_EQ(Pre(30), Currency::FromPence(6667) + Currency::FromPounds(100));
    EXPECT_EQ(S->PreBudgetCosts(), Currency::FromPounds(200));
    ASSERT_NE(BillPart(0), nullptr);
    // The part's own figure after the limit is 100.00 and has to equal the sum of its phases'
    // shares, 33.33 and 66.67.
    EXPECT_EQ(BillPart(0)->ActualProfitIP(), Currency::FromPounds(100));

    // The limit type stays at maximum while the amount becomes nought. That counts as no limit,
    // not as a limit to nothing: phase 20 returns to its full 200.00, and phase 30 to 400.00 plus
    // the free part's 100.00.
    Limited->IPLimitation()->SetAmount(Currency());
    Feed(pbpBill);
    EXPECT_EQ(Pre(20), Currency::FromPounds(200));
    EXPECT_EQ(Pre(30), Currency::FromPounds(500));
}

// Grouped by bill phase, each phase rounds its own rows: the bill's
// documents, a minute at 250.00 an hour in each of two phases, are 8.33 in
// one summary line and 4.17 in each phase on its own. The phases take the
// bill's figure, the penny off one of them, in the phase summary alone as
// in a bill that prints its phases.
TEST_F(AddWorkToBill, ThePhasesOfAPartAddUpToTheBillsProfitCosts)
{
    // The first feed runs with the phases forced and the second, further down, without. The total
    // must be the same both ways.
    Doc->SetForceBudgetPhases(true);
    EarlyAndLatePhases();
    TPart* P = AddPart();
    static_cast<TRates*>(P->Rates()->ItemAt(0))->Preparation()->SetAmount(Currency::FromPounds(250));
    Hour(P->Documents(), "Early work", 1)->SetActualPhase(20);
    Hour(P->Documents(), "Late work", 1)->SetActualPhase(30);
    Doc->SetPhaseSummaryGrouping(0);
    Feed(pbpBill);
    TExportingBillSchedules* S = Doc->Schedules();
    // Two minutes at 250.00 an hour are 833.33 pence, rounded to 833. One minute is 416.67 pence,
    // rounded to 417, so two phases rounded separately would add up to 834.
    EXPECT_EQ(S->PreBudgetCosts(), Currency::FromPence(833));
    // Adds up the rows without asking which of them gave up the penny. What has to hold is that
    // the printed rows sum to the printed total.
    Currency Rows;
    for (int i = 0; i < S->PhaseSummaryCount(); ++i)
        Rows += S->PhaseSummaryRow(i)->PreBudgetCosts();
    EXPECT_EQ(Rows, Currency::FromPence(833));

    Doc->SetForceBudgetPhases(false);
    Feed(pbpBill);
    EXPECT_EQ(S->PreBudgetCosts(), Currency::FromPence(833));
}

// A party's work in two or three phases: the bill rounds the party's row
// once (94 minutes at 170.00 an hour are 266.33, its VAT 53.27), each phase
// its own piece (41 and 53 minutes, 116.17 and 150.17, VAT 23.23 and
// 30.03). The largest piece takes the pence between, in its amount and its
// VAT, so the pieces add up to the bill's row and the part's totals are the
// bill's; a limited part is limited once, on the whole.
TEST_F(AddWorkToBill, APartysWorkPartedAmongPhasesAddsUpToTheBillsRow)
{
    // Each case is fed twice: ungrouped, to learn what the bill makes of the party's work as a
    // whole, and then grouped by bill phase, where the pieces must add up to those figures.
    struct TCase
    {
        const char* Name;
        std::vector<int> Minutes; // in phases 20, 30 and 40
        bool Vat;
        int LimitPounds; // 0: not limited
        // The party's row folds into the work done, charged VAT there.
        bool WorkDone = false;
    } const Cases[] = {
        {"two phases", {41, 53}, true, 0},
        {"three phases", {41, 53, 47}, true, 0},
        {"no VAT", {41, 53}, false, 0},
        {"a limited part", {41, 53}, true, 200},
        {"a work-done section", {41, 53}, true, 0, true},
    };
    static_cast<TParty*>(Bill->Parties()->Add(nullptr, -1))->SetDescription(QStringLiteral("Claimant"));
    Bill->CostsBudgetPhases()->Clear();
    // Phase 40 exists in each case but has work only in the one with three phases. An empty phase
    // must yield no piece, which the count of pieces below confirms.
    for (int ID : {20, 30, 40}) {
        auto* Phase = static_cast<TCostsBudgetPhase*>(Bill->CostsBudgetPhases()->Add(nullptr, -1));
        Phase->SetPhaseID(ID);
        Phase->SetPhaseName(QStringLiteral("Phase %1").arg(ID));
    }
    Doc->SetPhaseSummaryGrouping(0);
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The parts are replaced for each case, while the party and the phases are shared. The new
        // part gets its party work from the party already on the bill.
        Bill->Parts()->Clear();
        TPart* P = AddPart();
        static_cast<TRates*>(P->Rates()->ItemAt(0))->Preparation()->SetAmount(Currency::FromPounds(170));
        P->VAT()->SetEnabled(C.Vat);
        P->VAT()->SetAmount(C.Vat ? Currency::FromPounds(20) : Currency());
        if (C.LimitPounds > 0) {
            P->IPLimitation()->SetLimitType(ltMaximum);
            P->IPLimitation()->SetAmount(Currency::FromPounds(C.LimitPounds));
            P->IPLimitation()->SetLimitBill(lbAll);
        }
        ASSERT_NE(P->PartyWorkAt(0), nullptr);
        int Phase = 20;
        // The minutes go to phases 20, 30 and 40 in turn, so entry i of Minutes belongs to phase
        // 20 + 10 * i. The check of each piece's own rounding turns this round to find its minutes
        // again.
        for (int M : C.Minutes) {
            Hour(P->PartyWorkAt(0)->Attendances(), "Attendance", M)->SetActualPhase(Phase);
            Phase += 10;
        }

        // Set on each turn, not just for the case that needs it, as the document is shared by all
        // the cases.
        Doc->SetWorkDoneSection(C.WorkDone);
        Feed();
        const TExportingBillPartyWorkSchItem* Row = OnlyPartyLine(P);
        ASSERT_NE(Row, nullptr);
        // Work done is charged VAT once for the rows it folds.
        const Currency Whole = Row->Amount(), WholeVat = C.WorkDone ? BillPart(0)->TotalProfitIPVat() : Row->Vat();
        int All = 0;
        for (int M : C.Minutes)
            All += M;
        // Whole pence, rounded half up by adding half the divisor. 94 minutes at 17000 pence an
        // hour: 1598000 + 30 is 1598030, and divided by 60 that is 26633, or 266.33. With 141
        // minutes the result is exactly 399.50.
        EXPECT_EQ(Whole, Currency::FromPence((All * 17000 + 30) / 60)) << "the bill rounds the party's row once";
        const Currency Actual = BillPart(0)->ActualProfitIP(), ActualVat = BillPart(0)->ActualProfitIPVat();

        Feed(pbpBill);
        TExportingBillPart* Part = BillPart(0);
        ASSERT_NE(Part, nullptr);
        Currency Sum, SumVat;
        int Pieces = 0, Off = 0;
        const TPartyPosition At = P->PartyWorkAt(0)->Party()->PartyPosition();
        for (int i = 0; i < Part->Phases()->Count(); ++i) {
            auto* Ph = dynamic_cast<TExportingBillPhase*>(Part->Phases()->GetItem(i));
            ASSERT_NE(Ph, nullptr);
            // A phase keeps its work in three parts: incurred, anticipated and outside the budget.
            // All three are searched, so a piece counts wherever it was put, and one entered twice
            // would raise both the count and the sum.
            for (TExportingBillPart* Sub : {Ph->IncurredPart(), Ph->AnticipatedPart(), Ph->NonBudgetedPart()}) {
                TExportingList* Lines = Sub->PartyWorkList(At);
                // A part may have no list for this party, in which case the pointer is null and
                // the loop does not run.
                for (int j = 0; Lines && j < Lines->Count(); ++j) {
                    auto* Piece = dynamic_cast<TExportingBillPartyWorkSchItem*>(Lines->GetItem(j));
                    ASSERT_NE(Piece, nullptr);
                    ++Pieces;
                    Sum += Piece->Amount();
                    if (!C.WorkDone)
                        SumVat += Piece->Vat();
                    // Turns the phase ID back into an index of Minutes: 30 / 10 - 2 is 1, the
                    // second entry. This holds for 20, 30 and 40 only, the phases that have work
                    // here. 53 minutes give (901000 + 30) / 60, which is 15017 pence.
                    const Currency Own = Currency::FromPence((C.Minutes[size_t(Ph->PhaseID() / 10 - 2)] * 17000 + 30) / 60);
                    if (Piece->Amount() != Own)
                        ++Off;
                }
                // A phase's work done, charged VAT on the pieces it folds.
                for (int j = 0; C.WorkDone && j < Sub->WorkDoneList()->Count(); ++j)
                    if (auto* WD = dynamic_cast<TExportingBillContainerItem*>(Sub->WorkDoneList()->GetItem(j)))
                        SumVat += WD->VATIP();
            }
        }
        EXPECT_EQ(Pieces, int(C.Minutes.size()));
        // In two phases, 116.17 and 150.17 make 266.34, a penny over 266.33, so the larger becomes
        // 150.16. In three, 133.17 joins them and the sum is 399.51 against 399.50; again the
        // piece of 150.17 gives up the penny. The VAT of the two pieces is a penny short, 53.26
        // against 53.27, and is made up on the same piece.
        EXPECT_EQ(Off, 1) << "only the largest piece is off its own rounding";
        EXPECT_EQ(Sum, Whole);
        EXPECT_EQ(SumVat, WholeVat);
        // The total is the profit before the limit, the actual figure the profit after it. In the
        // limited case they differ: 266.33 in total and 200.00 actual. Both must match the
        // ungrouped bill.
        EXPECT_EQ(Part->TotalProfitIP(), Whole);
        EXPECT_EQ(Part->TotalProfitIPVat(), WholeVat);
        EXPECT_EQ(Part->ActualProfitIP(), Actual);
        EXPECT_EQ(Part->ActualProfitIPVat(), ActualVat);
        EXPECT_EQ(Part->ProfitLimitedIP(), C.LimitPounds > 0);
        if (C.LimitPounds > 0)
            EXPECT_EQ(Actual, Currency::FromPounds(C.LimitPounds));
        if (!C.Vat)
            EXPECT_TRUE(WholeVat.IsZero());
    }
}

// The legal-aid schedule of a phase bill calculates its own copies of the
// bill's phases; the bill's phase summary holds the schedule's figures
// while it is written and the bill's own again afterwards.
TEST_F(AddWorkToBill, TheLegalAidScheduleOfAPhaseBillLeavesTheBillsPhaseSummary)
{
    auto* LA = static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1));
    LA->SetDescription(QStringLiteral("Legal aid"));
    LA->SetCLS(true);
    // Ann Hill keeps Partner as her category on the bill, at 200.00 an hour, and becomes a
    // legal-aid earner on the schedule, at the 100.00 set below. The same hours therefore give
    // different figures in the two documents.
    static_cast<TFeeEarner*>(Bill->FeeEarners()->GetItem(0))->SetSchCategoryIndex(1);
    TPart* P = AddPart();
    static_cast<TRates*>(P->Rates()->ItemAt(1))->Preparation()->SetAmount(Currency::FromPounds(100));
    P->Options()->ExportSettings()->SetBillCLSSchedule(true);
    // One hour belongs to no phase and the other, below, to phase 70. The summary thus has costs
    // both outside and inside the budget to be disturbed and restored.
    Hour(Step(P, stConferenceWithoutCounsel)->Attendances(), "Conference")->SetActualPhase(-1);
    TProceduralStep* Disclosure = Step(P, stOtherAttendance);
    Disclosure->SetActualPhase(70);
    Hour(Disclosure->Attendances(), "Disclosure meeting")->SetActualPhase(70);
    Doc->SetPhaseSummaryGrouping(1);
    Feed(pbpBill);
    TExportingBillSchedules* S = Doc->Schedules();
    ASSERT_GT(S->PhaseSummaryCount(), 1);

    // The three cost figures of one summary row. The defaulted comparison lets whole summaries be
    // compared as vectors, so a changed figure, an extra row or a changed order fails the check.
    struct TRowFigures
    {
        Currency Pre, Post, Non;
        bool operator==(const TRowFigures&) const = default;
    };
    const auto Figures = [S] {
        std::vector<TRowFigures> Rows;
        for (int i = 0; i < S->PhaseSummaryCount(); ++i) {
            const TBillPhaseSummaryItem* Row = S->PhaseSummaryRow(i);
            Rows.push_back({Row->PreBudgetCosts(), Row->PostBudgetCosts(), Row->NonBudgetCosts()});
        }
        return Rows;
    };
    // Copies taken before the schedule is made, since the rows themselves carry the schedule's
    // figures while the scope is open.
    const std::vector<TRowFigures> Before = Figures();
    const Currency Budgeted = S->TotalPrePostBudgetCosts();
    const Currency Unbudgeted = S->NonBudgetCosts();
    EXPECT_EQ(Budgeted + Unbudgeted, Currency::FromPounds(400)) << "an hour at 200.00 in each phase";
    {
        // The scope object lasts for the inner block. Its end brings the bill's own figures back,
        // so the checks of the restored summary have to stand after the closing brace.
        TCLSScheduleScope Scope(S);
        S->ConvertToCLSSchedule();
        ASSERT_EQ(S->CLSScheduleParts()->Count(), 1);
        // Two hours at 100.00. Had the schedule added its figures to those of the bill, the sum
        // would be 600.00.
        EXPECT_EQ(S->TotalPrePostBudgetCosts() + S->NonBudgetCosts(), Currency::FromPounds(200))
            << "the schedule's phases at legal-aid rates, alone";
    }
    EXPECT_EQ(Figures(), Before) << "each row holds the bill's figures once";
    EXPECT_EQ(S->TotalPrePostBudgetCosts(), Budgeted);
    EXPECT_EQ(S->NonBudgetCosts(), Unbudgeted);
}

TEST_F(AddWorkToBill, FixedFeeBillClaimingAdvocacyOnly)
{
    TPart* P = AddPart();
    // Of three hours' work and a disbursement, this hour alone may be claimed. With the others let
    // in, the profit would be 600.00.
    Hour(Step(P, stHearingWithoutCounsel)->Attendances(), "Advocacy");
    TProceduralStep* Conference = Step(P, stConferenceWithoutCounsel);
    Hour(Conference->Attendances(), "Conference");
    auto* Fee = static_cast<TDisbursement*>(Conference->Disbursements()->Add(nullptr, -1));
    Fee->SetDescription(QStringLiteral("Travel"));
    Fee->SetAmount(Currency::FromPounds(10));
    Hour(P->Documents(), "Perusal");
    Doc->SetFFF(true);
    Doc->SetFFFAdvOnly(true);
    Feed();
    TExportingBillPart* Part = BillPart(0);
    ASSERT_NE(Part, nullptr);
    // Counts attendances and disbursements inside the step rows rather than the rows themselves,
    // so the conference's travel would be noticed too, while an empty row would not fail the test.
    int Items = 0;
    for (int i = 0; i < Part->ProcSteps()->Count(); ++i)
        if (auto* Line = dynamic_cast<TExportingBillContainerItem*>(Part->ProcSteps()->GetItem(i)))
            Items += Line->Items()->Count() + Line->Disbs()->Count();
    EXPECT_EQ(Items, 1) << "only the advocacy step's attendance";
    EXPECT_EQ(Part->DocumentsList()->Count(), 0);
    EXPECT_EQ(Doc->Schedules()->TotalProfitIP(), Currency::FromPounds(200));
}

TEST_F(AddWorkToBill, ASplitMixedPartAndTheLegalAidScheduleOfTheBill)
{
    auto* LA = static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1));
    LA->SetDescription(QStringLiteral("Legal aid"));
    LA->SetCLS(true);
    auto* Aider = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
    Aider->SetDescription(QStringLiteral("Lee Aid"));
    Aider->SetCategoryIndex(1);
    TPart* Mixed = AddPart();
    static_cast<TRates*>(Mixed->Rates()->ItemAt(1))->Preparation()->SetAmount(Currency::FromPounds(100));
    // One part holds work of both kinds: an hour of Ann Hill's at 200.00 between the parties and
    // an hour of Lee Aid's at 100.00 on legal aid. The claim type asserted below confirms that the
    // part counts as mixed, without which there would be nothing to split.
    Hour(Mixed->Documents(), "Inter partes perusal");
    Hour(Mixed->Documents(), "Legal aid perusal")->SetFeeEarnerName(QStringLiteral("Lee Aid"));
    Mixed->Options()->ExportSettings()->SetBillCLSSchedule(true);
    ASSERT_EQ(Mixed->WorkClaimType(), ctAll);

    Doc->SetSplitCLSIP(true);
    Doc->SetWorkDoneSection(true);
    EXPECT_FALSE(Feed());
    TExportingBillSchedules* S = Doc->Schedules();
    ASSERT_EQ(S->PartCount(), 2) << "the inter-partes work in part 1, the legal aid in part 2";
    // A split part has two numbers: the committed one for its inter-partes work and a second for
    // its legal aid.
    EXPECT_EQ(Mixed->Options()->ExportSettings()->Committed().BillActualExportPart, 1);
    EXPECT_EQ(Mixed->Options()->ExportSettings()->BillSecondExportPart(), 2);
    EXPECT_EQ(S->TotalProfitIP(), Currency::FromPounds(200));
    EXPECT_EQ(S->TotalProfitCLS(), Currency::FromPounds(100));
    EXPECT_TRUE(Doc->WantCLS() && Doc->WantIP());

    // The legal-aid schedule takes the inter-partes part and repeats the
    // bill's item numbers.
    TExportingBillPart* IP = BillPart(0);
    ASSERT_NE(IP, nullptr);
    EXPECT_TRUE(IP->InCLSSchedule());
    ASSERT_GT(IP->WorkDoneList()->Count(), 0);
    // Gives the bill's rows recognisable numbers, starting at 7, so that a number copied to the
    // schedule cannot be confused with one counted from 1.
    for (int j = 0; j < IP->WorkDoneList()->Count(); ++j)
        static_cast<TExportingSchItem*>(IP->WorkDoneList()->GetItem(j))->SetStoredItemNumber(QString::number(7 + j));
    {
        TCLSScheduleScope Scope(S);
        S->ConvertToCLSSchedule();
        ASSERT_EQ(S->CLSScheduleParts()->Count(), 1);
        auto* Sch = dynamic_cast<TExportingBillPart*>(S->CLSScheduleParts()->GetItem(0));
        ASSERT_NE(Sch, nullptr);
        ASSERT_GT(Sch->WorkDoneList()->Count(), 0);
        // Rows are compared by position as far as both lists reach. The assertions that neither
        // list is empty make sure that at least one pair is compared.
        for (int j = 0; j < std::min(IP->WorkDoneList()->Count(), Sch->WorkDoneList()->Count()); ++j)
            EXPECT_EQ(static_cast<TExportingSchItem*>(Sch->WorkDoneList()->GetItem(j))->StoredItemNumber(),
                      QString::number(7 + j));
    }
    EXPECT_FALSE(S->CLSSchedule());
    EXPECT_EQ(S->PartCount(), 2) << "the bill's own parts are kept";
    EXPECT_EQ(S->TotalProfitIP(), Currency::FromPounds(200)) << "the bill's totals are back";
    EXPECT_EQ(S->TotalProfitCLS(), Currency::FromPounds(100));
    // 200.00 and 100.00 of profit with 20 % VAT on both: 300.00 and 60.00.
    EXPECT_EQ(S->GrandTotal(), Currency::FromPounds(360));
}

TEST_F(AddWorkToBill, PartyWorkGoesToItsCategoryLine)
{
    static_cast<TParty*>(Bill->Parties()->Add(nullptr, -1))->SetDescription(QStringLiteral("Claimant"));
    TPart* P = AddPart();
    ASSERT_NE(P->PartyWorkAt(0), nullptr);
    // The disbursement is entered inside the letter, not in a list of the party work itself. The
    // feed has to reach it through the attendance and put it on the same category line.
    TAttendance* Letter = Hour(P->PartyWorkAt(0)->LongLetters(), "Long letter out", 12);
    auto* Fee = static_cast<TDisbursement*>(Letter->Disbursements()->Add(nullptr, -1));
    Fee->SetDescription(QStringLiteral("Courier"));
    Fee->SetAmount(Currency::FromPounds(15));
    Feed();
    TExportingBillPart* Part = BillPart(0);
    ASSERT_NE(Part, nullptr);
    TExportingList* PartyLines = Part->PartyWorkList(P->PartyWorkAt(0)->Party()->PartyPosition());
    ASSERT_NE(PartyLines, nullptr);
    ASSERT_EQ(PartyLines->Count(), 1);
    auto* PW = dynamic_cast<TExportingBillPartyWorkSchItem*>(PartyLines->GetItem(0));
    ASSERT_NE(PW, nullptr);
    ASSERT_EQ(PW->Items()->Count(), 1) << "one category line";
    auto* Cat = dynamic_cast<TExportingBillPartyCatSchItem*>(PW->Items()->GetItem(0));
    ASSERT_NE(Cat, nullptr);
    EXPECT_EQ(Cat->LongLOs()->Count(), 2) << "the letter and, by its list's kind, the disbursement in it";
}

// A step whose phase was never set (-1), and work inside it, belong to the
// unassigned phase of a phase bill under every grouping; a step coded to no
// phase takes the phase its first coded attendance gives it.
// A bill that shows the care 2007 fixed fee takes it from the claim's
// settings, as claimed (here halved); without the switch it shows none.
// Party work of two fee earners of two categories, their records taking
// turns in one list: each record goes to its own category's line with its
// own fee earner's initials and category, in a second export as in the
// first.
TEST_F(AddWorkToBill, PartyWorkOfTwoCategoriesInOneListGoesToEachCategoryLine)
{
    static_cast<TParty*>(Bill->Parties()->Add(nullptr, -1))->SetDescription(QStringLiteral("Claimant"));
    auto* Trainee = static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1));
    Trainee->SetDescription(QStringLiteral("Trainee"));
    auto* Bob = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
    Bob->SetDescription(QStringLiteral("Bob Ray"));
    Bob->SetCategoryIndex(1);
    TPart* P = AddPart();
    // All the rates are set, as AddPart prices the first category only and the second fee earner
    // belongs to the other one.
    for (int i = 0; i < P->Rates()->Count(); ++i)
        static_cast<TRates*>(P->Rates()->ItemAt(i))->Preparation()->SetAmount(Currency::FromPounds(100));
    ASSERT_NE(P->PartyWorkAt(0), nullptr);
    TkrDataList* Letters = P->PartyWorkAt(0)->LongLetters();
    // Each record is described by its fee earner's name, so a record under the wrong category, or
    // with another earner's initials, shows in the text of its line. The earners alternate, so
    // consecutive records belong to different categories.
    for (const char* Who : {"Ann Hill", "Bob Ray", "Ann Hill", "Bob Ray", "Ann Hill"})
        Hour(Letters, Who, 12)->SetFeeEarnerName(QString::fromLatin1(Who));

    for (int Export = 0; Export < 2; ++Export) {
        Feed();
        TExportingBillPartyWorkSchItem* PW = OnlyPartyLine(P);
        ASSERT_NE(PW, nullptr) << "one line for the party";
        // Builds one text per category line, such as "Trainee: Bob Ray BR 1, Bob Ray BR 1", so
        // that grouping, order, initials and category position are checked in one comparison.
        QStringList Rows;
        for (int i = 0; i < PW->Items()->Count(); ++i)
            if (auto* Cat = dynamic_cast<TExportingBillPartyCatSchItem*>(PW->Items()->GetItem(i))) {
                QStringList Lines;
                for (int j = 0; j < Cat->LongLOs()->Count(); ++j)
                    if (auto* L = dynamic_cast<TExportingSchItem*>(Cat->LongLOs()->GetItem(j)))
                        Lines << QStringLiteral("%1 %2 %3")
                                     .arg(L->Description(), L->FeeEarnerInitials())
                                     .arg(L->CategoryOrder());
                Rows << Cat->CategoryName() + QStringLiteral(": ") + Lines.join(QStringLiteral(", "));
            }
        // Each line with its fee earner's initials (made from the name)
        // and its category's position.
        EXPECT_EQ(Rows, QStringList({QStringLiteral("Partner: Ann Hill AH 0, Ann Hill AH 0, Ann Hill AH 0"),
                                     QStringLiteral("Trainee: Bob Ray BR 1, Bob Ray BR 1")}))
            << "export " << Export;
    }
}

TEST_F(AddWorkToBill, TheCare2007FixedFeeComesFromTheClaim)
{
    RegisterLegalAidClasses();
    // SetUp's file was created without the legal-aid classes, so a new one takes its place. Bill
    // and Doc still point into the old file until they are fetched again below.
    Current->NewFile();
    Bill = Current->Bill();
    Doc = dynamic_cast<TExportingBill*>(Bill->CaseDetails()->ExportingBill());
    auto* Claim = dynamic_cast<TClaim1*>(Bill->CaseDetails()->CLAIM1());
    ASSERT_TRUE(Doc && Claim);
    Claim->Care2007Settings()->SetFixedFee(Currency::FromPounds(1000));
    Claim->Care2007Settings()->SetChangeOfSolicitorHalfFee(true);
    // The new file has no categories, fee earners or rates from SetUp. That does no harm here,
    // because the fixed fee comes from the claim and no other figure is checked.
    Hour(static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1))->Documents(), "Perusal");
    // The switch goes on and then off again. The last turn shows that a fee taken up by one export
    // does not stay in the document for the next. Half of 1,000.00 is 500.00.
    for (bool Show : {false, true, false}) {
        Doc->SetFFFShowFixedFeeCare2007(Show);
        Feed();
        EXPECT_EQ(Doc->Schedules()->FixedFee(), Show ? Currency::FromPounds(500) : Currency()) << Show;
    }
}

TEST_F(AddWorkToBill, StepsWithoutAPhaseStayInAPhaseBill)
{
    TPart* P = AddPart();
    TProceduralStep* Uncoded = Step(P, stConferenceWithoutCounsel);
    // -1 means that no phase was ever set, while 0 is the code for unassigned. Both this step and
    // its attendance carry -1, and the feed must bring them to phase 0 rather than drop them for
    // want of a matching phase.
    Uncoded->SetActualPhase(-1);
    Hour(Uncoded->Attendances(), "Conference")->SetActualPhase(-1);
    TProceduralStep* ByItem = Step(P, stOtherAttendance);
    // The step itself is coded to no phase, but its attendance to phase 70. The step's row is
    // expected in phase 70, so the attendance decides.
    ByItem->SetActualPhase(0);
    Hour(ByItem->Attendances(), "Disclosure meeting")->SetActualPhase(70);
    ASSERT_EQ(Uncoded->ActualPhase(), -1);
    // Looks a phase line up by its ID and gives null when the part has none, so the assertion
    // below reports a missing phase instead of the test crashing on it.
    const auto PhaseOf = [](TExportingBillPart* Part, int32_t ID) -> TExportingBillPhase* {
        for (int i = 0; i < Part->Phases()->Count(); ++i)
            if (auto* Ph = dynamic_cast<TExportingBillPhase*>(Part->Phases()->GetItem(i)); Ph && Ph->PhaseID() == ID)
                return Ph;
        return nullptr;
    };
    for (int Grouping : {1, 2}) {
        Doc->SetPhaseSummaryGrouping(Grouping);
        Feed(pbpBill);
        TExportingBillPart* Part = BillPart(0);
        ASSERT_NE(Part, nullptr) << Grouping;
        TExportingBillPhase* Unassigned = PhaseOf(Part, 0);
        TExportingBillPhase* Disclosure = PhaseOf(Part, 70);
        ASSERT_TRUE(Unassigned && Disclosure) << Grouping;
        ASSERT_EQ(Unassigned->NonBudgetedPart()->ProcSteps()->Count(), 1) << Grouping;
        auto* Row = dynamic_cast<TExportingBillContainerItem*>(Unassigned->NonBudgetedPart()->ProcSteps()->GetItem(0));
        ASSERT_NE(Row, nullptr);
        EXPECT_EQ(Row->Items()->Count(), 1) << "the uncoded attendance is on the bill, grouping " << Grouping;
        EXPECT_EQ(Disclosure->IncurredPart()->ProcSteps()->Count(), 1) << Grouping;
        // An hour at 200.00 in each phase.
        EXPECT_EQ(Doc->Schedules()->TotalProfitIP(), Currency::FromPounds(400)) << Grouping;
    }
}

TEST_F(AddWorkToBill, StepsTheDocumentDoesNotWantAndTheChronology)
{
    TPart* P = AddPart();
    // The steps are coded to no phase (unassigned) before they hold work.
    TProceduralStep* Assessed = Step(P, stHearingWithoutCounsel);
    Assessed->SetActualPhase(0);
    Hour(Assessed->Attendances(), "Summarily assessed hearing");
    // The hearing is summarily assessed, yet it still counts among the three entries expected in
    // the chronology.
    Assessed->SummaryAssessmentDetails()->SetEnabled(true);
    TProceduralStep* Dated = Step(P, stConferenceWithoutCounsel);
    Dated->SetActualPhase(0);
    Hour(Dated->Attendances(), "Conference");
    TProceduralStep* Undated = Step(P, stOtherAttendance);
    Undated->SetActualPhase(0);
    // Step gave it a date like the others; without one, its place in the chronology depends on the
    // document's setting for blank dates.
    Undated->SetDate(QString());
    Hour(Undated->Attendances(), "Meeting");
    Doc->SetWantIP(false);
    Feed();
    EXPECT_EQ(Doc->Schedules()->PartCount(), 0) << "an inter-partes part is not wanted";
    Doc->SetWantIP(true);

    Doc->SetPhaseSummaryGrouping(1);
    for (bool Top : {false, true}) {
        Doc->SetBlankDatesToTop(Top);
        Feed(pbpBill);
        TExportingList* Chronology = Doc->Schedules()->Chronology();
        ASSERT_EQ(Chronology->Count(), 3) << "every step with a line";
        auto* First = static_cast<TExportingSchItem*>(Chronology->GetItem(0));
        auto* Last = static_cast<TExportingSchItem*>(Chronology->GetItem(2));
        // The undated step comes last by default and first when blank dates go to the top. It is
        // recognised by its description, which differs from those of the other two step types.
        EXPECT_EQ((Top ? First : Last)->Description(), Undated->Description()) << Top;
    }
}

TEST_F(AddWorkToBill, SuccessFeeOnTheBillAndOnAPhaseBillWithoutAnUnassignedPhase)
{
    TPart* P = AddPart();
    // Five hours at 200.00: 1,000.00 of profit.
    Hour(P->Documents(), "Perusal", 300);
    auto* SF = static_cast<TSuccessFee*>(Bill->SuccessFees()->Add(nullptr, -1));
    // Percentages are held as currency, so 25 pounds stand for 25 %.
    SF->SetPercentage(Currency::FromPounds(25));
    SF->SetLocation(sflEachPart);
    // The assignment is an index into the bill's success fees, here the one just added. Without it
    // the part would not be tied to that fee.
    P->SetSuccessFeeAssignment(0);
    for (bool CDFeeFirst : {false, true}) {
        Doc->SetCDFeeOnSuccessFee(CDFeeFirst);
        Feed();
        TExportingBillPart* Part = BillPart(0);
        ASSERT_NE(Part, nullptr);
        // 1,000.00 of profit and a quarter of it as the fee make 1,250.00, and VAT at 20 % brings
        // that to 1,500.00. The switch for the order of the two fees must not change either
        // figure.
        EXPECT_EQ(Part->TotalProfitIP(), Currency::FromPounds(1250)) << CDFeeFirst;
        EXPECT_EQ(Doc->Schedules()->GrandTotalIP(), Currency::FromPounds(1500)) << CDFeeFirst;
    }
    // Limited to 10 % of 2,000.00 damages.
    SF->SetLimit(true);
    SF->SetLimitPercentage(Currency::FromPounds(10));
    SF->SetDamages(Currency::FromPounds(2000));
    Feed();
    // Unlimited, the fee would be 250.00. The limit of 200.00 is lower and takes its place:
    // 1,000.00 and 200.00.
    EXPECT_EQ(Doc->Schedules()->TotalProfitIP(), Currency::FromPounds(1200));
    SF->SetLimit(false);

    // Budget phases without an unassigned one: the fee lands in the part
    // itself, after one message.
    Bill->CostsBudgetPhases()->Clear();
    auto* Phase = static_cast<TCostsBudgetPhase*>(Bill->CostsBudgetPhases()->Add(nullptr, -1));
    Phase->SetPhaseID(20);
    Phase->SetPhaseName(QStringLiteral("Early"));
    Hour(P->Documents(), "Coded", 60)->SetActualPhase(20);
    Doc->SetPhaseSummaryGrouping(0);
    // Messages of the earlier feeds are dropped, so the count below is that of the one feed that
    // follows.
    Prompt.Messages.clear();
    Feed(pbpBill);
    EXPECT_EQ(Prompt.Messages.count(QStringLiteral("Error locating the correct part for the success fee. The success "
                                                   "fee may not show in the bill!!!")),
              1);
}

TEST_F(AddWorkToBill, TheLegalAidScheduleLeavesTheBillsSuccessFees)
{
    TPart* P = AddPart();
    P->Options()->ExportSettings()->SetBillCLSSchedule(true);
    Hour(P->Documents(), "Perusal", 300);
    auto* SF = static_cast<TSuccessFee*>(Bill->SuccessFees()->Add(nullptr, -1));
    SF->SetPercentage(Currency::FromPounds(25));
    SF->SetLocation(sflEachPart);
    P->SetSuccessFeeAssignment(0);
    for (bool CDFeeFirst : {false, true}) {
        Doc->SetCDFeeOnSuccessFee(CDFeeFirst);
        Feed();
        TExportingBillSchedules* S = Doc->Schedules();
        TExportingBillPart* Part = BillPart(0);
        ASSERT_NE(Part, nullptr);
        // Taken before the schedule is made. A fee that the conversion added to the bill's own
        // part would raise this count, and with it the part's profit above 1,250.00.
        const int Fees = Part->SuccessFees()->Count();
        ASSERT_GT(Fees, 0);
        {
            TCLSScheduleScope Scope(S);
            // The conversion happens inside the scope and the checks after it. The part fetched
            // before the block is still used there, as making the schedule leaves the bill's own
            // parts in place.
            S->ConvertToCLSSchedule();
        }
        EXPECT_EQ(Part->SuccessFees()->Count(), Fees) << CDFeeFirst;
        EXPECT_EQ(Part->TotalProfitIP(), Currency::FromPounds(1250)) << CDFeeFirst;
        EXPECT_EQ(S->GrandTotalIP(), Currency::FromPounds(1500)) << CDFeeFirst;
    }
}

TEST_F(AddWorkToBill, LegalAidUpliftIntoAdvocacyOrIntoCoreAndEnhancement)
{
    auto* LA = static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1));
    LA->SetDescription(QStringLiteral("Legal aid"));
    LA->SetCLS(true);
    // The enhancement is changed through the category's working item and takes effect on the
    // category when SaveEnhancement is called, so that call has to follow the change.
    TEnhancementItem* Uplift = LA->EnhancementW();
    Uplift->SetActualValue(rcPreparation, Currency::FromPounds(50));
    LA->SaveEnhancement();
    auto* Aider = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
    Aider->SetDescription(QStringLiteral("Lee Aid"));
    Aider->SetCategoryIndex(1);
    struct Case
    {
        bool Advocacy;
        int Adv, Core, Enh;
    };
    // The same hour at 100.00 with an uplift of 50 % is worth 150.00 in both cases. As advocacy it
    // is one figure with the uplift inside; otherwise it is parted into 100.00 of core costs and
    // 50.00 of enhancement.
    for (const Case& C : {Case{true, 150, 0, 0}, Case{false, 0, 100, 50}}) {
        Bill->Parts()->Clear();
        TPart* P = AddPart();
        static_cast<TRates*>(P->Rates()->ItemAt(1))->Preparation()->SetAmount(Currency::FromPounds(100));
        // The type of the step is the sole difference between the two cases, and it decides which
        // totals the work goes to.
        TProceduralStep* S = Step(P, C.Advocacy ? stHearingWithoutCounsel : stConferenceWithoutCounsel);
        Hour(S->Attendances(), "Hearing")->SetFeeEarnerName(QStringLiteral("Lee Aid"));
        Feed();
        TExportingBillSchedules* Sch = Doc->Schedules();
        EXPECT_EQ(Sch->TotalAdv(), Currency::FromPounds(C.Adv)) << C.Advocacy;
        EXPECT_EQ(Sch->TotalCore(), Currency::FromPounds(C.Core)) << C.Advocacy;
        EXPECT_EQ(Sch->TotalEnh(), Currency::FromPounds(C.Enh)) << C.Advocacy;
        // The legal-aid profit must come to the same sum whichever way the uplift is shown.
        EXPECT_EQ(Sch->TotalProfitCLS(), Currency::FromPounds(150)) << C.Advocacy;
    }
}

} // namespace
