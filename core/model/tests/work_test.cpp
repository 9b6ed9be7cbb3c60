// Work items: phase views in each coding mode, unique descriptions, merge
// appending, the work order, setters, and the fields in the binary body, in
// XML and in the older tagged form.

#include "core/framework/appversion.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/krxml.h"
#include "core/framework/streaming.h"
#include "core/model/category.h"
#include "core/model/modelclasses.h"
#include "core/model/party.h"
#include "core/model/work.h"
#include "core/model/workhub.h"
#include "reference/codetables/laactivities.h"
#include "reference/codetables/phasetaskactivity.h"
#include "tests/support/recordingui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/taggedform.h"

#include <gtest/gtest.h>

namespace {

// A bill in a coding mode, with no costs-budget phases of its own.
class TModeBill final : public kr::CodingBill
{
public:
    // The starting value, 1, is the new-bill mode, which holds in a test until it sets another.
    uint8_t Mode = 1;
    uint8_t PTAMode() const override { return Mode; }
    QList<kr::BudgetPhaseName> BudgetPhases() const override { return {}; }
    QList<kr::BudgetPhaseName> OpponentBudgetPhases() const override { return {}; }
};

// Puts its own bill in front of the model for as long as it lives. The constructor keeps the
// service it replaces and the destructor puts that one back, so hubs must go in the reverse of the
// order they came.
class TModeHub final : public TWorkUIService
{
public:
    TModeHub() { FPrevious = InstallWorkUIService(this); }
    ~TModeHub() override { InstallWorkUIService(FPrevious); }
    TModeBill Bill;
    // Points at the hub's own member, so a test can change Bill.Mode halfway and the next call on
    // an item sees the new mode.
    const kr::CodingBill* CodingBill() const override { return &Bill; }

private:
    TWorkUIService* FPrevious = nullptr;
};

// Owners under the class names the work order looks for.
class TTestPart : public TKRWork
{
public:
    // Both lists get this part as their owner, which lets an item in them find its way up to the
    // part when it works out its order.
    explicit TTestPart(TGridObject* aParent = nullptr)
        : TKRWork(aParent), Documents(this, dtDocuments, true), Steps(this, dtProcSteps, true)
    {
    }
    // The name given here, "TPart", is what the model sees, not the C++ name.
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TTestPart, TKRWork>("TPart"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    TkrDataList Documents;
    TkrDataList Steps;
};

class TTestStep : public TKRWork
{
public:
    // The step owns the list of attendances, so an attendance has the step above it, and above
    // that the part when the step is in one.
    explicit TTestStep(TGridObject* aParent = nullptr) : TKRWork(aParent), Atts(this, dtProcStepAtts, true) {}
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TTestStep, TKRWork>("TProceduralStep"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    TkrDataList Atts;
};

class TTestAttendance : public TKRWork
{
public:
    using TKRWork::TKRWork;
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TTestAttendance, TKRWork>("TAttendance"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
};

class WorkItems : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        kr::RegisterClass(TTestPart::StaticClass());
        kr::RegisterClass(TTestStep::StaticClass());
        kr::RegisterClass(TTestAttendance::StaticClass());
    }

    // A phase of -1 means that none is stored, as in a new item, so the phase views have to work
    // from the task.
    static std::unique_ptr<TKRWork> Item(int32_t Phase, const char* Task)
    {
        auto W = std::make_unique<TKRWork>();
        W->SetPhaseAndTask(Phase, QString::fromLatin1(Task));
        return W;
    }

    // These members are built before the test body runs and destroyed after it. A hub declared
    // inside a test is therefore gone before this one is.
    TRecordingUI Hub;
    TTestKarvell App;
    TScriptedPrompt Answers;
};

} // namespace

TEST_F(WorkItems, ANewItemHasItsInitialValues)
{
    TKRWork W;
    EXPECT_EQ(W.ActualPhase(), -1);
    EXPECT_EQ(W.Recoverability(), 100);
    EXPECT_EQ(W.Claim1Column(), catNone);
    // The column stays unset until this call; a new item has none.
    W.SetDefaultClaim1Column();
    EXPECT_EQ(W.Claim1Column(), catPrep);
}

TEST_F(WorkItems, PhaseViewsFollowTheTaskAndTheMode)
{
    struct Case
    {
        int32_t Phase;
        const char* Task;
        // The four views of the same item that the rows compare: by J-code, by new-bill phase, as
        // shown to the user in the current mode, and by budget phase.
        int32_t JCode, NewBill, User, Budget;
        bool Implied, NoBudget;
    };
    TModeHub Mode; // new-bill mode
    // The "JI" tasks share J-code phase 92 but split in the new-bill view into 135, 100 and 50. Of
    // these 135 has no budget phase, so that view gives 0. With 1001 stored beside JF20, the user
    // and budget views show 1001, while the other two fall back on the 70 that the task implies.
    const Case Cases[] = {
        {-1, "JI30", 92, 135, 135, 0, true, true},
        {-1, "JI20", 92, 100, 100, 100, true, false},
        {-1, "JI10", 92, 50, 50, 50, true, false},
        {70, "JI00", 70, 70, 70, 70, false, false}, // a phase code is no task
        {-1, "JF20", 70, 70, 70, 70, true, false},
        {95, "", 95, 95, 95, 0, false, true},
        {1001, "JF20", 70, 70, 1001, 1001, false, false},
        {0, "", 0, 0, 0, 0, false, false},
    };
    for (const Case& C : Cases) {
        // Owned must outlive W, which is a reference into it.
        const auto Owned = Item(C.Phase, C.Task);
        const TKRWork& W = *Owned;
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(C.Phase).arg(C.Task).toStdString());
        EXPECT_EQ(W.JCodePhase(), C.JCode);
        EXPECT_EQ(W.NewBillPhase(), C.NewBill);
        EXPECT_EQ(W.UserPhase(), C.User);
        EXPECT_EQ(W.BudgetPhase(), C.Budget);
        EXPECT_EQ(W.HasImpliedPhase(), C.Implied);
        EXPECT_EQ(W.PhaseHasNoBudgetPhase(), C.NoBudget);
    }
    // In J-code mode the "JI" hearings keep 92.
    Mode.Bill.Mode = kr::ptaJCodes;
    // The same task gave 135 in new-bill mode above, so the user view is worked out from the mode
    // at the time of the call.
    EXPECT_EQ(Item(-1, "JI30")->UserPhase(), 92);
}

TEST_F(WorkItems, PhaseTextsAndTheImpliedPhase)
{
    TModeHub Mode;
    auto WP = Item(95, "");
    TKRWork& W = *WP;
    // Phase 95 has no budget phase, so the text shows N/A with the new-bill name in parentheses,
    // while the Ex form gives that name alone.
    EXPECT_EQ(W.BudgetPhaseStr(), "N/A (" + kr::PhaseStr(95, &Mode.Bill, kr::ptaNewBill) + ")");
    EXPECT_EQ(W.BudgetPhaseStrEx(), kr::PhaseStr(95, &Mode.Bill, kr::ptaNewBill));

    // Choosing the phase the task implies keeps it implied; another one
    // is stored and the user phase shows in parentheses.
    auto TP = Item(-1, "JF20");
    TKRWork& T = *TP;
    // JF20 implies 70, so nothing is stored and the phase stays -1.
    T.SetActualPhaseStr(kr::PhaseStr(70, &Mode.Bill));
    EXPECT_EQ(T.ActualPhase(), -1);
    T.SetActualPhaseStr(kr::PhaseStr(90, &Mode.Bill));
    EXPECT_EQ(T.ActualPhase(), 90);
    EXPECT_TRUE(T.HasImpliedPhase());
    // The text shows the 70 from the task, not the 90 just stored.
    EXPECT_EQ(T.UserPhaseStr(), "(" + kr::PhaseStr(70, &Mode.Bill) + ")");

    // Budget mode hides the implied phase and asks before overwriting a
    // phase the budget cannot show.
    Mode.Bill.Mode = kr::ptaBudgetPhases;
    EXPECT_FALSE(T.HasImpliedPhase());
    auto HP = Item(140, "");
    TKRWork& Hidden = *HP;
    // The answer has to be ready before the setter runs, because the question is asked from inside
    // it.
    Answers.Script({TPromptAnswer::No});
    Hidden.SetBudgetPhaseStr(kr::PhaseStr(30, &Mode.Bill, kr::ptaNewBill));
    ASSERT_EQ(Answers.Questions.size(), 1);
    // The start and the end are checked separately because the name of the hidden phase stands
    // between them.
    EXPECT_TRUE(Answers.Questions[0].startsWith("You are about to overwrite a J-Code or New Bill phase ("));
    EXPECT_TRUE(Answers.Questions[0].endsWith(") that is hidden due to the option to show Budget Phases. "
                                              "Do you want to do this?"));
    // Answering No leaves the stored phase as it was.
    EXPECT_EQ(Hidden.ActualPhase(), 140);
    Answers.Script({TPromptAnswer::Yes});
    Hidden.SetBudgetPhaseStr(kr::PhaseStr(30, &Mode.Bill, kr::ptaNewBill));
    EXPECT_EQ(Hidden.ActualPhase(), 30);
}

namespace {

// A bill under the bill's class name that makes contingent phases.
class TPhaseBill : public TKRWork, public TContingentPhaseBill
{
public:
    using TKRWork::TKRWork;
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TPhaseBill, TKRWork>("TBill"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    QStringList Made;
    int32_t AddContingentPhase(const QString& Name) override
    {
        Made << Name;
        // The name is added before the count is taken, so the first phase made is 1001 and the
        // next 1002.
        return 1000 + static_cast<int32_t>(Made.size());
    }
};

} // namespace

TEST_F(WorkItems, AnUnknownBudgetPhaseNameOffersAContingentPhase)
{
    TModeHub Mode;
    Mode.Bill.Mode = kr::ptaBudgetPhases;
    // Declared before the items that have it as their parent, so it outlives them.
    TPhaseBill Bill;
    const QString Question = QStringLiteral("Do you want to create a contingent phase called \"Mediation\"?");

    // The parent is how the item reaches the bill that can make the phase; the loose item further
    // down has none and is offered nothing.
    TKRWork Accepted(&Bill);
    Accepted.SetPhaseAndTask(30, QString());
    Answers.Script({TPromptAnswer::Yes});
    Accepted.SetBudgetPhaseStr(QStringLiteral("Mediation"));
    EXPECT_EQ(Answers.Questions, QStringList{Question});
    EXPECT_EQ(Bill.Made, QStringList{QStringLiteral("Mediation")});
    // The item stores the number that AddContingentPhase returned, in place of its earlier 30.
    EXPECT_EQ(Accepted.ActualPhase(), 1001);

    // Declined: no phase is made and the item's phase is unset.
    TKRWork Declined(&Bill);
    Declined.SetPhaseAndTask(30, QString());
    Answers.Script({TPromptAnswer::No});
    Declined.SetBudgetPhaseStr(QStringLiteral("Mediation"));
    EXPECT_EQ(Bill.Made.size(), 1);
    // Declining does not bring back the earlier 30: the unknown name has already displaced it.
    EXPECT_EQ(Declined.ActualPhase(), -1);
    EXPECT_TRUE(Declined.TaskCode().isEmpty());

    // Outside such a bill nothing is offered.
    Answers.Questions.clear();
    auto Loose = Item(30, "");
    Loose->SetBudgetPhaseStr(QStringLiteral("Mediation"));
    EXPECT_TRUE(Answers.Questions.isEmpty());
    // The unknown name still unsets the phase, here without a question.
    EXPECT_EQ(Loose->ActualPhase(), -1);
}

namespace {

// A current bill that says which parties have work and records recodings.
class TPartyWorkBill : public TKRWork, public TPartyBill
{
public:
    QStringList WithWork;
    QStringList Recoded;
    // Answers from the list of names alone and ignores both flags.
    bool PartyHasWork(const QString& Name, bool, bool) const override { return WithWork.contains(Name); }
    void ReplacePartyCodes(const QString& Name, const QString& New, const QString& Old) override
    {
        // The new code arrives before the old one, but the text is written as old > new.
        Recoded << Name + ": " + Old + " > " + New;
    }
};

class TPartyHub final : public TWorkUIService
{
public:
    TPartyHub() { FPrevious = InstallWorkUIService(this); }
    ~TPartyHub() override { InstallWorkUIService(FPrevious); }
    TPartyWorkBill Bill;
    // The interface wants a changeable pointer from a const method, hence the cast. Bill itself is
    // not const, so recoding through the pointer is allowed.
    TKRWork* CurrentBill() const override { return const_cast<TPartyWorkBill*>(&Bill); }

private:
    TWorkUIService* FPrevious = nullptr;
};

} // namespace

TEST_F(WorkItems, ANewPartyActivityRecodesThePartysWork)
{
    TPartyHub Current;
    Current.Bill.WithWork << QStringLiteral("Smith");
    TParty Smith;
    // Must come before the activity is set, because the bill is asked about the party by this
    // name.
    Smith.SetDescription(QStringLiteral("Smith"));
    Smith.SetLAActivity(QStringLiteral("ACL"));
    const QString First = LACodeToActivityDescription(QStringLiteral("ACL"));
    Smith.SetLAActivity(QStringLiteral("ASO"));
    // Two changes give two records. The first has nothing before the arrow because the party had
    // no activity yet, and both carry the activity's description rather than its code.
    EXPECT_EQ(Current.Bill.Recoded,
              (QStringList{QStringLiteral("Smith:  > ") + First,
                           QStringLiteral("Smith: ") + First + " > " + LACodeToActivityDescription("ASO")}));

    // A party without work, and any other item, recode nothing.
    TParty Jones;
    Jones.SetDescription(QStringLiteral("Jones"));
    Jones.SetLAActivity(QStringLiteral("ACL"));
    TKRWork Other;
    // Has the same name as the party with work, but as a plain work item it must not set off a
    // recoding.
    Other.SetDescription(QStringLiteral("Smith"));
    Other.SetLAActivity(QStringLiteral("ACL"));
    EXPECT_EQ(Current.Bill.Recoded.size(), 2);
}

TEST_F(WorkItems, CodeViews)
{
    struct Case
    {
        int32_t Phase;
        const char* Task;
        const char* PCode;
    };
    // A task and a bare phase can lead to the same code: JF20 without a phase and phase 70 without
    // a task both give P4. Phase 0 gives an empty text.
    for (const Case C : {Case{-1, "JI10", "P3"}, Case{-1, "JI20", "P7"}, Case{-1, "JI30", "P14"},
                         Case{-1, "JF20", "P4"}, Case{70, "", "P4"}, Case{0, "", ""}})
        EXPECT_EQ(Item(C.Phase, C.Task)->PCode(), QString::fromLatin1(C.PCode)) << C.Task << " " << C.Phase;
    TKRWork W;
    // An "A" activity fills the A-code view and leaves the X and D views empty.
    W.SetActivityCode("A106");
    EXPECT_FALSE(W.ACode().isEmpty());
    EXPECT_TRUE(W.XCode().isEmpty());
    EXPECT_TRUE(W.DCode().isEmpty());
}

TEST_F(WorkItems, UniqueDescriptionsNumberTheSecondAndLater)
{
    struct Case
    {
        const char* Existing;
        const char* Typed;
        const char* Result;
    };
    // A small number at the end is counted up, so "Grade 2" becomes "Grade 3", but the 2019 in
    // "Letter 2019" is treated as text and gets " 2" after it. The comparison ignores case, while
    // the result keeps the case as typed.
    const Case Cases[] = {{"Smith", "Smith", "Smith 2"},
                          {"Grade 2", "Grade 2", "Grade 3"},
                          {"Letter 2019", "Letter 2019", "Letter 2019 2"},
                          {"SMITH", "smith", "smith 2"},
                          {"Jones", "Smith", "Smith"}};
    for (const Case& C : Cases) {
        TkrDataList List(nullptr, dtCategories, true);
        // Add is given no item, so the list makes one of its own type; the cast relies on that
        // type being derived from TKRWork.
        static_cast<TKRWork*>(List.Add(nullptr, -1))->SetDescription(QString::fromLatin1(C.Existing));
        auto* Second = static_cast<TKRWork*>(List.Add(nullptr, -1));
        // Setting the description is enough to make it unique when the item is in a list.
        Second->SetDescription(QString::fromLatin1(C.Typed));
        EXPECT_EQ(Second->Description(), QString::fromLatin1(C.Result)) << C.Typed;
    }
    TkrDataList Three(nullptr, dtCategories, true);
    for (int i = 0; i < 3; ++i)
        static_cast<TKRWork*>(Three.Add(nullptr, -1))->SetDescription("Smith");
    // When the third is set, "Smith" and "Smith 2" are already taken, so the number moves on to 3.
    EXPECT_EQ(static_cast<TKRWork*>(Three.GetItem(2))->Description(), "Smith 3");

    // Outside a list nothing is renumbered.
    TCategory Alone;
    Alone.SetDescription("Smith");
    // Even an explicit call changes nothing without a list to compare against.
    Alone.MakeDescriptionUnique();
    EXPECT_EQ(Alone.Description(), "Smith");
}

TEST_F(WorkItems, MergingAppendsTextsAndFillsEmptyValues)
{
    struct Case
    {
        const char* Own;
        const char* Other;
        const char* Result;
    };
    // A full stop is added between the texts unless the first already ends in one, followed by two
    // spaces. An empty text is simply filled, and a text already contained in the other is not
    // repeated: "letter" is part of "Call and letter".
    for (const Case C : {Case{"Call", "Letter", "Call.  Letter"}, Case{"Call.", "Letter", "Call.  Letter"},
                         Case{"", "Letter", "Letter"}, Case{"Call and letter", "letter", "Call and letter"}}) {
        TKRWork Into, From;
        Into.SetDescription(QString::fromLatin1(C.Own));
        From.SetDescription(QString::fromLatin1(C.Other));
        Into.Merge(&From);
        EXPECT_EQ(Into.Description(), QString::fromLatin1(C.Result)) << C.Own;
    }
    // Into has no phase, task or entry number of its own and still has the initial recoverability
    // of 100, so it takes those values from the other item. Where both have a value, as with code
    // and document reference, both are kept, own value first.
    TKRWork Into, From;
    Into.SetLAActivity("ACL");
    From.SetLAActivity("ASO");
    From.SetPhaseAndTask(70, "JF20");
    From.SetRecoverability(80);
    From.SetEntryNo(12);
    From.SetEstimated(true);
    From.SetDocRef("D1");
    Into.SetDocRef("C4");
    Into.Merge(&From);
    EXPECT_EQ(Into.Code(), "ACL \\ ASO");
    EXPECT_EQ(Into.ActualPhase(), 70);
    EXPECT_EQ(Into.TaskCode(), "JF20");
    EXPECT_EQ(Into.Recoverability(), 80);
    EXPECT_EQ(Into.EntryNo(), 12);
    EXPECT_TRUE(Into.Estimated());
    EXPECT_EQ(Into.DocRef(), "C4, D1");
}

TEST_F(WorkItems, WorkOrderPlacesItemsByPartLocationOwnerAndIndex)
{
    TkrDataList Parts(nullptr, dtParts, true);
    Parts.Add(new TTestPart(), -1);
    // The second part is used, index 1, so that the part contributes a non-zero amount to the
    // order.
    auto* Part = static_cast<TTestPart*>(Parts.Add(new TTestPart(), -1));
    for (int i = 0; i < 3; ++i)
        Part->Documents.Add(new TTestAttendance(), -1);
    // The part's index counts in units of 10000000000000, the documents list adds 4000000000000
    // and the item's own index comes last: 14000000000002 for the third document of the second
    // part.
    EXPECT_EQ(static_cast<TKRWork*>(Part->Documents.GetItem(2))->WorkOrder(), 10000000000000LL + 4000000000000LL + 2);

    Part->Steps.Add(new TTestStep(), -1);
    auto* Step = static_cast<TTestStep*>(Part->Steps.Add(new TTestStep(), -1));
    Step->Atts.Add(new TTestAttendance(), -1);
    // Steps add 1000000000000 against 4000000000000 for documents, so work in steps sorts before
    // documents of the same part. The step's index, 1, adds 10000000 and the attendance's index,
    // 0, adds nothing, which makes 11000011000000.
    EXPECT_EQ(static_cast<TKRWork*>(Step->Atts.GetItem(0))->WorkOrder(),
              10000000000000LL + 1000000000000LL + 1 * 10000000LL + 1 * 1000000LL);
    TKRWork Loose;
    // Without a part above it an item has no place in the order and gives 0.
    EXPECT_EQ(Loose.WorkOrder(), 0);
}

TEST_F(WorkItems, ExcludingAnOwnerExcludesTheWorkInside)
{
    TTestStep Step;
    auto* Att = static_cast<TKRWork*>(Step.Atts.Add(new TTestAttendance(), -1));
    EXPECT_FALSE(Att->Excluded());
    Step.SetExcluded(true);
    // Excluded looks up through the owners, while ActuallyExcluded reports just the item's own
    // flag, which was not set. An item under an excluded owner is not exported either.
    EXPECT_TRUE(Att->Excluded());
    EXPECT_FALSE(Att->ActuallyExcluded());
    EXPECT_FALSE(Att->Exporting());
}

TEST_F(WorkItems, SettersAndTheirTexts)
{
    TKRWork W;
    W.SetDescription("Call");
    // An export text equal to the description is stored as empty rather than as a copy.
    W.SetExportDescription("Call");
    EXPECT_EQ(W.RawExportDescription(), "");
    W.SetExportDescription("Telephone call");
    EXPECT_EQ(W.ExportDescription(), "Telephone call");
    // Line breaks at the end are cut off.
    W.SetDescription("Letter\r\n\r\n");
    EXPECT_EQ(W.Description(), "Letter");

    W.SaveCellData(cgcClaim1Column, "Hearings");
    EXPECT_EQ(W.Claim1Column(), catHg);
    W.SaveCellData(cgcClaim1Column, "hearings");
    EXPECT_EQ(W.Claim1Column(), catHg);
    W.SaveCellData(cgcIndex, "7");
    // Text that is not a number leaves the last good value in place, for the index here and for
    // the entry number below.
    W.SaveCellData(cgcIndex, "seven");
    EXPECT_EQ(W.WorkIndex(), 7);
    // Too large for 32 bits, so the value has to stay 64 bits wide from the cell text to the
    // getter.
    W.SaveCellData(cgcEntryNo, "9000000000");
    W.SaveCellData(cgcEntryNo, "x");
    EXPECT_EQ(W.EntryNo(), 9000000000LL);
    // Setting an entry number also raises the highest number known to the service.
    EXPECT_GE(WorkUI->LastEntryNo(), 9000000000LL);
    W.SaveCellData(cgcRecoverability, "-50");
    // A negative recoverability marks the item as solicitor and client work.
    EXPECT_TRUE(W.IsSolicitorClient());

    // The three flags choose phase, task and activity, and the values after them come in pairs,
    // the one to replace and the new one. All three parts are chosen here and all are set.
    W.UpdatePTA(true, true, true, -2, 80, "", "JG10", "-", "A102");
    EXPECT_EQ(W.ActualPhase(), 80);
    EXPECT_EQ(W.TaskCode(), "JG10");
    EXPECT_EQ(W.ActivityCode(), "A102");
    // Just the task is chosen, and it should change from JF10. The item holds JG10, so JF20 is not
    // set.
    W.UpdatePTA(false, true, false, 0, 0, "JF10", "JF20", "", "");
    EXPECT_EQ(W.TaskCode(), "JG10");
}

namespace {

// The version given here decides which gated fields are written. The body does not record it, so a
// reader has to be given the same one.
QByteArray WorkBody(TKRWork& W, int Version)
{
    kr::ByteStream Buffer;
    kr::StreamingScope Scope(Buffer, Version);
    W.XMLTransfer(true, TXmlNode());
    return Buffer.Data();
}

void ReadWorkBody(TKRWork& W, const QByteArray& Bytes, int Version)
{
    kr::ByteStream Buffer(Bytes);
    kr::StreamingScope Scope(Buffer, Version);
    W.XMLTransfer(false, TXmlNode());
    // The body must be used up exactly; bytes left over mean that a gate differs between writing
    // and reading.
    EXPECT_TRUE(Buffer.AtEnd()) << Version;
}

// Uses values other than those of a new item, such as 75 instead of a recoverability of 100, so a
// field lost on the way shows as a difference.
void FillWork(TKRWork& W)
{
    W.SetDescription("Attendance on client");
    W.SetExportDescription("Client meeting");
    W.SetLAActivity("ACL");
    W.SetPhaseAndTask(70, "JF20");
    W.SetActivityCode("A106");
    W.SetRecoverability(75);
    W.SetEntryNo(42);
    W.SetDocRef("Ref 9");
    W.SetEstimated(true);
    W.SetPreAgreed(true);
    W.SetWorkIndex(3);
    W.SetClaim1Column(catTrav);
    W.SetCMSActivity("Meeting");
}

} // namespace

TEST_F(WorkItems, FieldsRoundTripWithTheirVersionGates)
{
    {
        TKRWork W;
        FillWork(W);
        TKRWork R;
        // Reads into a fresh item, so each value checked below must have come from the body.
        ReadWorkBody(R, WorkBody(W, kr::CurrentDataVersion), kr::CurrentDataVersion);
        EXPECT_EQ(R.Description(), "Attendance on client");
        EXPECT_EQ(R.RawExportDescription(), "Client meeting");
        EXPECT_EQ(R.Code(), "ACL");
        EXPECT_EQ(R.LAActivity(), W.LAActivity());
        EXPECT_EQ(R.ActualPhase(), 70);
        EXPECT_EQ(R.TaskCode(), "JF20");
        EXPECT_EQ(R.ActivityCode(), "A106");
        EXPECT_EQ(R.Recoverability(), 75);
        EXPECT_EQ(R.EntryNo(), 42);
        EXPECT_EQ(R.DocRef(), "Ref 9");
        EXPECT_TRUE(R.Estimated());
        EXPECT_TRUE(R.PreAgreed());
        EXPECT_EQ(R.WorkIndex(), 3);
        EXPECT_EQ(R.Claim1Column(), catTrav);
        EXPECT_EQ(R.CMSActivity(), "Meeting");
    }

    // Read under older data versions, the gated fields fall away.
    struct Case
    {
        int Version;
        int64_t EntryNo;
        const char* DocRef;
    };
    // The node is written once at the ordinary version and read under an older one, so the fields
    // are there but must be passed over. The document reference needs at least 256: it is read at
    // 256 and empty at 255. The entry number is still read at 255 but not at 203.
    for (const Case C : {Case{279, 42, "Ref 9"}, Case{256, 42, "Ref 9"}, Case{255, 42, ""}, Case{203, 0, ""}}) {
        TKRWork W;
        FillWork(W);
        TXmlDocument Doc;
        TXmlNode Root = Doc.CreateRoot(u"Work");
        W.XMLTransfer(true, Root);
        // The streaming version is shared state. It is put back straight after the read, before
        // the checks, so that the next pass writes at the ordinary version again.
        const int Previous = kr::Streaming().StreamingVersion();
        kr::Streaming().SetStreamingVersion(C.Version);
        TKRWork R;
        R.XMLTransfer(false, Root);
        kr::Streaming().SetStreamingVersion(Previous);
        EXPECT_EQ(R.EntryNo(), C.EntryNo) << C.Version;
        EXPECT_EQ(R.DocRef(), QString::fromLatin1(C.DocRef)) << C.Version;
        EXPECT_EQ(R.TaskCode(), "JF20");
    }

    // The body carries no field lengths: written and read at the same
    // older version, the gated fields are absent and the bytes still line up.
    struct BodyCase
    {
        int Version;
        const char* DocRef;
        const char* Imported;
    };
    // The pairs sit on either side of a gate: 274 stores the imported description and 273 does
    // not; 256 stores the document reference and 255 does not.
    for (const BodyCase C : {BodyCase{274, "Ref 9", "As imported"}, BodyCase{273, "Ref 9", ""},
                             BodyCase{256, "Ref 9", ""}, BodyCase{255, "", ""}}) {
        TKRWork W;
        // The description set while this flag is on is also kept as the original import text. The
        // flag is off again before FillWork, whose description therefore does not replace it.
        WorkUI->SetCMSImportInProgress(true);
        W.SetDescription("As imported");
        WorkUI->SetCMSImportInProgress(false);
        FillWork(W);
        const QByteArray Body = WorkBody(W, C.Version);
        TKRWork R;
        ReadWorkBody(R, Body, C.Version);
        EXPECT_EQ(R.DocRef(), QString::fromLatin1(C.DocRef)) << C.Version;
        EXPECT_EQ(R.OriginalImportDescription(), QString::fromLatin1(C.Imported)) << C.Version;
        // The CMS activity has no gate among these versions, so a right value shows that the
        // fields around it lined up.
        EXPECT_EQ(R.CMSActivity(), "Meeting") << C.Version;
        if (C.Version == 274)
            EXPECT_GT(Body.size(), WorkBody(W, 273).size());
    }

    // XML: only what differs from its defaults; a node without the
    // recoverability reads as 0.
    TKRWork W;
    FillWork(W);
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot(u"Work");
    W.XMLTransfer(true, Root);
    TKRWork R;
    R.XMLTransfer(false, Root);
    EXPECT_EQ(R.Description(), W.Description());
    EXPECT_EQ(R.TaskCode(), "JF20");
    EXPECT_EQ(R.EntryNo(), 42);
    EXPECT_EQ(R.DocRef(), "Ref 9");
    TXmlDocument Bare;
    TKRWork Empty;
    Empty.XMLTransfer(false, Bare.CreateRoot(u"Work"));
    // The read overwrites the 100 that a new item starts with.
    EXPECT_EQ(Empty.Recoverability(), 0);
}

TEST_F(WorkItems, ReadingRenamesOldTasksAndPhases)
{
    TKRWork W;
    // Both values are written as they stand; the change to 130 and JI10 happens on reading, even
    // at a recent version such as 279.
    W.SetPhaseAndTask(25, "jh01");
    TKRWork R;
    ReadWorkBody(R, WorkBody(W, 279), 279);
    EXPECT_EQ(R.ActualPhase(), 130);
    EXPECT_EQ(R.TaskCode(), "JI10");
}

namespace {


// A work item of the older tagged form as the given version wrote it.
QByteArray LegacyWork(int Version, const QString& Code, int32_t Phase, const QString& LAActivity = QString(),
                      const QString& Task = QString())
{
    // The reader finds the fields by their position, so the order here is the format. Each version
    // test adds fields after those of earlier versions, and one call left out or moved would shift
    // everything behind it.
    kr::ByteStream S;
    TagInt(S, 3001); // id
    TagInt(S, 0);    // display index
    WriteTag(S, 0, 8);
    S.WriteDouble(45000.0);
    TagInt(S, 0); // tag
    TagEmptyList(S, dtNotes);
    TagBool(S, false); // draws attention
    TagEmptyList(S, dtNotes);
    TagEmptyList(S, dtObjections);
    TagText(S, Code);
    TagBool(S, false); // excluded
    TagBool(S, false); // dropped
    TagText(S, QStringLiteral("Old work"));
    TagBool(S, false); // additional information
    if (Version >= 17)
        TagBool(S, true); // estimated
    // Below 51 the column, work index and phase are missing, and the item read keeps its initial
    // values.
    if (Version >= 51) {
        TagInt(S, catHg);
        TagInt(S, 2); // work index
        TagInt(S, Phase);
        TagInt(S, 0);
        TagInt(S, 0);
    }
    if (Version >= 95)
        TagText(S, QString());
    if (Version >= 105)
        TagInt(S, 75); // recoverability
    // The task comes with three more texts, which are written empty but must be there for the
    // reader to step over.
    if (Version >= 142) {
        TagText(S, Task);
        for (int i = 0; i < 3; ++i)
            TagText(S, QString()); // activity, two dropped
    }
    if (Version >= 148)
        TagBool(S, false); // pre-agreed
    // Older files have no activity description, so it has to be found from the code.
    if (Version >= 152)
        TagText(S, LAActivity);
    if (Version >= 187)
        TagText(S, QStringLiteral("Visit"));
    // The reader has to consume both values although it keeps neither; otherwise the stream would
    // not be at its end.
    if (Version >= 190) {
        WriteTag(S, 0, 8);
        S.WriteInt64(12345); // dropped
        WriteTag(S, 0, 8);
        S.WriteCurrency(Currency::FromPounds(100)); // dropped
    }
    return S.Data();
}

} // namespace

TEST_F(WorkItems, TheOlderTaggedFormGivesTodaysFields)
{
    struct Case
    {
        int32_t Phase;
        int32_t ExpectedPhase;
        const char* ExpectedTask;
    };
    // Version 100 stores no task, so a phase that is now a task turns into one: 50 gives JI10 and
    // 100 gives JI20, both with phase 0. 25 becomes 130, a stored -1 becomes 0, and 70 stays.
    for (const Case C : {Case{50, 0, "JI10"}, Case{100, 0, "JI20"}, Case{25, 130, ""}, Case{-1, 0, ""},
                         Case{70, 70, ""}}) {
        kr::ByteStream S(LegacyWork(100, QStringLiteral("ACL"), C.Phase));
        TKRWork W;
        W.LoadFromStream(S, 100);
        EXPECT_TRUE(S.AtEnd());
        EXPECT_EQ(W.ActualPhase(), C.ExpectedPhase) << C.Phase;
        EXPECT_EQ(W.TaskCode(), QString::fromLatin1(C.ExpectedTask)) << C.Phase;
        EXPECT_EQ(W.Description(), "Old work");
        EXPECT_TRUE(W.Estimated());
        EXPECT_EQ(W.Claim1Column(), catHg);
        EXPECT_EQ(W.WorkIndex(), 2);
        EXPECT_EQ(W.Code(), "ACL");
        EXPECT_FALSE(W.LAActivity().isEmpty()) << "an old file gets the description of its code";
    }
}

TEST_F(WorkItems, EachVersionOfTheOlderTaggedFormReadsItsOwnFields)
{
    struct Case
    {
        int Version;
        bool Estimated;
        TClaim1AttsType Column;
        int32_t WorkIndex, Recoverability;
        const char* Task;
        const char* CMSActivity;
    };
    // The versions lie around the gates: 16 is just before the estimated flag, 50 before column,
    // index and phase, 104 before recoverability and 186 before the CMS activity. Where a field is
    // missing the row expects the value of a new item, such as 100 for recoverability. The stored
    // task "jh02" reads as JI20.
    for (const Case C : {Case{16, false, catPrep, 0, 100, "", ""}, Case{50, true, catPrep, 0, 100, "", ""},
                         Case{104, true, catHg, 2, 100, "", ""}, Case{142, true, catHg, 2, 75, "JI20", ""},
                         Case{186, true, catHg, 2, 75, "JI20", ""}, Case{187, true, catHg, 2, 75, "JI20", "Visit"},
                         Case{190, true, catHg, 2, 75, "JI20", "Visit"}}) {
        // An activity description in the code's place becomes its code.
        kr::ByteStream S(LegacyWork(C.Version, LACodeToActivityDescription(QStringLiteral("ACL")), 70, QString(),
                                    QStringLiteral("jh02")));
        TKRWork W;
        W.LoadFromStream(S, static_cast<uint16_t>(C.Version));
        SCOPED_TRACE(C.Version);
        EXPECT_TRUE(S.AtEnd());
        EXPECT_EQ(W.Code(), "ACL");
        EXPECT_EQ(W.Description(), "Old work");
        EXPECT_EQ(W.Estimated(), C.Estimated);
        EXPECT_EQ(W.Claim1Column(), C.Column);
        EXPECT_EQ(W.WorkIndex(), C.WorkIndex);
        EXPECT_EQ(W.Recoverability(), C.Recoverability);
        EXPECT_EQ(W.TaskCode(), QString::fromLatin1(C.Task));
        EXPECT_EQ(W.CMSActivity(), QString::fromLatin1(C.CMSActivity));
        // A phase that was not stored leaves the initial -1, unlike a stored -1, which the test
        // before this one reads as 0.
        EXPECT_EQ(W.ActualPhase(), C.Version >= 51 ? 70 : -1);
    }
}

// Two builds stored the legal-aid code without its description at data
// versions 179 and 184: only their files get the description from the code.
TEST_F(WorkItems, CodeOnlyBuildsOfTheOlderFormGetTheCodesDescription)
{
    const int Build179 = kr::PackVersion(4, 3, 12, 2836);
    const int Build184 = kr::PackVersion(4, 3, 16, 2935);
    struct Case
    {
        int Version;
        int Writer; // 0: the stream's default (this program)
        const char* Stored;
        bool GetsDescription;
    };
    // A build counts just with its own version: swapping the two builds leaves the empty text
    // empty, and so does build 179 at version 180. At 184 a stored text is kept even from the
    // matching build, whereas at 178 the description from the code replaces it.
    for (const Case C : {Case{179, Build179, "", true}, Case{184, Build184, "", true},
                         Case{179, Build184, "", false}, Case{184, Build179, "", false},
                         Case{184, 0, "", false}, Case{184, Build184, "Own text", false},
                         Case{178, 0, "Own text", true}, Case{180, Build179, "", false}}) {
        kr::ByteStream S(LegacyWork(C.Version, QStringLiteral("ACL"), 70, QString::fromLatin1(C.Stored)));
        // Must be set before loading, since the choice is made while reading. A 0 leaves the
        // stream's own default.
        if (C.Writer)
            S.SetWriterAppVersion(C.Writer);
        TKRWork W;
        W.LoadFromStream(S, static_cast<uint16_t>(C.Version));
        EXPECT_TRUE(S.AtEnd());
        const QString Expected =
            C.GetsDescription ? LACodeToActivityDescription(QStringLiteral("ACL")) : QString::fromLatin1(C.Stored);
        EXPECT_EQ(W.LAActivity(), Expected) << C.Version << " " << C.Writer << " " << C.Stored;
    }
    // Confirms what the rows with writer 0 rely on: a new stream names this program as its writer.
    EXPECT_EQ(kr::ByteStream().WriterAppVersion(), kr::AppFullVersion());
}

TEST_F(WorkItems, ReplacingTextsAndPropertyIcons)
{
    TCategory W;
    W.SetDescription("Call to Smith");
    // The qualified name calls the base class's setter directly, whatever TCategory defines.
    W.TKRWork::SetExportDescription("Smith call");
    W.SetDescription2("Smith grade");
    TFindReplaceOptions Options;
    Options.Operation = frReplace;
    Options.DoAll = true;
    // One call goes through the description, the export text and the second description. The
    // search ignores case here: "smith" finds "Smith".
    W.FindReplace("smith", "Jones", Options);
    EXPECT_EQ(W.Description(), "Call to Jones");
    EXPECT_EQ(W.RawExportDescription(), "Jones call");
    EXPECT_EQ(W.Description2(), "Jones grade");
    // With this flag set a replacement does nothing, so "Jones" stays.
    Options.Aborting = true;
    W.FindReplace("Jones", "Brown", Options);
    EXPECT_EQ(W.Description(), "Call to Jones");

    struct Case
    {
        bool Own, Owner, Estimated, Columns;
        QList<int32_t> Icons;
    };
    // An item excluded itself and also estimated gives 4 and 22, while one excluded through its
    // owner gives 41. Setting the columns option alone gives 43 twice, and with nothing set no
    // icon is added.
    for (const Case& C : {Case{true, false, true, false, {4, 22}}, Case{false, true, false, false, {41}},
                          Case{false, false, false, true, {43, 43}}, Case{false, false, false, false, {}}}) {
        TTestStep Step;
        auto* Att = static_cast<TKRWork*>(Step.Atts.Add(new TTestAttendance(), -1));
        Step.SetExcluded(C.Owner);
        Att->SetExcluded(C.Own);
        Att->SetEstimated(C.Estimated);
        // The options outlive the loop pass, so the value is set each time, false included.
        App.Options().SetPropertiesInColumns(C.Columns);
        TPropertyIndexArray Base;
        TKRWork Plain;
        // Collects the icons that the base class gives a plain item. Their number is skipped in
        // the comparison below, which leaves those added by TKRWork.
        Plain.TkrListItem::PropertyIndices(Base);
        TPropertyIndexArray Icons;
        Att->PropertyIndices(Icons);
        EXPECT_EQ(Icons.mid(Base.size()), C.Icons);
    }
}
