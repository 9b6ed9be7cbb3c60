// Feeding the bill into export documents: the exported part numbers each
// kind commits, which lists of a part a section export feeds, the
// not-claimed flag, split parts and excluded parts.

#include "core/bill/bill.h"
#include "core/bill/billfeed.h"
#include "core/bill/billlists.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/bill/partwalk.h"
#include "core/model/category.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/summaryassessment.h"
#include "core/work/tw.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <ostream>

namespace {

// Keeps the two funding wants in public fields, so a test can set them directly and read them back
// after the feed has switched them through SetWantCLS and SetWantIP. RecordingSchedules reads the
// same object while it logs, so the document must outlive the schedules that point to it. Notes
// and case parties are dropped and leave no trace in a log.
class TestDocument : public TBillFeedDocument
{
public:
    bool WantCLS() const override { return CLS; }
    void SetWantCLS(bool Value) override { CLS = Value; }
    bool WantIP() const override { return IP; }
    void SetWantIP(bool Value) override { IP = Value; }
    bool SplitCLSIP() const override { return Split; }
    void AddNotes(const TkrRecordedItem&) override {}
    void AddCaseParties(TkrObj*) override {}
    bool CLS = true;
    bool IP = true;
    // False gives a mixed part one pass; SplitPartFeedsTwoPassesAndSetsTheFundingBack turns it on
    // to get a pass for each funding.
    bool Split = false;
};

// Writes down what the feed asks, naming the part's lists.
class RecordingSchedules : public TBillFeedSchedules
{
public:
    explicit RecordingSchedules(TestDocument* D) : Doc(D) {}
    TFeedSchedulesKind FeedKind() const override { return TFeedSchedulesKind::Bill; }
    TBillFeedDocument* FeedDocument() const override { return Doc; }
    bool WantExcluded() const override { return Excluded; }
    uint8_t NatureOfProceedings() const override { return 0; }
    void SetNatureOfProceedings(uint8_t) override {}
    bool FASApplies() const override { return SchemeApplies; }
    void AddFAS(TGridItem*) override { Log << QStringLiteral("fas"); }
    void AddDefaultCategory(TGridItem*) override { Log << QStringLiteral("category"); }
    void AddPartDetails(TGridItem*) override { Log << QStringLiteral("details"); }
    void AddPartDates(TGridItem*) override { Log << QStringLiteral("dates"); }
    void AddPartNotes(TGridItem*) override { Log << QStringLiteral("notes"); }
    void AddCLSPartLimitation(TGridItem*) override { Log << QStringLiteral("cls limitation"); }
    void AddIPPartLimitation(TGridItem*) override { Log << QStringLiteral("ip limitation"); }
    void AddAssessment(TGridItem*) override { Log << QStringLiteral("assessment"); }
    void AddCDFee(TGridItem*) override { Log << QStringLiteral("cd fee"); }
    // Accepts the step. The logs in StepWorkBySchemeClaimAndSummaryAssessment show the step's own
    // lists coming after this entry.
    bool AddProc(TGridItem*) override
    {
        Log << QStringLiteral("step");
        return true;
    }
    using TBillFeedSchedules::AddWork;
    // Recognises a list by comparing its address with the lists of Step and Part, so a test has to
    // set those pointers before it feeds. The using-declaration above keeps the base class's other
    // AddWork overloads visible, which this override would otherwise hide.
    void AddWork(TGridList* List) override
    {
        // A list that belongs to neither Step nor Part keeps this name, so an unexpected feed
        // still shows up in the joined log.
        QString Name = QStringLiteral("list");
        if (Step && List == Step->Attendances())
            Name = QStringLiteral("attendances");
        else if (Step && List == Step->Disbursements())
            Name = QStringLiteral("step disbursements");
        // Tried after the step's lists, so a match here replaces a name found above. TWOf is
        // checked for null before its attendances are compared.
        if (Part) {
            if (List == Part->Documents())
                Name = QStringLiteral("documents");
            else if (List == Part->MiscDisbs())
                Name = QStringLiteral("disbursements");
            else if (kr::TWOf(*Part) && List == kr::TWOf(*Part)->Attendances())
                Name = QStringLiteral("travel");
        }
        // The suffix is read from the document at the moment of the call, so it shows which
        // funding the feed wanted in this pass: CLS false and IP true turns "disbursements" into
        // "disbursements (IP)". With both or neither wanted the name stays bare. The plus binds
        // tighter than the stream operator, so name and suffix form one log entry.
        Log << Name + (Doc->WantCLS() && !Doc->WantIP() ? QStringLiteral(" (LA)")
                       : !Doc->WantCLS() && Doc->WantIP() ? QStringLiteral(" (IP)")
                                                          : QString());
    }
    void Sort() override {}
    void Calculate(bool, TkrDataType) override {}
    void Clear() override {}

    // Borrowed from the test, which keeps the document on its stack beside the schedules.
    TestDocument* Doc;
    // Set by a test to the part whose lists should be named. Lists of other parts are logged as
    // "list".
    TPart* Part = nullptr;
    TProceduralStep* Step = nullptr;
    // The answer to WantExcluded. It can be changed between two feeds of the same object.
    bool Excluded = false;
    bool SchemeApplies = false;
    // One entry per call, in call order. Nothing here empties it, so a test that feeds again
    // clears it first when the earlier entries would disturb the comparison.
    QStringList Log;
};

// Presents one fixed part as the current one, which is how a section export learns which part to
// feed. It does not own the part.
class OnePartCurrent : public TBillListsCurrent
{
public:
    explicit OnePartCurrent(TPart* P) : Part(P) {}
    TPart* CurrentPart() const override { return Part; }
    int PartyWorkIndex() const override { return 0; }
    TPartyWork* CurrentPartyWork() const override { return nullptr; }
    TPart* Part;
};

// The funding of a part's work, given by the disbursements it holds.
enum class Work { None, IP, LA, Mixed };

// GoogleTest builds a new fixture for each test, so the bill starts without parts every time.
// Tests that loop over cases share one bill between the rows and have to clear its parts
// themselves.
class BillFeed : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBillClasses(); }
    // A test may have registered a local OnePartCurrent that is gone by now; resetting the pointer
    // keeps the next test from reaching a destroyed object.
    void TearDown() override { kr::SetBillListsCurrent(nullptr); }

    // Builds a part from its bill assignment, its chosen number and its funding. Chosen is stored
    // even for etNextAvailablePart, which lets a test plant a stale number. The bill's list holds
    // the part; the pointer is for use until the parts are cleared.
    TPart* AddPart(TExportType Export, int32_t Chosen, Work W)
    {
        // Position -1 appends. The expected numbers rely on the parts keeping the order in which
        // they were added.
        auto* P = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        P->Options()->ExportSettings()->SetBillExport(Export);
        P->Options()->ExportSettings()->SetBillExportPart(Chosen);
        // Work::Mixed meets this condition and the next one, so such a part gets one inter-partes
        // fee and one legal-aid fee. Work::None meets neither and leaves the part without
        // disbursements.
        if (W == Work::IP || W == Work::Mixed)
            Disb(P, false);
        if (W == Work::LA || W == Work::Mixed)
            Disb(P, true);
        return P;
    }
    // The CLS flag carries the funding: true makes the fee legal aid, false inter partes. That is
    // enough to decide how a part counts when numbers are committed.
    static void Disb(TPart* P, bool CLS)
    {
        auto* D = static_cast<TDisbursement*>(P->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(QStringLiteral("Fee"));
        D->SetAmount(Currency::FromPounds(10));
        D->SetCLS(CLS);
    }
    // Reads the number committed for the bill; the other export kinds have their own fields in the
    // same structure.
    static int32_t Committed(const TPart* P)
    {
        return P->Options()->ExportSettings()->Committed().BillActualExportPart;
    }
    // The number for the legal-aid half of a split part, or 0 in the cases below where the part
    // has no such half.
    static int32_t Second(const TPart* P) { return P->Options()->ExportSettings()->BillSecondExportPart(); }

    TBill Bill;
};

TEST_F(BillFeed, CommitExportPartsNumbersTheBillsParts)
{
    struct Case
    {
        const char* Name;
        bool Split;
        std::vector<std::tuple<TExportType, int32_t, Work>> Parts;
        std::vector<std::pair<int32_t, int32_t>> Expected; // committed, second
    };
    // Without splitting, the last part of the first row skips the 2 already chosen and gets 3.
    // With splitting, a mixed part takes two adjacent numbers, inter partes first: at 4 it commits
    // 4 and has 5 as its second. A pure legal-aid part that chose 4 joins the legal-aid half, so
    // both its numbers are 5. Parts at 4 and 5 leave 1 free for a next-available part.
    const Case Cases[] = {
        {"next, specific 2, next",
         false,
         {{etNextAvailablePart, 0, Work::IP}, {etSpecificPart, 2, Work::IP}, {etNextAvailablePart, 0, Work::IP}},
         {{1, 0}, {2, 0}, {3, 0}}},
        {"two at specific 1 share it",
         false,
         {{etSpecificPart, 1, Work::IP}, {etSpecificPart, 1, Work::IP}, {etNextAvailablePart, 0, Work::IP}},
         {{1, 0}, {1, 0}, {2, 0}}},
        {"a split mixed part first",
         true,
         {{etNextAvailablePart, 0, Work::Mixed}, {etNextAvailablePart, 0, Work::IP}},
         {{1, 2}, {3, 0}}},
        {"mixed and legal-aid parts at 4",
         true,
         {{etSpecificPart, 4, Work::Mixed}, {etSpecificPart, 4, Work::LA}},
         {{4, 5}, {5, 5}}},
        {"two mixed parts at 4 share one legal-aid part",
         true,
         {{etSpecificPart, 4, Work::Mixed}, {etSpecificPart, 4, Work::Mixed}, {etNextAvailablePart, 0, Work::IP}},
         {{4, 5}, {4, 5}, {1, 0}}},
        {"not split, a mixed part takes one number",
         false,
         {{etNextAvailablePart, 0, Work::Mixed}, {etNextAvailablePart, 0, Work::IP}},
         {{1, 0}, {2, 0}}},
    };
    for (const Case& C : Cases) {
        // The bill is shared by the rows, and parts left from the row before would use up numbers.
        Bill.Parts()->Clear();
        std::vector<TPart*> Parts;
        for (const auto& [Export, Chosen, W] : C.Parts)
            Parts.push_back(AddPart(Export, Chosen, W));
        // A number depends on the choices of the other parts, so the whole row is added before the
        // one commit.
        Bill.CommitExportParts(bekBill, C.Split);
        // Expected is read with the same index as Parts, so a row needs one pair for each part it
        // lists.
        for (size_t i = 0; i < Parts.size(); ++i) {
            EXPECT_EQ(Committed(Parts[i]), C.Expected[i].first) << C.Name << ", part " << i;
            EXPECT_EQ(Second(Parts[i]), C.Expected[i].second) << C.Name << ", part " << i;
        }
    }
}

TEST_F(BillFeed, CommitResetsChosenPartsAndKeepsExcludedPartsNumbers)
{
    // The 7 is a leftover choice that a next-available part must not follow.
    TPart* Next = AddPart(etNextAvailablePart, 7, Work::IP);
    TPart* Gone = AddPart(etNextAvailablePart, 0, Work::IP);
    // Planted by hand so that a renumbering or a reset would be noticed. Next also ends up with 1,
    // which shows that an excluded part does not reserve its number.
    Gone->Options()->ExportSettings()->Committed().BillActualExportPart = 1;
    Gone->Options()->ExportSettings()->SetBillSecondExportPart(9);
    Gone->SetExcluded(true);
    Bill.CommitExportParts(bekBill, false);
    EXPECT_EQ(Next->Options()->ExportSettings()->BillExportPart(), 0) << "a next-available part's choice is reset";
    EXPECT_EQ(Committed(Next), 1) << "the excluded part's number is not counted";
    EXPECT_EQ(Committed(Gone), 1);
    EXPECT_EQ(Second(Gone), 9);
    // Next holds 1 for the bill, so a search that starts at 1 moves on to 2.
    EXPECT_EQ(Bill.NextExportPart(1, bekBill), 2);
    EXPECT_EQ(Bill.NextExportPart(1, bekReport), 1) << "a kind without assignments counts no part";
}

TEST_F(BillFeed, CommitNumbersOtherKindsFromTheirOwnAssignments)
{
    TPart* A = AddPart(etNextAvailablePart, 0, Work::IP);
    TPart* B = AddPart(etNextAvailablePart, 0, Work::IP);
    A->Options()->ExportSettings()->SetJBillExport(etSpecificPart);
    A->Options()->ExportSettings()->SetJBillExportPart(3);
    // AddPart sets the bill's assignment alone, so B keeps the one it was created with for this
    // kind. A's choice of 3 leaves 1 free for B, although B comes later.
    Bill.CommitExportParts(bekJBillSchedule, false);
    EXPECT_EQ(A->Options()->ExportSettings()->Committed().JBillActualExportPart, 3);
    EXPECT_EQ(B->Options()->ExportSettings()->Committed().JBillActualExportPart, 1);

    A->Options()->ExportSettings()->SetCLAIM1Export(etNextAvailablePart);
    // The third argument makes this a CCMS claim, and the next-available choice just given to A
    // has no effect on its number.
    Bill.CommitExportParts(bekCLAIM1, false, true);
    EXPECT_EQ(A->Options()->ExportSettings()->Committed().CLAIM1ActualExportPart, 0)
        << "every part of a CCMS claim is committed to 0";
    EXPECT_EQ(B->Options()->ExportSettings()->Committed().CLAIM1ActualExportPart, 0);
}

TEST_F(BillFeed, SectionExportFeedsOnlyTheCurrentPartsSection)
{
    // A second part is needed to tell the two exports apart: fed by mistake, it would add another
    // "details" to the section export's log.
    TPart* Other = AddPart(etNextAvailablePart, 0, Work::IP);
    TPart* P = AddPart(etNextAvailablePart, 0, Work::IP);
    (void)Other;
    // AddWork can name the list "travel" only if the part has this object, so the test stops here
    // without it.
    ASSERT_NE(kr::TWOf(*P), nullptr);
    // If the section export also fed procedural steps, this one would put "step" into the log.
    auto* Step = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
    (void)Step;
    OnePartCurrent Current(P);
    kr::SetBillListsCurrent(&Current);
    TestDocument Doc;
    RecordingSchedules Sch(&Doc);
    Sch.Part = P;
    bool NotClaimed = false;
    Bill.AddExportingParts(&Sch, dtTWAtts, NotClaimed);
    EXPECT_EQ(Sch.Log.join(QStringLiteral(", ")), QStringLiteral("category, details, dates, travel"));

    Sch.Log.clear();
    // The same current part is still registered, so it is the data type that widens the export to
    // both parts.
    Bill.AddExportingParts(&Sch, dtFiles, NotClaimed);
    EXPECT_EQ(Sch.Log.count(QStringLiteral("details")), 2) << "a whole-file export feeds every part";
}

TEST_F(BillFeed, SplitPartFeedsTwoPassesAndSetsTheFundingBack)
{
    TPart* P = AddPart(etNextAvailablePart, 0, Work::Mixed);
    TestDocument Doc;
    Doc.Split = true;
    RecordingSchedules Sch(&Doc);
    Sch.Part = P;
    bool NotClaimed = false;
    // The inter-partes pass runs first and the legal-aid pass second, each repeating the part's
    // heading entries. The suffixes prove that the document's wants were narrowed during each
    // pass.
    P->AddExportingWork(&Sch, dtMiscDisbs, NotClaimed);
    EXPECT_EQ(Sch.Log.join(QStringLiteral(", ")),
              QStringLiteral("category, details, dates, disbursements (IP), category, details, dates, "
                             "disbursements (LA)"));
    // The part stays in the state of the last pass, with its second number and the legal-aid claim
    // type, while the document gets both wants back.
    EXPECT_TRUE(P->UseSpecialExportPart()) << "the legal-aid pass uses the second part";
    EXPECT_EQ(P->ExportingClaimType(), ctCLS);
    EXPECT_TRUE(Doc.CLS && Doc.IP);
    EXPECT_FALSE(NotClaimed);
}

TEST_F(BillFeed, NotClaimedFlagAndUnwantedParts)
{
    struct Case
    {
        const char* Name;
        bool CLS, IP;
        Work W;
        bool Fed, NotClaimed;
    };
    // The flag reports a part that is fed with some of its work left out. A mixed part in a
    // document of one funding is such a part; a part wholly of the other funding is not fed at all
    // and leaves the flag false.
    const Case Cases[] = {
        {"legal-aid document, mixed part", true, false, Work::Mixed, true, true},
        {"legal-aid document, inter-partes part", true, false, Work::IP, false, false},
        {"inter-partes document, legal-aid part", false, true, Work::LA, false, false},
        {"inter-partes document, mixed part", false, true, Work::Mixed, true, true},
        {"both, inter-partes part", true, true, Work::IP, true, false},
    };
    for (const Case& C : Cases) {
        Bill.Parts()->Clear();
        TPart* P = AddPart(etNextAvailablePart, 0, C.W);
        TestDocument Doc;
        Doc.CLS = C.CLS;
        Doc.IP = C.IP;
        RecordingSchedules Sch(&Doc);
        // Starts afresh for each row, so a true from one row cannot pass for the answer of the
        // next.
        bool NotClaimed = false;
        P->AddExportingWork(&Sch, dtFiles, NotClaimed);
        EXPECT_EQ(!Sch.Log.isEmpty(), C.Fed) << C.Name;
        EXPECT_EQ(NotClaimed, C.NotClaimed) << C.Name;
        EXPECT_EQ(Sch.Log.count(QStringLiteral("details")), C.Fed ? 1 : 0) << C.Name << ": one pass";
    }
}

TEST_F(BillFeed, ExcludedAndNotExportedParts)
{
    TPart* P = AddPart(etNextAvailablePart, 0, Work::IP);
    TestDocument Doc;
    RecordingSchedules Sch(&Doc);
    bool NotClaimed = false;
    P->SetExcluded(true);
    P->AddExportingWork(&Sch, dtFiles, NotClaimed);
    EXPECT_TRUE(Sch.Log.isEmpty());
    Sch.Excluded = true;
    P->AddExportingWork(&Sch, dtFiles, NotClaimed);
    EXPECT_FALSE(Sch.Log.isEmpty()) << "schedules that want excluded work get it";
    // The part is still excluded here: schedules that want excluded work do not change what the
    // bill counts as exporting.
    EXPECT_EQ(Bill.LastExportingPart(), nullptr);

    Sch.Log.clear();
    P->SetExcluded(false);
    // Sch.Excluded is still true, but wanting excluded work does not bring in a part that is not
    // exported. LastExportingPart nevertheless finds P, so it leaves a part out for exclusion and
    // not for this assignment.
    P->Options()->ExportSettings()->SetBillExport(etNotExported);
    P->AddExportingWork(&Sch, dtFiles, NotClaimed);
    EXPECT_TRUE(Sch.Log.isEmpty());
    EXPECT_EQ(Bill.LastExportingPart(), P);
}

TEST_F(BillFeed, StepWorkBySchemeClaimAndSummaryAssessment)
{
    struct Case
    {
        const char* Name;
        TStepType Type;
        // Scheme enables the step's own claim, Applies is what the schedules answer to FASApplies,
        // Assessed enables the summary assessment, and WantIP goes to the document.
        bool Scheme, Applies, Assessed, WantIP;
        const char* Log;
    };
    // The second and third rows differ in Scheme alone: the attendances are withheld wherever the
    // scheme applies, and "fas" replaces them only when the claim is enabled. The last two rows
    // differ in WantIP: a summarily assessed step counts as inter partes, so a document without
    // that funding gets nothing.
    const Case Cases[] = {
        {"an ordinary step", stConferenceWithoutCounsel, false, false, false, true,
         "step, attendances, step disbursements"},
        {"the scheme claim stands in for the attendances", stHearingWithoutCounsel, true, true, false, true,
         "step, fas, step disbursements"},
        {"advocacy without its claim where the scheme applies", stHearingWithoutCounsel, false, true, false, true,
         "step, step disbursements"},
        {"summarily assessed: the step alone", stHearingWithoutCounsel, false, false, true, true, "step"},
        {"summarily assessed in a bill without inter partes", stHearingWithoutCounsel, false, false, true, false,
         ""},
    };
    // Added once before the loop, because clearing the parts leaves categories and fee earners in
    // place.
    static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
    auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
    FE->SetDescription(QStringLiteral("Ann Hill"));
    FE->SetCategoryIndex(0);
    for (const Case& C : Cases) {
        Bill.Parts()->Clear();
        TPart* P = AddPart(etNextAvailablePart, 0, Work::None);
        // Care proceedings of 2010, which the scheme covers.
        P->StoreNatureOfProceedings(2);
        auto* S = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
        S->SetProcType(C.Type);
        auto* A = static_cast<TAttendance*>(S->Attendances()->Add(nullptr, -1));
        A->SetDescription(QStringLiteral("Hearing"));
        A->SetFeeEarnerName(QStringLiteral("Ann Hill"));
        A->SetLumpSum(Currency::FromPounds(50));
        if (C.Scheme)
            S->FAS()->SetEnabled(true);
        if (C.Assessed)
            S->SummaryAssessmentDetails()->SetEnabled(true);
        TestDocument Doc;
        Doc.IP = C.WantIP;
        RecordingSchedules Sch(&Doc);
        Sch.Step = S;
        Sch.SchemeApplies = C.Applies;
        // The step is fed directly, not through its part, so the log holds none of the part's
        // heading entries.
        S->AddExportingWork(&Sch);
        EXPECT_EQ(Sch.Log.join(QStringLiteral(", ")), QString::fromLatin1(C.Log)) << C.Name;
    }
}

// Notes the description of each disbursement in the order the bill offers it.
class ExpertRecorder : public TDisbCostsBudgetTarget
{
public:
    void CheckExpert(TDisbursement& Disb) override { Names << Disb.Description(); }
    QStringList Names;
};

TEST_F(BillFeed, EveryPartsDisbursementsAreOfferedAsExperts)
{
    // The cast is unchecked, so the lambda must be given lists whose items are disbursements.
    auto Named = [](TkrDataList* List, const char* Name) {
        auto* D = static_cast<TDisbursement*>(List->Add(nullptr, -1));
        D->SetDescription(QString::fromLatin1(Name));
        return D;
    };
    TPart* P = AddPart(etNextAvailablePart, 0, Work::None);
    auto* S = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
    auto* A = static_cast<TAttendance*>(S->Attendances()->Add(nullptr, -1));
    Named(A->Disbursements(), "embedded in a step's attendance");
    Named(S->Disbursements(), "step");
    Named(P->MiscDisbs(), "part");
    // Both not exported and excluded, the two settings that keep a part out of a feed, yet its
    // disbursement is still offered.
    TPart* Gone = AddPart(etNotExported, 0, Work::None);
    Named(Gone->MiscDisbs(), "excluded part");
    Gone->SetExcluded(true);
    ExpertRecorder Target;
    // Within a part the walk goes from the disbursements inside a step's attendances to the step's
    // own and then to the part's.
    Bill.AddGlobalExperts(&Target);
    EXPECT_EQ(Target.Names.join(QStringLiteral(", ")),
              QStringLiteral("embedded in a step's attendance, step, part, excluded part"));
}

TEST_F(BillFeed, UpdateCasePlanPartsGivesTheMergedPartsOneKind)
{
    TPart* A = AddPart(etNextAvailablePart, 0, Work::IP);
    TPart* B = AddPart(etNextAvailablePart, 0, Work::IP);
    TPart* C = AddPart(etNextAvailablePart, 0, Work::IP);
    for (TPart* P : {A, B}) {
        P->Options()->ExportSettings()->SetCasePlanExport(etSpecificPart);
        P->Options()->ExportSettings()->SetCasePlanExportPart(2);
    }
    // C has the same number but not etSpecificPart, so a comparison of numbers alone would wrongly
    // change it as well.
    C->Options()->ExportSettings()->SetCasePlanExportPart(2);
    Bill.UpdateCasePlanParts(2, cppEventsPrevSol);
    EXPECT_EQ(A->Options()->ExportSettings()->CasePlanPart(), cppEventsPrevSol);
    EXPECT_EQ(B->Options()->ExportSettings()->CasePlanPart(), cppEventsPrevSol);
    EXPECT_NE(C->Options()->ExportSettings()->CasePlanPart(), cppEventsPrevSol) << "C is not in a chosen part";
}

} // namespace
