// The hub's journal commands: each records what it changes, and undo gives
// back the bill's exact body.

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/category.h"
#include "core/model/matter.h"
#include "core/model/notes.h"
#include "core/model/instrument.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/successfee.h"
#include "core/work/vat.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"

#include "hub/tests/hubcasetest.h"

#include <gtest/gtest.h>

namespace {

// The grid the user works in: the part's documents.
class DocumentsGrid final : public THubGrid
{
public:
    // Borrowed from the open part and null until SetUp; HubObjectRow then reports no row.
    TkrDataList* List = nullptr;
    QString HubGridName() const override { return QStringLiteral("DocumentsGrid"); }
    TkrWindowType HubWindowType() const override { return wtDocuments; }
    TkrDataType HubListDataType() const override { return dtDocuments; }
    int HubObjectRow(uint32_t ObjectID) const override
    {
        // Matches by ID and not by address, so an object rebuilt with the same ID is still found
        // at its row. The row becomes the item number of a journal entry.
        for (int i = 0; List && i < List->Count(); ++i)
            if (static_cast<TkrObj*>(List->GetItem(i))->krID() == ObjectID)
                return i;
        return -1;
    }
    void HubDetachList(TGridList*) override {}
};

// Adds two documents and a current grid to the base case. The commands take the window, data type
// and row of their entries from that grid, and without one they journal nothing.
class Journal : public THubCaseTest
{
public:
    void SetUp() override
    {
        // The base comes first, because the bill, the part and the installed hub used below are
        // made there.
        THubCaseTest::SetUp();
        Bill = Cur.Bill();
        Part = PartAt(0);
        for (const char* Text : {"Letter to client", "Perusal of papers"})
            Doc(Part->Documents()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Text));
        Grid.List = Part->Documents();
        H.Dispatch().RegisterGrid(&Grid);
        H.SetCurrentGrid(&Grid);
        // Filling the list was preparation, so the test starts with the file marked as unchanged.
        UI->SetDataChangedFlag(false);
    }
    void TearDown() override
    {
        // Must come before the base takes the hub down. Grid is destroyed before the base's hub,
        // which would otherwise keep a pointer to a dead grid.
        H.Dispatch().UnRegisterGrid(&Grid);
        THubCaseTest::TearDown();
    }

    // An unchecked cast, for items of an attendance list only. Doc(0) still picks the overload
    // below, since int is the exact match for a literal 0.
    static TAttendance* Doc(TGridItem* Item) { return static_cast<TAttendance*>(Item); }
    TAttendance* Doc(int i) const { return Doc(Part->Documents()->GetItem(i)); }
    // The open bill's body (a whole-bill undo puts a new bill in place).
    QByteArray Body()
    {
        // Bill and Part are fetched again here, so after an undo Body must be called before they
        // or Doc are used.
        Bill = Cur.Bill();
        Part = static_cast<TPart*>(Bill->Parts()->GetItem(0));
        return kr::test::WriteBody(*Bill);
    }
    static qsizetype FirstDifference(const QByteArray& A, const QByteArray& B)
    {
        // Gives the position of the first differing byte, or -1 when both are the same. If one is
        // the start of the other the result is the shorter length: "ab" against "abc" gives 2.
        qsizetype n = 0;
        while (n < A.size() && n < B.size() && A[n] == B[n])
            ++n;
        return n == A.size() && n == B.size() ? -1 : n;
    }
    static int Entries() { return kr::UserEdits().Count(); }
    static bool UndoAll()
    {
        // Stops at the first call that undoes nothing. The index counts entries already undone, so
        // with two entries it must go from 0 to 2; an entry that could not be undone leaves it
        // short and the result is false.
        while (UndoUI->UndoNext()) {
        }
        return Karvell->LastUserEditIndex() == kr::UserEdits().Count();
    }

    DocumentsGrid Grid;
    TBill* Bill = nullptr;
    TPart* Part = nullptr;
};

} // namespace

TEST_F(Journal, AMarkCommandInvertsEachFlagAndUndoGivesBackTheBody)
{
    const QByteArray Before = Body();
    TCaseParty NotWork;
    // Three objects but two entries: the case party is not work, so it is passed over without
    // stopping the command.
    H.MarkExcluded({Doc(0), &NotWork, Doc(1)});
    EXPECT_TRUE(Doc(0)->Excluded());
    EXPECT_TRUE(Doc(1)->Excluded());
    ASSERT_EQ(Entries(), 2);
    // Index 0 is the newest entry, here the one for Doc(1), which is why its item number is 1.
    TUserEdit* Newest = kr::UserEditAt(0);
    EXPECT_EQ(Newest->UndoType(), udPropChange);
    EXPECT_EQ(Newest->PropID(), 51);
    EXPECT_EQ(Newest->Field(), QStringLiteral("Excluded"));
    EXPECT_EQ(Newest->WindowType(), wtDocuments);
    EXPECT_EQ(Newest->DataType(), dtDocuments);
    EXPECT_EQ(Newest->ItemNumber(), 1);
    // The journal holds values as text, flags included.
    EXPECT_EQ(Newest->OldValue(), QStringLiteral("False"));
    EXPECT_EQ(Newest->NewValue(), QStringLiteral("True"));

    ASSERT_TRUE(UndoAll());
    EXPECT_EQ(Body(), Before);

    // Without a current grid nothing is journalled, but the flag still turns.
    H.SetCurrentGrid(nullptr);
    // The two resets belong together. The undo above left the index at 2, which would not fit an
    // emptied history.
    kr::UserEdits().Clear();
    App.SetLastUserEditIndex(0);
    H.MarkEstimated({Doc(0)});
    EXPECT_TRUE(Doc(0)->Estimated());
    EXPECT_EQ(Entries(), 0);
}

TEST_F(Journal, RecoverabilityIsJournalledOnlyWhereItChanges)
{
    const QByteArray Before = Body();
    // Set directly and after Before was taken, so no undo will revert it; it is put back to 100 by
    // hand before the bodies are compared.
    Doc(1)->SetRecoverability(50);
    kr::UserEdits().Clear();
    // Sets a given value where the flag commands invert. Doc(1) is at 50 already and is skipped,
    // which leaves one entry, from 100 to 50.
    H.MarkRecoverability({Doc(0), Doc(1)}, 50);
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(kr::UserEditAt(0)->OldValue(), QStringLiteral("100"));
    EXPECT_EQ(kr::UserEditAt(0)->NewValue(), QStringLiteral("50"));
    EXPECT_EQ(Doc(0)->Recoverability(), 50);
    ASSERT_TRUE(UndoAll());
    Doc(1)->SetRecoverability(100);
    EXPECT_EQ(Body(), Before);
}

TEST_F(Journal, BlankItemsAreRemovedWithOneEntryThatUndoes)
{
    // Inserted at row 1, with the next one appended, giving Letter, blank, Perusal, blank. The
    // undo has to return the blanks to rows 1 and 3, not just bring back their number.
    Part->Documents()->Add(nullptr, 1);
    Part->Documents()->Add(nullptr, -1);
    ASSERT_EQ(Part->Documents()->Count(), 4);
    const QByteArray Before = Body();
    H.CleanUpList(Part->Documents(), dtDocuments);
    EXPECT_FALSE(H.IsUpdating());
    EXPECT_EQ(Part->Documents()->Count(), 2);
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(kr::UserEditAt(0)->UndoType(), udRemoveBlankItems);
    ASSERT_TRUE(UndoAll());
    EXPECT_EQ(Part->Documents()->Count(), 4);
    EXPECT_EQ(Body(), Before);

    // Nothing blank: nothing journalled.
    kr::UserEdits().Clear();
    App.SetLastUserEditIndex(0);
    // The undo brought the blanks back, so the first call removes them with one entry. The second
    // finds none and adds nothing, so the count stays at 1.
    H.CleanUpList(Part->Documents(), dtDocuments);
    H.CleanUpList(Part->Documents(), dtDocuments);
    EXPECT_EQ(Entries(), 1);
}

TEST_F(Journal, InstrumentsAreNamedByTheFirstWordFoundAndComeWithOneEntry)
{
    // The order in which the words are tried decides, not their place in the text: the first row
    // opens with Judgment but is named for the discharge. Case is ignored, both spellings of
    // judgment keep their own name, and a text with no known word becomes an Order.
    const struct
    {
        const char* Description;
        const char* Name;
    } Cases[] = {
        {"Judgment after discharge of certificate", "Discharge of Certificate"},
        {"Part 36 offer accepted before judgment", "Part 36 offer"},
        {"judgment handed down", "Judgment"},
        {"Judgement on costs", "Judgement"},
        {"Notice of discontinuance", "Notice of Discontinuance"},
        {"Directions", "Order"},
    };
    QList<TkrObj*> Steps;
    for (const auto& Case : Cases) {
        auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        Step->SetDescription(QString::fromLatin1(Case.Description));
        Step->SetDate(QStringLiteral("12/03/2024"));
        Steps.append(Step);
    }
    // The user stands on a step, as the command is given from the steps.
    Part->ProceduralSteps()->SetCurrentItemIndex(0);
    kr::UserEdits().Clear();
    // Taken with the steps already in place, so the undo must remove the instruments and leave the
    // steps.
    const QByteArray Before = Body();
    // With both texts empty, each instrument takes its name from its step's description and its
    // date from the step.
    H.AddAssessmentInstruments(Steps, QString(), QString());
    TkrDataList* Instruments = Bill->CaseDetails()->Instruments();
    // One instrument per step in the same order. An assertion, because the loop uses the row as an
    // index into Cases.
    ASSERT_EQ(Instruments->Count(), int(std::size(Cases)));
    for (int i = 0; i < Instruments->Count(); ++i) {
        auto* Instrument = static_cast<TAssessmentInstrument*>(Instruments->GetItem(i));
        EXPECT_EQ(Instrument->Name(), QString::fromLatin1(Cases[i].Name)) << i;
        EXPECT_EQ(Instrument->Date(), QStringLiteral("12/03/2024"));
    }
    // Six instruments, one entry: a single undo takes them back together.
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(kr::UserEditAt(0)->UndoType(), udAssessInst);
    ASSERT_TRUE(UndoAll());
    // Besides giving the bytes, this call points Bill and Part at the open bill, which the lines
    // below depend on.
    const QByteArray After = Body();
    EXPECT_EQ(FirstDifference(After, Before), -1);
    EXPECT_EQ(Bill->CaseDetails()->Instruments()->Count(), 0);
    // The old pointers may belong to a bill that the undo has replaced, so the steps are collected
    // again.
    Steps.clear();
    for (int i = 0; i < Part->ProceduralSteps()->Count(); ++i)
        Steps.append(static_cast<TkrObj*>(Part->ProceduralSteps()->GetItem(i)));

    // A text given names every instrument; a date given dates them.
    H.AddAssessmentInstruments({Steps.first()}, QStringLiteral("order for part 36"), QStringLiteral("01/04/2024"));
    auto* Added = static_cast<TAssessmentInstrument*>(Bill->CaseDetails()->Instruments()->GetItem(0));
    // The given text goes through the same search and is not used as it stands. It contains
    // "order" too, but "part 36" is found first, and the word "offer" is not needed.
    EXPECT_EQ(Added->Name(), QStringLiteral("Part 36 offer"));
    EXPECT_EQ(Added->Date(), QStringLiteral("01/04/2024"));
}

TEST_F(Journal, QuestionsAskedDuringAnUndoAnswerYes)
{
    // The second No is a trap: if the question during the undo reached the user, the answer would
    // be No and not Yes.
    Prompts.Script({TPromptAnswer::No, TPromptAnswer::No});
    const QList<TPromptAnswer> YesNo{TPromptAnswer::Yes, TPromptAnswer::No};
    EXPECT_EQ(H.NotHistMessageDlg(QStringLiteral("Sure?"), TPromptKind::Confirmation, YesNo, TPromptAnswer::No),
              TPromptAnswer::No);
    UndoUI->SetUndoInProgress(true);
    EXPECT_EQ(H.NotHistMessageDlg(QStringLiteral("Sure?"), TPromptKind::Confirmation, YesNo, TPromptAnswer::No),
              TPromptAnswer::Yes);
    UndoUI->SetUndoInProgress(false);
    // Still one question after two calls, so during an undo the answer is given without a prompt.
    EXPECT_EQ(Prompts.Questions.size(), 1);
}

TEST_F(Journal, AReplaceInTheWholeFileIsUndoneToTheSameBodyAndRedoneAgain)
{
    // Attendances and disbursements are both handled as TKRWork, so one helper can fill either
    // kind of list.
    auto Add = [](TkrDataList* List, const char* Text) {
        static_cast<TKRWork*>(List->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Text));
    };
    // The word is placed once in each kind of list, in the step itself and in the bill's
    // narrative, so a place the replace misses shows up in the search of the body below.
    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    Step->SetDescription(QStringLiteral("hearing on quantum"));
    Add(Step->Attendances(), "attending on quantum");
    Add(Step->Disbursements(), "quantum court fee");
    if (Part->PartyWork()->Count() == 0)
        Part->PartyWork()->Add(nullptr, -1);
    Add(Part->PartyWorkAt(0)->Attendances(), "call about quantum");
    Add(Part->Documents(), "quantum schedule");
    Add(Part->TWAttendances(), "travel, quantum hearing");
    Add(Part->MiscDisbs(), "courier with quantum papers");
    Add(Part->CostsAtts(), "drafting the quantum bill");
    Bill->SetNarrative(QStringLiteral("A dispute about quantum."));
    kr::UserEdits().Clear();
    App.SetLastUserEditIndex(0);
    const QByteArray Before = Body();

    // The entry is created before the replace runs, while the bill still has its old text.
    ASSERT_NE(UndoUI->CreateUserEdit(udReplaceAll, QStringLiteral("quantum"), QStringLiteral("fees"), wtFiles),
              nullptr);
    TFindReplaceOptions Options;
    Options.DoAll = true;
    Options.Operation = frReplace;
    Cur.MyFile()->FindReplace(QStringLiteral("quantum"), QStringLiteral("fees"), Options);
    const QByteArray Replaced = Body();
    // A replace that did nothing would pass the undo and redo comparisons below, so a real change
    // is required first.
    ASSERT_NE(Replaced, Before);
    // Every text of the part's lists was reached, and nothing else changed.
    const QString Word = QStringLiteral("quantum");
    // The body holds text as UTF-16, so the search is for the raw bytes, 7 characters or 14 bytes.
    // A search for the one-byte form would find nothing and pass whatever the replace had done.
    EXPECT_FALSE(Replaced.contains(QByteArray(reinterpret_cast<const char*>(Word.utf16()), Word.size() * 2)));
    // Row 2 is the document added in this test, after the two from SetUp; the first of those has
    // no match and must stay as it was.
    EXPECT_EQ(Doc(2)->Description(), QStringLiteral("fees schedule"));
    EXPECT_EQ(Doc(0)->Description(), QStringLiteral("Letter to client"));

    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(FirstDifference(Body(), Before), -1);
    ASSERT_TRUE(UndoUI->RedoNext());
    // Redo must arrive at the same bytes as the first replace, not merely at a changed text.
    EXPECT_EQ(FirstDifference(Body(), Replaced), -1);
}

namespace {

// A grid showing whichever list of the open file has its data type.
class AnyListGrid final : public THubGrid
{
public:
    // Must be set before the grid is used, as HubObjectRow goes through it without a check.
    TCommandHub* Hub = nullptr;
    TkrDataType Type = dtUnknown;
    TkrWindowType Window = wtNone;
    QString HubGridName() const override { return QStringLiteral("Grid"); }
    TkrWindowType HubWindowType() const override { return Window; }
    TkrDataType HubListDataType() const override { return Type; }
    int HubObjectRow(uint32_t ObjectID) const override
    {
        // Asked for at each call and not kept, because an undo may put a new bill in place and a
        // stored list would then be stale. When no list is found the loop does not run and the row
        // is -1.
        TkrList* List = Hub->TryFindList(Type);
        for (int i = 0; List && i < List->Count(); ++i)
            if (static_cast<TkrObj*>(List->GetItem(i))->krID() == ObjectID)
                return i;
        return -1;
    }
    void HubDetachList(TGridList*) override {}
};

} // namespace

TEST_F(Journal, EveryFlagCommandInvertsItsOwnPropertyAndUndoGivesBackTheBody)
{
    // The lists need an object for the commands to act on; the first document, the part and the
    // bill are there from SetUp.
    Bill->Counsel()->Add(nullptr, -1);
    Bill->SuccessFees()->Add(nullptr, -1);
    Bill->Categories()->Add(nullptr, -1);
    Part->MiscDisbs()->Add(nullptr, -1);
    Bill->CaseDetails()->Matters()->Add(nullptr, -1);
    Bill->CaseDetails()->Matter()->Parties()->Add(nullptr, -1);
    Doc(0)->Notes()->AddNote(QStringLiteral("Call back"), false);
    AnyListGrid Shown;
    Shown.Hub = &H;
    H.Dispatch().RegisterGrid(&Shown);
    // Each object is found again in the open bill, which an undo may replace.
    using TFind = std::function<TkrObj*(TBill&)>;
    const TFind Counsel = [](TBill& B) { return static_cast<TkrObj*>(B.Counsel()->ItemAt(0)); };
    const TFind FirstPart = [](TBill& B) { return static_cast<TkrObj*>(B.Parts()->ItemAt(0)); };
    // One row per command. Find and Get must agree on the class, since Get casts what Find returns
    // without checking it.
    struct Case
    {
        const char* Name;
        // The commands share this signature, so a single loop can call them through a member
        // pointer.
        void (TCommandHub::*Mark)(const QList<TkrObj*>&);
        TkrDataType Type;
        TkrWindowType Window;
        TFind Find;
        // The number expected in the journal entry. It stands for the property and not the class:
        // MarkCLS gives 4 for counsel and for a category.
        int32_t PropID;
        std::function<bool(TkrObj*)> Get;
    };
    const Case Cases[] = {
        {"leading counsel", &TCommandHub::MarkLeadingCounsel, dtCounsel, wtCounsel, Counsel, 10,
         [](TkrObj* Ob) { return static_cast<TCounsel*>(Ob)->Leader(); }},
        {"counsel on fixed fees", &TCommandHub::MarkFGFCounsel, dtCounsel, wtCounsel, Counsel, 53,
         [](TkrObj* Ob) { return static_cast<TCounsel*>(Ob)->FGF(); }},
        {"legal aid counsel", &TCommandHub::MarkCLS, dtCounsel, wtCounsel, Counsel, 4,
         [](TkrObj* Ob) { return static_cast<TCounsel*>(Ob)->CLS(); }},
        {"legal aid category", &TCommandHub::MarkCLS, dtCategories, wtCategories,
         [](TBill& B) { return static_cast<TkrObj*>(B.Categories()->ItemAt(0)); }, 4,
         [](TkrObj* Ob) { return static_cast<TCategory*>(Ob)->CLS(); }},
        {"expert rate authorised", &TCommandHub::MarkExpertRateAuthorised, dtMiscDisbs, wtMiscDisbs,
         [](TBill& B) {
             return static_cast<TkrObj*>(static_cast<TPart*>(B.Parts()->ItemAt(0))->MiscDisbs()->ItemAt(0));
         },
         52, [](TkrObj* Ob) { return static_cast<TDisbursement*>(Ob)->ExpertAuthorityToExceedRate(); }},
        {"private note", &TCommandHub::MarkPrivate, dtDocuments, wtDocuments,
         [](TBill& B) {
             auto* P = static_cast<TPart*>(B.Parts()->ItemAt(0));
             return static_cast<TkrObj*>(static_cast<TKRWork*>(P->Documents()->ItemAt(0))->Notes()->ItemAt(0));
         },
         57, [](TkrObj* Ob) { return static_cast<TkrNoteItem*>(Ob)->IsPrivate(); }},
        {"part VAT", &TCommandHub::MarkVatEnabled, dtParts, wtParts, FirstPart, 58,
         [](TkrObj* Ob) { return static_cast<TPart*>(Ob)->VAT()->Enabled(); }},
        {"client", &TCommandHub::MarkClient, dtCaseParty, wtEditCaseParty,
         [](TBill& B) { return static_cast<TkrObj*>(B.CaseDetails()->Matter()->Parties()->ItemAt(0)); }, 14,
         [](TkrObj* Ob) { return static_cast<TCaseParty*>(Ob)->IsClient(); }},
        {"success fee limit", &TCommandHub::MarkSFLimit, dtSuccessFees, wtSuccessFees,
         [](TBill& B) { return static_cast<TkrObj*>(B.SuccessFees()->ItemAt(0)); }, 56,
         [](TkrObj* Ob) { return static_cast<TSuccessFee*>(Ob)->Limit(); }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The grid describes itself through these fields, so they are changed before it is made
        // current.
        Shown.Type = C.Type;
        Shown.Window = C.Window;
        H.SetCurrentGrid(&Shown);
        // A note's entry places it among the notes of the current object.
        H.SetCurrentObject(Doc(0));
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
        // Also refreshes Bill and Part after the undo of the previous round, before Find and Doc
        // use them.
        const QByteArray Before = Body();
        TkrObj* Object = C.Find(*Bill);
        ASSERT_NE(Object, nullptr);
        // Read and not assumed, because a flag may start on or off; the test asks only that it is
        // inverted.
        const bool Old = C.Get(Object);
        // An object of another class is passed over.
        (H.*C.Mark)({Doc(1), Object});
        EXPECT_EQ(C.Get(Object), !Old);
        // Two objects were passed but only the one of the right class leaves an entry.
        ASSERT_EQ(Entries(), 1);
        EXPECT_EQ(kr::UserEditAt(0)->PropID(), C.PropID);
        ASSERT_TRUE(UndoAll());
        EXPECT_EQ(FirstDifference(Body(), Before), -1);
        // Found anew, since Object may have gone with the replaced bill. Bill itself is up to date
        // because Body ran on the line above.
        EXPECT_EQ(C.Get(C.Find(*Bill)), Old);
    }
    // The bill's own switch, from the bills list.
    Shown.Type = dtBills;
    Shown.Window = wtBills;
    H.SetCurrentGrid(&Shown);
    const bool Was = Bill->VAT()->Enabled();
    // The command that switches a part's VAT takes the bill as well and records it under the same
    // property number, 58.
    H.MarkVatEnabled({Bill});
    EXPECT_EQ(Bill->VAT()->Enabled(), !Was);
    EXPECT_EQ(kr::UserEditAt(0)->PropID(), 58);
    // A client with recorded details stays one when the user answers No to
    // losing them, and the refused toggle leaves no entry for undo to replay.
    Shown.Type = dtCaseParty;
    Shown.Window = wtEditCaseParty;
    H.SetCurrentGrid(&Shown);
    auto* Client = static_cast<TCaseParty*>(Bill->CaseDetails()->Matter()->Parties()->ItemAt(0));
    // Turned on only if it is off, as a second toggle would clear it. This is done before a name
    // is recorded, so there are no details to lose yet.
    if (!Client->IsClient())
        H.MarkClient({Client});
    Client->SetFirstName(QStringLiteral("Jane"));
    // Emptied after the preparation, so the count below covers the refused toggle alone.
    kr::UserEdits().Clear();
    Prompts.Script({TPromptAnswer::No});
    H.MarkClient({Client});
    EXPECT_TRUE(Client->IsClient());
    EXPECT_EQ(Client->FirstName(), QStringLiteral("Jane"));
    EXPECT_EQ(Entries(), 0);
    // Shown is local to this test, so the fixture's grid becomes current again and Shown is
    // unregistered before it goes out of scope.
    H.SetCurrentGrid(&Grid);
    H.Dispatch().UnRegisterGrid(&Shown);
}
