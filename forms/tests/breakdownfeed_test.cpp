// The bill fed into the breakdown's schedules: which section each record of
// a breakdown and of a statement of fixed costs reaches, party lines shared
// by parties of one name, assessed steps giving their figures instead of
// their work, what is left out and noted, and Clear.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/fixedcosts.h"
#include "core/framework/scan.h"
#include "core/framework/ui.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/model/modelclasses.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/vat.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/workassignment.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/model/successfeeline.h"
#include "forms/breakdown.h"
#include "forms/breakdownpart.h"
#include "forms/breakdownschedules.h"
#include "forms/breakdowntemplate.h"
#include "forms/formsclasses.h"
#include "core/bill/partoptions.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Feeds a small bill through the export path and checks where each record lands in the breakdown's
// schedules. A test puts its records on the bill made by SetUp and usually calls Feed, which
// clears the breakdown, sets its kind, commits the bill's parts and adds their work. It then reads
// the schedules through S or the first breakdown part through BP. B, S and BP look their objects
// up at every call, so they follow the current bill. Some tests go on to call a single rule, such
// as RouteWork, on a part that Feed has made, and one fills a schedules object of its own.
struct BreakdownFeed : ::testing::Test
{
    // Members are destroyed in the reverse of this order, so App outlives the prompt and the
    // current file.
    TTestKarvell App;
    TScriptedPrompt Prompt;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    // Points into the bill's own list of parts and is set by SetUp; the fixture does not own it.
    TPart* Part = nullptr;

    void SetUp() override
    {
        // The classes are registered before NewFile, so they are known when the file and its bill
        // are made. The bill model's classes are not among them; the test that needs success-fee
        // lines registers those itself.
        RegisterModelClasses();
        RegisterCaseFileClasses();
        RegisterFormsClasses();
        // The current installed before is kept, since TearDown has to put it back. Otherwise the
        // pointer installed here would outlive Cur.
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        TBill& Bill = *Cur.Bill();
        // Works whether or not a new bill comes with a part, so the tests can count on Part being
        // the one part they start with.
        Part = Bill.Parts()->Count() > 0 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                         : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        // One fee earner at 120.00 an hour, so that attendances can be priced.
        static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Earner"));
        FE->SetCategoryIndex(0);
        // Every rates row gets the same figure, so the price does not depend on which row applies:
        // 30 minutes come to 60.00. Only preparation and advocacy are set here; a test that needs
        // another class, such as letters in, sets its rate itself.
        for (int r = 0; r < Part->Rates()->Count(); ++r) {
            auto* Rates = static_cast<TRates*>(Part->Rates()->ItemAt(r));
            Rates->Preparation()->SetAmount(Currency::FromPounds(120));
            Rates->Advocacy()->SetAmount(Currency::FromPounds(120));
        }
    }
    void TearDown() override { InstallCurrent(Previous); }

    TBreakdown& B() { return *dynamic_cast<TBreakdown*>(Cur.Bill()->CaseDetails()->Breakdown()); }
    TBreakdownSchedules& S() { return *B().Schedules(); }

    // The count is taken after the record is added, so descriptions in one list run from
    // "Disbursement 1" and differ from each other. Neither the court-fee nor the expert-fee mark
    // is set; the caller adds what its case needs.
    TDisbursement* Disb(TDisbursementList* List, int Pounds)
    {
        auto* D = static_cast<TDisbursement*>(List->Add(nullptr, -1));
        D->SetDescription(QStringLiteral("Disbursement %1").arg(List->Count()));
        D->SetAmount(Currency::FromPounds(Pounds));
        return D;
    }
    // The fee earner is found by name, so this text has to match the one SetUp gives. The rate
    // class is left as the new record has it; tests that depend on the class set it afterwards.
    TAttendance* Att(TAttendanceList* List, int Minutes)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetDescription(QStringLiteral("Work %1").arg(List->Count()));
        A->SetFeeEarnerName(QStringLiteral("Earner"));
        A->SetTime(Minutes);
        return A;
    }
    // Answers the place of the new party at the end of the bill's list, which is the index
    // PartyWorkFor takes.
    int AddParty(const QString& Name, TPartyPosition Position)
    {
        TBill& Bill = *Cur.Bill();
        auto* P = static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1));
        P->SetDescription(Name);
        P->SetPartyPosition(Position);
        return Bill.Parties()->Count() - 1;
    }
    // Adds a further party work at each call, even when the part already has one for the party.
    // Two calls with one index therefore give two records of the same party.
    TPartyWork* PartyWorkFor(int PartyIndex)
    {
        auto* PW = static_cast<TPartyWork*>(Part->PartyWork()->Add(nullptr, -1));
        PW->SetPartyIndex(PartyIndex);
        return PW;
    }
    // What the export engine does for a breakdown kind, the kind set as a
    // template sets it.
    void Feed(bool FixedCosts)
    {
        // Clear has to come before the kind is set, because it resets the kind along with the
        // schedules; in the other order a statement of fixed costs would be fed as a plain
        // breakdown.
        B().Clear();
        S().SetIsFRC(FixedCosts);
        // The kind goes in twice, to the schedules above and to the commit here, both from the one
        // argument so that they cannot differ.
        Cur.Bill()->CommitExportParts(bekBreakdown, false, false, FixedCosts);
        bool NotClaimed = false;
        Cur.Bill()->AddWorkToBreakdown(NotClaimed, dtFiles);
    }
    // Null when nothing was exported or when the first part is of another class, so tests assert
    // it before use. Since Feed clears the schedules, a part fetched before a Feed must not be
    // used after it.
    TBreakdownPart* BP() { return S().PartCount() > 0 ? dynamic_cast<TBreakdownPart*>(S().Part(0)) : nullptr; }
};

// A court fee has no section of its own in a breakdown: the 50.00 goes to the other disbursements,
// while the 70.00 goes to the expert fees and the 30 minutes to the documents. The part's own
// lists, Items and DisbsList, stay empty because the lines sit in sections.
TEST_F(BreakdownFeed, EachRecordReachesItsSectionOfTheBreakdown)
{
    TDisbursement* Court = Disb(Part->MiscDisbs(), 50);
    Court->SetCourtFees(true);
    Disb(Part->MiscDisbs(), 70)->SetExpertFees(true);
    TAttendance* Doc = Att(Part->Documents(), 30);
    Feed(false);
    TBreakdownPart* P = BP();
    ASSERT_NE(P, nullptr);
    ASSERT_EQ(P->OtherDisbs()->Items()->Count(), 1);
    ASSERT_EQ(P->ExpertFees()->Items()->Count(), 1);
    EXPECT_EQ(P->Documents()->Items()->Count(), 1);
    EXPECT_EQ(P->Items()->Count(), 0);
    EXPECT_EQ(P->DisbsList()->Count(), 0);
    // A section's lines belong to the section, and through it to the part.
    auto* Line = dynamic_cast<TBreakdownSchItem*>(P->Documents()->Items()->GetItem(0));
    ASSERT_NE(Line, nullptr);
    EXPECT_EQ(Line->FindOwner(u"TBreakdownSection"), P->Documents());
    EXPECT_EQ(Line->ExportingPart(), P);
    EXPECT_TRUE(S().Unplaced().empty());
    (void)Doc;
}

// Here the court fee does have its own list, apart from the unmarked 70.00, and the 30 minutes of
// document work give no line. The part is a TFRCPart, so it is fetched from the schedules and not
// through BP.
TEST_F(BreakdownFeed, TheStatementOfFixedCostsListsOnlyDisbursements)
{
    Disb(Part->MiscDisbs(), 50)->SetCourtFees(true);
    Disb(Part->MiscDisbs(), 70);
    Att(Part->Documents(), 30);
    Feed(true);
    ASSERT_EQ(S().PartCount(), 1);
    auto* P = dynamic_cast<TFRCPart*>(S().Part(0));
    ASSERT_NE(P, nullptr);
    EXPECT_EQ(P->CourtFees()->Count(), 1);
    EXPECT_EQ(P->Disbursements()->Count(), 1);
    EXPECT_EQ(P->Items()->Count(), 0);
}

// The bill keeps its parties' names unique (case ignored), so names alike
// but for case are one party's records: they share one party line, whose
// order is the first record's.
TEST_F(BreakdownFeed, RecordsOfOnePartyShareOneLine)
{
    const int Smith = AddParty(QStringLiteral("Smith"), ppAfterDocuments);
    // A party placed nowhere lists nothing, and that is noted.
    TAttendance* Nowhere = Att(PartyWorkFor(AddParty(QStringLiteral("Jones"), ppNone))->Attendances(), 10);
    // First is added before the other record of Smith, so it has the lower list index. The 30 and
    // the 20 minutes end on one line, and that line must carry First's index as its order.
    TPartyWork* First = PartyWorkFor(Smith);
    Att(First->Attendances(), 30);
    Att(PartyWorkFor(Smith)->Attendances(), 20);
    Feed(false);
    TBreakdownPart* P = BP();
    ASSERT_NE(P, nullptr);
    // The party's position picks the section: "after documents" fills that section and leaves the
    // general party work empty.
    EXPECT_EQ(P->PartyWork()->Items()->Count(), 0);
    ASSERT_EQ(P->PartyWorkAfterDocs()->Items()->Count(), 1);
    auto* Line = dynamic_cast<TBreakdownPartySchItem*>(P->PartyWorkAfterDocs()->Items()->GetItem(0));
    ASSERT_NE(Line, nullptr);
    EXPECT_EQ(Line->PartyName(), QStringLiteral("Smith"));
    EXPECT_EQ(Line->PartyOrder(), First->ListIndex());
    EXPECT_GT(Line->Attendances()->Count(), 0);
    // Only the attendance of the party without a position is noted; Smith's two records found
    // their line and leave no entry.
    ASSERT_EQ(S().Unplaced().size(), 1u);
    EXPECT_EQ(S().Unplaced()[0].Work, Nowhere);
}

// While the assessment is on, its figures go to the part's SAC and the step's own attendance is
// not listed. The hour would be worth 120.00, so a profit of exactly 400.00 also shows that the
// work is not added to the assessed sum.
TEST_F(BreakdownFeed, AnAssessedStepGivesItsFiguresNotItsWork)
{
    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    Step->SetProcType(stHearingWithCounsel);
    TSummaryAssessmentDetails* SAS = Step->SummaryAssessmentDetails();
    ASSERT_NE(SAS, nullptr);
    SAS->SetEnabled(true);
    SAS->SetProfit(Currency::FromPounds(400));
    SAS->SetProfitVat(Currency::FromPounds(80));
    // Counsel's assessed fee is kept by counsel of the bill.
    static_cast<TCounsel*>(Cur.Bill()->Counsel()->Add(nullptr, -1))->SetDescription(QStringLiteral("Ms Brief"));
    // The index refers to the counsel just added, and it is set before the fee because the fee is
    // kept under the counsel assigned.
    SAS->SetCounselAssignmentIndex(0);
    SAS->SetCounsel(Currency::FromPounds(250));
    Att(Step->Attendances(), 60);
    Feed(false);
    TBreakdownPart* P = BP();
    ASSERT_NE(P, nullptr);
    EXPECT_EQ(P->HearingsWithCounsel()->Items()->Count(), 0);
    EXPECT_EQ(P->SAC()->Profit(), Currency::FromPounds(400));
    EXPECT_EQ(P->SAC()->ProfitVat(), Currency::FromPounds(80));
    EXPECT_EQ(P->SAC()->Counsel(), Currency::FromPounds(250));
    // Offered to the schedules directly, the step is turned down too, for as long as its
    // assessment is enabled.
    EXPECT_FALSE(S().AddProc(Step));

    // Without the assessment the step's attendance is a hearing with counsel.
    SAS->SetEnabled(false);
    Feed(false);
    // The second Feed has cleared the schedules and made new parts, so the part is fetched again
    // and P is no longer used.
    ASSERT_NE(BP(), nullptr);
    EXPECT_EQ(BP()->HearingsWithCounsel()->Items()->Count(), 1);
}

TEST_F(BreakdownFeed, ClearEmptiesTheSchedulesAndTheKind)
{
    Disb(Part->MiscDisbs(), 50);
    Feed(true);
    // These two kinds are set after Feed, whose own Clear would drop them. Together with the
    // fixed-costs kind from Feed, all three are on before the Clear under test.
    S().SetIsSAS(true);
    S().SetIsN260(true);
    // Without a part to begin with, the empty count below would prove nothing.
    ASSERT_GT(S().PartCount(), 0);
    B().Clear();
    EXPECT_EQ(S().PartCount(), 0);
    EXPECT_FALSE(S().IsFRC());
    EXPECT_FALSE(S().IsSAS());
    EXPECT_FALSE(S().IsN260());
    EXPECT_TRUE(S().Unplaced().empty());
}

// The fee carries both marks, counsel's assignment and the expert flag, and counsel's wins: it is
// listed once, under counsel's fees, and not a second time under the experts'.
TEST_F(BreakdownFeed, CounselsFeesStayCounselsFeesWhenMarkedAsExpertFees)
{
    TBill& Bill = *Cur.Bill();
    static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1))->SetDescription(QStringLiteral("Ms Brief"));
    Bill.CounselAssignments()->Add(nullptr, -1);
    TDisbursement* Fee = Disb(Part->MiscDisbs(), 500);
    Fee->SetCounselAssignmentIndex(0);
    Fee->SetExpertFees(true);
    // Confirms that the assignment has made this a counsel's fee; otherwise a mistake in the setup
    // would look like a routing failure below.
    ASSERT_TRUE(Fee->Counsel());
    Feed(false);
    ASSERT_NE(BP(), nullptr);
    EXPECT_EQ(BP()->CounselFees()->Items()->Count(), 1);
    EXPECT_EQ(BP()->ExpertFees()->Items()->Count(), 0);
}

// A success fee's own disbursements: an expert's fee among them is an
// expert fee; the rest are the additional-liability disbursements.
TEST_F(BreakdownFeed, ASuccessFeesDisbursementMarkedExpertIsAnExpertFee)
{
    TDisbursement* Expert = Disb(Part->MiscDisbs(), 300);
    Expert->SetExpertFees(true);
    TDisbursement* Premium = Disb(Part->MiscDisbs(), 200);
    // The feed serves to make the part. It places the two records as ordinary disbursements; the
    // loop then routes them again by hand as a success fee's disbursements, the data type under
    // test.
    Feed(false);
    TBreakdownPart* P = BP();
    ASSERT_NE(P, nullptr);
    struct TCase
    {
        TDisbursement* Work;
        TBreakdownSection* Expected;
    };
    for (const TCase& C : {TCase{Expert, P->ExpertFees()}, TCase{Premium, P->SFDisbs()}}) {
        // RouteWork answers in two ways: it returns the list that takes the line and sets Owner to
        // the section that the line will belong to. Both have to name the same section.
        TGridObject* Owner = nullptr;
        EXPECT_EQ(S().RouteWork(P, dtSuccessFeeDisbs, C.Work, rcPreparation, Owner), C.Expected->Items());
        EXPECT_EQ(Owner, C.Expected);
    }
}

// Party routines are calls, letters and e-mails; one at any other rate class
// has no list, is left out and is noted with its amount.
TEST_F(BreakdownFeed, APartyRoutineAtThePreparationRateIsLeftOutAndNoted)
{
    const int Smith = AddParty(QStringLiteral("Smith"), ppAfterDocuments);
    TAttendance* Routine = Att(PartyWorkFor(Smith)->Attendances(), 6);
    Feed(false);
    TBreakdownPart* P = BP();
    ASSERT_NE(P, nullptr);
    // The size is taken after the feed, so that the check counts only what the direct call adds
    // and does not rest on what the feed noted.
    const size_t Before = S().Unplaced().size();
    TGridObject* Owner = nullptr;
    // No list for the record means a null result, and the record is noted in the same call. A
    // caller therefore has to test the result before adding a line to it.
    EXPECT_EQ(S().RouteWork(P, dtPartyWorkROutines, Routine, rcPreparation, Owner), nullptr);
    ASSERT_EQ(S().Unplaced().size(), Before + 1);
    EXPECT_EQ(S().Unplaced().back().Work, Routine);
    EXPECT_EQ(S().Unplaced().back().DataType, dtPartyWorkROutines);
    // The same routine as a telephone call has its list.
    EXPECT_NE(S().RouteWork(P, dtPartyWorkROutines, Routine, rcTC, Owner), nullptr);
}

// A hub whose scan enters only the sections given and collects the texts
// of the windows without grids.
class TSectionScan final : public TUIService
{
public:
    // Takes the place of the installed UI service for its own lifetime, and the destructor puts
    // the former one back. Hubs must therefore be destroyed in the reverse order of their making.
    explicit TSectionScan(std::set<TScanSection> Sections) : FSections(std::move(Sections))
    {
        FPrevious = InstallUIService(this);
    }
    ~TSectionScan() override { InstallUIService(FPrevious); }
    // The answer decides whether the section is entered; sections outside the set are refused.
    bool StartScan(TScanSection Section) override { return FSections.count(Section) > 0; }
    void EndScan() override {}
    void ScanStrGridItem(TGridRowItem*, TkrGridCol) override {}
    // The text comes by reference, but it is only copied here, so scanning leaves the record
    // unchanged.
    void ScanStrNonGridItem(QString& Text, int32_t, int, TkrObj*) override
    {
        if (!Text.isEmpty())
            Texts << Text;
    }
    bool ScanStrNonGridDate(QString&, int32_t, int, TkrObj*) override { return false; }
    // A list and not a set: a text offered twice is held twice, which is what lets a count of 1
    // prove that it came once.
    QStringList Texts;

private:
    std::set<TScanSection> FSections;
    TUIService* FPrevious = nullptr;
};

// The search's "Fixed Costs" box finds the record's texts, each once, with
// or without "Case Details", and "Case Details" alone does not reach them.
TEST_F(BreakdownFeed, TheBillsScanOffersTheFixedCostsRecordOnceInItsOwnSection)
{
    const QString Word = QStringLiteral("Quadrant claimants");
    B().FixedCosts()->SetAdditionalClaimantsExplanation(Word);
    struct TCase
    {
        std::set<TScanSection> Sections;
        int Hits;
    };
    // The middle case would give 2 if the record were offered under both sections, and the last
    // would give 1 if it were reached through the case details.
    const TCase Cases[] = {
        {{ssFixedCosts}, 1},
        {{ssFixedCosts, ssCaseDetails}, 1},
        {{ssCaseDetails}, 0},
    };
    for (const TCase& C : Cases) {
        // Made afresh in each pass, so the texts of one case do not count towards the next, and
        // the former service is back before the next hub is installed.
        TSectionScan Hub(C.Sections);
        Cur.Bill()->ScanStr();
        // The count compares whole entries, so only a text equal to the full phrase is a hit.
        EXPECT_EQ(Hub.Texts.count(Word), C.Hits) << C.Sections.size();
    }
}

TEST_F(BreakdownFeed, TheCommonTemplateStartsEveryExportFromTheNeutralKind)
{
    TBreakdownCommonTemplate T(QStringLiteral("Breakdown"), QStringLiteral("Breakdowns & Statements"), QString(),
                               true, true, false, false, false, QString());
    // Each switch is first set to the opposite of its neutral value, so that a switch the template
    // leaves alone shows up. The disbursements summary is the odd one: its neutral value is on, so
    // it starts off.
    S().SetIsN260(true);
    S().SetIsFRC(true);
    S().SetPartsByPhase(pbpBill);
    S().SetN260ABWantLTMStatus(true);
    S().SetN260ABWantDocsScheduleVat(true);
    S().SetN260ABWantDisbsSummary(false);
    B().SetWantCLS(true);
    // This changes the template as well as the breakdown: its funding becomes IP alone for the
    // export, which is why it has to be restored afterwards.
    T.SetTemplateVariables(&B());
    EXPECT_FALSE(S().IsN260());
    EXPECT_FALSE(S().IsFRC());
    EXPECT_EQ(S().PartsByPhase(), pbpNone);
    EXPECT_FALSE(S().N260ABWantLTMStatus());
    EXPECT_FALSE(S().N260ABWantDocsScheduleVat());
    EXPECT_TRUE(S().N260ABWantDisbsSummary());
    EXPECT_FALSE(T.ISCLS());
    EXPECT_TRUE(T.ISIP());
    EXPECT_FALSE(B().WantCLS());
    EXPECT_TRUE(B().WantIP());
    // The funding the template came with is what the export puts back.
    T.RestoreCLSIPState();
    EXPECT_TRUE(T.ISCLS());
}

// The breakdown's schedules with a probe at the costs-draftsman fees: how
// many success-fee lines the parts hold by then.
class TOrderProbe final : public TBreakdownSchedules
{
public:
    using TBreakdownSchedules::TBreakdownSchedules;
    // The count comes before the base class does its work, so it shows what the parts hold at the
    // moment the costs-draftsman fees begin.
    void CalculateCDFees() override
    {
        // Set to zero at each call so that a repeated call does not add to the former count.
        SFLinesAtCDFees = 0;
        for (int i = 0; i < PartCount(); ++i)
            SFLinesAtCDFees += Part(i)->SuccessFees()->Count();
        TBreakdownSchedules::CalculateCDFees();
    }
    // The starting value of -1 tells "never called" apart from "called with no lines yet", which
    // is 0.
    int SFLinesAtCDFees = -1;
};

// With the costs-draftsman fee on the success fee, the success fees are
// worked first; without, after. Either way the fee's disbursements end
// among the part's other disbursements.
TEST_F(BreakdownFeed, TheSuccessFeesComeBeforeTheCostsDraftsmansFeesOnlyWhenTheFeeIsOnThem)
{
    // The success-fee lines are the bill model's.
    RegisterBillModelClasses();
    TBill& Bill = *Cur.Bill();
    auto* Fee = static_cast<TSuccessFee*>(Bill.SuccessFees()->Add(nullptr, -1));
    Fee->SetPercentage(Currency::FromPounds(50));
    Disb(Fee->Disbursements(), 150);
    Part->SetSuccessFeeAssignment(0);
    Att(Part->Documents(), 60);
    for (const bool On : {true, false}) {
        // The switches follow Clear so that it cannot undo them, and each pass starts from an
        // empty breakdown.
        B().Clear();
        B().SetCDFeeOnSuccessFee(On);
        B().SetWantCLS(false);
        B().SetWantIP(true);
        TOrderProbe Probe(&B());
        Bill.CommitExportParts(bekBreakdown, false, false, false);
        bool NotClaimed = false;
        // Feed would fill the breakdown's own schedules, so the parts are added to the probe
        // directly, and sorting and calculating are called by hand after it.
        Bill.AddExportingParts(&Probe, dtFiles, NotClaimed);
        Probe.Sort();
        Probe.Calculate(true, dtFiles);
        EXPECT_EQ(Probe.SFLinesAtCDFees, On ? 1 : 0) << On;
        ASSERT_EQ(Probe.PartCount(), 1) << On;
        auto* P = dynamic_cast<TBreakdownPart*>(Probe.Part(0));
        ASSERT_NE(P, nullptr);
        // Whatever the order, one success-fee line is there once the calculation is over. With the
        // switch off it was missing at the costs-draftsman step, so it must have come later.
        ASSERT_EQ(P->SuccessFees()->Count(), 1) << On;
        auto* Line = dynamic_cast<TExportingSuccessFeeLine*>(P->SuccessFees()->GetItem(0));
        ASSERT_NE(Line, nullptr);
        // The 150.00 is moved and not copied: the line's own list ends empty and the part's other
        // disbursements hold the one entry.
        EXPECT_EQ(Line->SuccessFeeDisbursements()->Count(), 0) << On;
        EXPECT_EQ(P->OtherDisbs()->Items()->Count(), 1) << On;
    }
}

// Parts of the bill at their own VAT rates, all going to breakdown part 1.
struct BreakdownVat : BreakdownFeed
{
    TPart* PartAt(Currency Vat)
    {
        TBill& Bill = *Cur.Bill();
        Bill.VAT()->SetEnabled(true);
        // The first call takes the part made by SetUp and later calls add one, so no part without
        // work is left over. The rates are set below for both, because SetUp priced only the
        // first.
        TPart* P = Used ? static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1)) : Part;
        Used = true;
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(120));
        P->VAT()->SetEnabled(true);
        P->VAT()->SetAmount(Vat);
        // Every part goes to the same breakdown part, so their work meets in one section, where
        // lines can be joined or kept apart.
        P->Options()->ExportSettings()->SetBreakdownExport(etSpecificPart);
        P->Options()->ExportSettings()->SetBreakdownExportPart(1);
        return P;
    }
    TAttendance* Doc(TPart* P, int Minutes)
    {
        TAttendance* A = Att(P->Documents(), Minutes);
        A->SetRateClass(rcPreparation);
        // The rate class is fixed so that the VAT rate is what differs between the lines.
        return A;
    }
    bool Used = false;
};

TEST_F(BreakdownVat, WorkAtTwoVatRatesStaysOnTwoLinesAndTheVatIsTheSections)
{
    Doc(PartAt(Currency::FromPounds(20)), 60);
    // The raw value counts ten-thousandths, so 175000 is 17.5. This part is added after the 20 %
    // one, yet its line is expected first, so the order cannot be the order of entry.
    Doc(PartAt(Currency::FromRaw(175000)), 60);
    Feed(false);
    ASSERT_EQ(S().PartCount(), 1);
    TBreakdownPart* P = BP();
    ASSERT_EQ(P->Documents()->Items()->Count(), 2) << "one line per VAT rate";
    EXPECT_TRUE(P->MultipleVatRates());
    EXPECT_EQ(P->TotalProfitIP(), Currency::FromPounds(240));
    EXPECT_EQ(P->TotalProfitIPVat(), Currency::FromPounds(45)) << "24.00 + 21.00";
    // Sorted by rate: 17.5 % first.
    EXPECT_EQ(static_cast<TExportingSchItem*>(P->Documents()->Items()->GetItem(0))->VATRate(),
              Currency::FromRaw(175000));
}

// The second part has its VAT enabled but at a rate of zero. Each hour is worth 120.00, and only
// the first bears VAT: 20 % of 120.00 is 24.00.
TEST_F(BreakdownVat, WorkWithAndWithoutVatStaysOnTwoLines)
{
    Doc(PartAt(Currency::FromPounds(20)), 60);
    Doc(PartAt(Currency()), 60);
    Feed(false);
    ASSERT_NE(BP(), nullptr);
    EXPECT_EQ(BP()->Documents()->Items()->Count(), 2);
    EXPECT_EQ(BP()->TotalProfitIPVat(), Currency::FromPounds(24));
}

// The 60 and the 30 minutes make one line of 90 minutes: 180.00 at 120.00 an hour, and 20 % of
// that is 36.00.
TEST_F(BreakdownVat, WorkAtOneVatRateJoinsOneLineAndTheVatIsOnTheTotal)
{
    Doc(PartAt(Currency::FromPounds(20)), 60);
    Doc(PartAt(Currency::FromPounds(20)), 30);
    Feed(false);
    TBreakdownPart* P = BP();
    ASSERT_NE(P, nullptr);
    ASSERT_EQ(P->Documents()->Items()->Count(), 1);
    EXPECT_FALSE(P->MultipleVatRates());
    EXPECT_EQ(P->TotalProfitIP(), Currency::FromPounds(180));
    EXPECT_EQ(P->TotalProfitIPVat(), Currency::FromPounds(36));
}

TEST_F(BreakdownFeed, TwoPartiesCallsMergeByCategoryAndLettersInAndOutStayApart)
{
    for (const char* Name : {"Smith", "Jones"})
        AddParty(QString::fromLatin1(Name), ppAfterDocuments);
    // The part keeps a party work for each party of the bill. Letters in
    // at a zero rate are left out, so they have one.
    ASSERT_EQ(Part->PartyWork()->Count(), 2);
    for (int r = 0; r < Part->Rates()->Count(); ++r)
        static_cast<TRates*>(Part->Rates()->ItemAt(r))->LI()->SetAmount(Currency::FromPounds(6));
    for (int i = 0; i < 2; ++i) {
        auto* PW = static_cast<TPartyWork*>(Part->PartyWork()->ItemAt(i));
        PW->SetRoutineCount(rcTC, 0, 3);
        PW->SetRoutineCount(rcLO, 0, 2);
        PW->SetRoutineCount(rcLI, 0, 1);
    }
    Feed(false);
    TBreakdownPart* P = BP();
    ASSERT_NE(P, nullptr);
    // Each party keeps its own line here; the merging shows only in the lists by category below.
    ASSERT_EQ(P->PartyWorkAfterDocs()->Items()->Count(), 2);
    ASSERT_EQ(P->SingleByCat(bplTelephoneCalls)->Count(), 1);
    auto* Calls = static_cast<TExportingSchItem*>(P->SingleByCat(bplTelephoneCalls)->GetItem(0));
    // For these routines Time holds a number of items: two parties with 3 calls each make 6, and
    // likewise 2 + 2 letters out make 4 and 1 + 1 letters in make 2.
    EXPECT_EQ(Calls->Time(), 6);
    EXPECT_EQ(Calls->DataType(), dtPartyWorkROutines);
    ASSERT_EQ(P->SingleByCat(bplLettersOut)->Count(), 1);
    EXPECT_EQ(static_cast<TExportingSchItem*>(P->SingleByCat(bplLettersOut)->GetItem(0))->Time(), 4);
    ASSERT_EQ(P->SingleByCat(bplLettersIn)->Count(), 1);
    EXPECT_EQ(static_cast<TExportingSchItem*>(P->SingleByCat(bplLettersIn)->GetItem(0))->Time(), 2);
    EXPECT_EQ(P->Single(bplTelephoneCalls)->Units(), 6);
    EXPECT_EQ(P->LastSinglePartySection(), bpsLI);
    // A second calculation makes the merged lines again, not twice over.
    S().Calculate(true, dtFiles);
    // The line is fetched again, since the merged lines have been made anew and Calls may point at
    // a former one.
    EXPECT_EQ(static_cast<TExportingSchItem*>(P->SingleByCat(bplTelephoneCalls)->GetItem(0))->Time(), 6);
}

TEST_F(BreakdownFeed, TheLastProfitListIsTheBreakdownWhenPartyWorkAfterCostsIsShownMerged)
{
    Att(Part->Documents(), 30);
    Att(PartyWorkFor(AddParty(QStringLiteral("Smith"), ppAfterCosts))->Attendances(), 20);
    Feed(false);
    TBreakdownPart* P = BP();
    ASSERT_NE(P, nullptr);
    // The switch is changed without another Feed, because LastProfitList reads it at the time of
    // the call. With the parties hidden the answer is the breakdown itself; with them shown it is
    // the last list of the party's line.
    B().SetShowParties(false);
    EXPECT_EQ(P->LastProfitList(), &B());
    B().SetShowParties(true);
    auto* Party = static_cast<TBreakdownPartySchItem*>(P->PartyWorkAfterCosts()->Items()->GetItem(0));
    EXPECT_EQ(P->LastProfitList(), Party->LastList());
    EXPECT_EQ(P->LastDisbsList(), nullptr);
}

TEST_F(BreakdownFeed, ACostsDraftsmansDisbursementFeeGoesToTheOtherDisbursements)
{
    Att(Part->Documents(), 30);
    Feed(false);
    TBreakdownPart* P = BP();
    ASSERT_NE(P, nullptr);
    struct TCase
    {
        TCDFeeType Type;
        TBreakdownSection* Expected;
    };
    for (const TCase& C : {TCase{cfDisbursement, P->OtherDisbs()}, TCase{cfHourlyProfit, P->Costs()},
                           TCase{cfLumpSumProfit, P->Costs()}}) {
        // CDFeeList reads the fee type at each call, so one part serves all three cases without
        // being fed again. Both profit types go to the costs section.
        Part->Costs()->CDFee()->SetFeeType(C.Type);
        EXPECT_EQ(P->CDFeeList(nullptr, Part), C.Expected->Items()) << int(C.Type);
    }
}

TEST_F(BreakdownFeed, APartSetNotToGoToTheBreakdownIsNotExported)
{
    Att(Part->Documents(), 30);
    Feed(false);
    TBreakdownPart* P = BP();
    ASSERT_NE(P, nullptr);
    EXPECT_TRUE(P->IsExporting(Part));
    Part->Options()->ExportSettings()->SetBreakdownExport(etNotExported);
    // The answer follows the part's setting at once, though P still comes from the feed made
    // before the change. The next Feed then leaves no part at all, as this was the only one.
    EXPECT_FALSE(P->IsExporting(Part));
    Feed(false);
    EXPECT_EQ(S().PartCount(), 0);
}

} // namespace
