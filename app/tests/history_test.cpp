// Undoing and redoing changes of a whole bill: every kind of edit gives back
// the bill's exact body, both ways; damaged snapshots change nothing; and
// nothing keeps pointing into objects a snapshot replaced.

#include "app/dataclasses.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "core/framework/transfer.h"
#include "core/model/category.h"
#include "core/model/krdate.h"
#include "core/model/notes.h"
#include "core/model/rates.h"
#include "core/model/workhub.h"
#include "core/work/attendance.h"
#include "core/work/attendanceui.h"
#include "core/work/counsel.h"
#include "core/work/enhancementsettings.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "reference/presets/presets.h"
#include "reference/codetables/phasetaskactivity.h"
#include "tests/support/recordingui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The part's travelling and waiting record, until the work lists provide
// it: one text, so that a record put back in the wrong place shows.
class HistoryTestTW : public TKRPersistent
{
public:
    using TKRPersistent::TKRPersistent;
    // The string "TTW" is also what SetUp passes to FindClass before it registers this class, so
    // the two must be changed together.
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<HistoryTestTW, TKRPersistent>("TTW"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    QString Text;
    // One method serves both directions: ToXML chooses between writing Text to the node and
    // reading it back, so a field added here is covered by undo as well as by the body comparison.
    void XMLTransfer(bool ToXML, TXmlNode Node) override
    {
        TKRPersistent::XMLTransfer(ToXML, Node);
        TransferString(ToXML, Node, u"Text", Text);
    }
};

// Work coded by the court's task codes, so that routine items split over
// the tasks.
class HistoryTestCoding final : public kr::CodingBill
{
public:
    // The split case codes its attendances JA10 and JB10, which belong to this mode; another mode
    // would leave that case without tasks to split over.
    uint8_t PTAMode() const override { return kr::ptaJCodes; }
    QList<kr::BudgetPhaseName> BudgetPhases() const override { return {}; }
    QList<kr::BudgetPhaseName> OpponentBudgetPhases() const override { return {}; }
};

// Installs itself as the work service for as long as it lives and puts the former service back on
// destruction. Two of these must therefore be destroyed in the reverse of the order they were made
// in.
class HistoryTestWorkHub final : public TWorkUIService
{
public:
    // Coding is already constructed when this body runs, so CodingBill can be called as soon as
    // the hub is installed.
    HistoryTestWorkHub() { FPrevious = InstallWorkUIService(this); }
    ~HistoryTestWorkHub() override { InstallWorkUIService(FPrevious); }
    // The pointer is to a member, so it is good only while this hub lives; callers must not delete
    // it.
    const kr::CodingBill* CodingBill() const override { return &Coding; }

private:
    HistoryTestCoding Coding;
    TWorkUIService* FPrevious = nullptr;
};

// Fixture for the tests below: it installs its own current file, builds a small known bill in it
// and keeps raw pointers to the objects the tests edit. Build may be called again within a test to
// start from the same bill with an empty journal.
class Snapshots : public ::testing::Test
{
public:
    void SetUp() override
    {
        RegisterDataClasses();
        RegisterUserEditClasses();
        // SetUp runs once per test, so in one process it can meet the class already registered;
        // the lookup keeps it from being registered a second time.
        if (!kr::FindClass(QStringLiteral("TTW")))
            kr::RegisterClass(HistoryTestTW::StaticClass());
        // The return value is the file that was current before, kept so that TearDown can put it
        // back.
        Previous = InstallCurrent(&Cur);
        Build();
    }
    void TearDown() override
    {
        // The current object is let go while Cur and its bill still exist, and the former current
        // file is reinstalled before the member Cur is destroyed, so that neither pointer outlives
        // what it points to.
        UI->SetCurrentObject(nullptr);
        InstallCurrent(Previous);
    }

    // A bill with two fee earners, two parts, and in the first part a step
    // with three attendances, the first with three notes.
    void Build()
    {
        // Build also runs in the middle of tests, once per case. Without these resets, entries of
        // the last case would still be in the journal, and the check that an edit made exactly one
        // entry would fail.
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
        UI->SetCurrentObject(nullptr);
        Cur.NewFile();
        // Bill and the pointers taken from it below belong to the file, not to the fixture. They
        // are fetched again on each Build because NewFile starts a new file.
        Bill = Cur.Bill();
        // The category comes before the fee earners because they refer to it by its index, 0.
        auto* Category = static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1));
        Category->SetDescription(QStringLiteral("Partner"));
        for (const char* Name : {"Ann Hill", "Bob Lee"}) {
            auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QString::fromLatin1(Name));
            FE->SetCategoryIndex(0);
        }
        for (int p = 0; p < 2; ++p)
            Bill->Parts()->Add(nullptr, -1);
        Part = static_cast<TPart*>(Bill->Parts()->GetItem(0));
        // Only the first part is given this rate. The merge case sets 200 on the second part, so
        // that the two parts differ and the rates have something to adjust.
        static_cast<TRates*>(Part->Rates()->ItemAt(0))->Preparation()->SetAmount(Currency::FromPounds(180));
        Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        Bill->Parties()->Add(nullptr, -1);
        // Nothing here adds party work by hand: the item fetched exists as a result of the calls
        // above, so this line has to stay after the party is added.
        Work = static_cast<TPartyWork*>(Part->PartyWork()->GetItem(0));
        const char* Works[] = {"Letter to client", "Attendance on counsel", "Perusal of papers"};
        for (int i = 0; i < 3; ++i) {
            // The times come out as 6, 12 and 18. The middle attendance is Bob Lee's and the outer
            // two are Ann Hill's, so both fee earners have work and deleting or merging either one
            // reaches into the parts.
            auto* A = static_cast<TAttendance*>(Work->Attendances()->Add(nullptr, -1));
            A->SetDescription(QString::fromLatin1(Works[i]));
            A->SetFeeEarnerName(i == 1 ? QStringLiteral("Bob Lee") : QStringLiteral("Ann Hill"));
            A->SetTime(6 * (i + 1));
        }
        for (const char* Note : {"first", "second", "third"})
            Att(0)->Notes()->AddNote(QString::fromLatin1(Note), false);
        Bill->SetNarrative(QStringLiteral("The claimant instructed the firm in the spring."));
        Cur.SetPart(Part);
        Cur.SetPartyWork(Work);
        Bill->Parts()->SetCurrentItemIndex(0);
        Part->ProceduralSteps()->SetCurrentItemIndex(0);
    }

    // Reads through the raw pointer Work. After an undo that reads the parts anew, Work still
    // points at the replaced object and must be fetched again before Att is called, as the test of
    // the rates view does.
    TAttendance* Att(int i) { return static_cast<TAttendance*>(Work->Attendances()->GetItem(i)); }
    // Starts from Bill and looks the item up by place on each call, so it gives whatever object
    // stands there now, even after the list has been read anew.
    TFeeEarner* FE(int i) { return static_cast<TFeeEarner*>(Bill->FeeEarners()->GetItem(i)); }
    // The bill's body, then the enhancement of every attendance of the
    // parties' work: the body names an attendance's enhancement by its
    // place in the file's enhancement table, which is numbered only when
    // the file is saved.
    QByteArray Body()
    {
        QByteArray Result = kr::test::WriteBody(*Bill);
        for (int p = 0; p < Bill->Parts()->Count(); ++p) {
            auto* P = static_cast<TPart*>(Bill->Parts()->GetItem(p));
            for (int w = 0; w < P->PartyWork()->Count(); ++w) {
                auto* W = static_cast<TPartyWork*>(P->PartyWork()->GetItem(w));
                // The bar in front of each value keeps neighbours apart: values 2 and 5 give
                // "|2|5", which cannot be mistaken for a single 25.
                for (int a = 0; a < W->Attendances()->Count(); ++a)
                    Result += '|' + static_cast<TAttendance*>(W->Attendances()->GetItem(a))
                                        ->DataString(cgcEnhancement, true, false)
                                        .toUtf8();
            }
        }
        return Result;
    }

    TCounsel* CounselAt(int i) { return static_cast<TCounsel*>(Bill->Counsel()->GetItem(i)); }
    TPart* PartAt(int i) { return static_cast<TPart*>(Bill->Parts()->GetItem(i)); }
    // Steps of the first part dated in the order given.
    void DateSteps(std::initializer_list<const char*> Dates)
    {
        // The first date goes to the step Build made and the others to new steps, so two dates
        // leave two steps in the part. The list must not be empty, since its first element is read
        // unconditionally.
        Step->SetDate(QString::fromLatin1(*Dates.begin()));
        for (auto D = Dates.begin() + 1; D != Dates.end(); ++D) {
            auto* S = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
            S->SetDate(QString::fromLatin1(*D));
            // The date doubles as the description, so that a step put back in the wrong place
            // shows in the body.
            S->SetDescription(QString::fromLatin1(*D));
        }
    }

    // Members are destroyed from the bottom up, so Cur and its bill go while App, the journal and
    // both hubs still stand. Keep Cur below them.
    TRecordingUI Hub;
    HistoryTestWorkHub WorkHub;
    kr::TJournalledWorkHubs WorkJournal;
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    // These four are borrowed from Cur's file and set by Build. An undo that replaces objects can
    // leave Part, Step and Work stale.
    TBill* Bill = nullptr;
    TPart* Part = nullptr;
    TProceduralStep* Step = nullptr;
    TPartyWork* Work = nullptr;
    // Used by the import case alone. The fixture owns it, so that it outlives the lambda that
    // fills it and is still there when the edit reads from it.
    std::unique_ptr<TBill> Other;
};

// Empty when the bodies are equal, else where they part.
std::string Difference(const QByteArray& A, const QByteArray& B)
{
    // The tests compare this result with an empty string, so a failure prints a short place
    // instead of two whole bodies. For "abcd" and "abxd" it gives sizes 4/4 and first difference
    // at 2; if one body is the start of the other, the offset is the shorter size.
    if (A == B)
        return std::string();
    qsizetype n = 0;
    while (n < A.size() && n < B.size() && A[n] == B[n])
        ++n;
    return "sizes " + std::to_string(A.size()) + "/" + std::to_string(B.size()) + ", first difference at " +
           std::to_string(n);
}

} // namespace

// Runs a table of edits through the same steps: build, prepare, edit, undo, redo, undo. The body
// after each undo must match the one before the edit, and the body after the redo must match the
// edited one.
TEST_F(Snapshots, EveryKindOfEditUndoesAndRedoesToTheSameBody)
{
    struct Case
    {
        const char* Name;
        // Makes the change and sees to its journal entry. The order matters: where objects are
        // deleted or merged, the entry is made while they still exist; where attendances are added
        // or pasted, it comes afterwards because it is handed the new objects.
        std::function<void(Snapshots&)> Edit;
        // What the bill holds besides the common fixture (before the edit).
        std::function<void(Snapshots&)> Prepare = nullptr;
    };
    const Case Cases[] = {
        {"cell text of a fee earner",
         [](Snapshots& T) {
             // The entry carries both texts, and the new one has to equal what is saved next: undo
             // refuses when the cell no longer holds the entry's new text.
             UndoUI->CreateUserEditForCell(T.FE(0), dtFeeEarners, cgcDesc, QStringLiteral("Description"),
                                           QStringLiteral("Ann Hill"), QStringLiteral("Ann Hull"), wtNone);
             T.FE(0)->SaveCellData(cgcDesc, QStringLiteral("Ann Hull"));
         }},
        {"edit window on an attendance",
         [](Snapshots& T) {
             UI->SetCurrentObject(T.Att(1));
             UndoUI->CreateUserEdit(udEditWindow, dtPartyWorkAtts, {T.Att(1)}, wtNone);
             // Two fields change under one entry, so a single undo has to put back both the
             // description and the time.
             T.Att(1)->SetDescription(QStringLiteral("Conference with counsel"));
             T.Att(1)->SetTime(90);
         }},
        {"two notes deleted",
         [](Snapshots& T) {
             UI->SetCurrentObject(T.Att(0));
             TKRNotes* Notes = T.Att(0)->Notes();
             UndoUI->CreateUserEdit(udDeleteItem, dtNotes,
                                    {static_cast<TkrObj*>(Notes->GetItem(0)), static_cast<TkrObj*>(Notes->GetItem(2))},
                                    wtNone);
             // Deleted from the back: removing note 0 first would move the third note to place 1,
             // and Delete(2) would then miss it. The second note remains, which shows that the two
             // go back on either side of it.
             Notes->Delete(2, true);
             Notes->Delete(0, true);
         }},
        {"three attendances pasted",
         [](Snapshots& T) {
             QList<TkrObj*> Pasted;
             for (int i = 1; i <= 3; ++i) {
                 // Inserting at 1, 2 and 3 puts the pasted items in order between the first and
                 // second attendance, so undo has to take them out of the middle of the list.
                 auto* A = static_cast<TAttendance*>(T.Work->Attendances()->Add(nullptr, i));
                 A->SetDescription(QStringLiteral("Pasted %1").arg(i));
                 A->SetTime(12);
                 Pasted << A;
             }
             UndoUI->CreateUserEdit(udPaste, dtPartyWorkAtts, Pasted, wtNone);
         }},
        {"attendance added",
         [](Snapshots& T) {
             auto* A = static_cast<TAttendance*>(T.Work->Attendances()->Add(nullptr, 2));
             UndoUI->CreateUserEdit(udAddItem, dtPartyWorkAtts, {A}, wtNone);
         }},
        {"fee earner added",
         [](Snapshots& T) {
             // The whole bill is kept: the entry comes before the change.
             UndoUI->CreateUserEdit(udAddItem, dtFeeEarners, {}, wtNone);
             auto* F = static_cast<TFeeEarner*>(T.Bill->FeeEarners()->Add(nullptr, -1));
             F->SetDescription(QStringLiteral("Cy Moss"));
         }},
        {"fee earner with work deleted",
         [](Snapshots& T) {
             // FE(1) is Bob Lee, who is named on the second attendance; undo must bring back that
             // link as well as the list item.
             UndoUI->CreateUserEdit(udDeleteItem, dtFeeEarners, {T.FE(1)}, wtNone);
             T.Bill->FeeEarners()->Delete(1, true);
         }},
        {"part deleted",
         [](Snapshots& T) {
             UndoUI->CreateUserEdit(udDeleteItem, dtParts, {static_cast<TkrObj*>(T.Bill->Parts()->GetItem(1))},
                                    wtNone);
             T.Bill->Parts()->Delete(1, true);
         }},
        {"narrative",
         [](Snapshots& T) {
             const QString New = QStringLiteral("The claimant first instructed the firm in the spring.");
             UndoUI->CreateUserEdit(udNarrative, T.Bill->Narrative(), New, wtNarrative);
             T.Bill->SetNarrative(New);
         }},
        {"narrative window snapshot",
         [](Snapshots& T) {
             // No texts are handed over here, and the edit changes two fields, so undo cannot work
             // from an old and a new narrative as in the case above.
             UndoUI->CreateUserEdit(udAdvEdit, QString(), QString(), wtNarrative);
             T.Bill->SetNarrative(QStringLiteral("Rewritten."));
             T.Bill->SetValueOfAssets(QStringLiteral("£10,000"));
         }},
        {"fee earners sorted",
         [](Snapshots& T) {
             // The entry is not yet in the journal, and the caller holds it until AddUserEdit
             // takes it over. SaveListState must run before MoveItem, since it records the order
             // as it stands.
             TUserEdit* E = UndoUI->CreateUserEditNotAdded(udSort, dtFeeEarners, {}, wtNone);
             E->SaveListState(T.Bill->FeeEarners());
             UndoUI->AddUserEdit(std::unique_ptr<TUserEdit>(E), false);
             T.Bill->FeeEarners()->MoveItem(1, 0, false);
         }},
        {"routine letters split over the tasks",
         [](Snapshots& T) {
             UndoUI->CreateUserEdit(udSplitRoutinesByTask, dtParts, {}, wtFiles);
             T.Bill->SplitTaskRoutinesByPercentage();
         },
         [](Snapshots& T) {
             // The coded time is 6 on JA10 and 12 + 18 = 30 on JB10, so the two tasks carry
             // unequal weight when the letters are split.
             T.Att(0)->SetPhaseAndTask(0, QStringLiteral("JA10"));
             T.Att(1)->SetPhaseAndTask(0, QStringLiteral("JB10"));
             T.Att(2)->SetPhaseAndTask(0, QStringLiteral("JB10"));
             auto* L = static_cast<TAttendance*>(T.Work->StandardLetters()->Add(nullptr, -1));
             L->SetWorkAssignmentIndex(0);
             L->SetRateClass(rcLO);
             L->SetTime(5);
         }},
        {"fee earners merged",
         [](Snapshots& T) {
             UndoUI->CreateUserEdit(udMerge, dtFeeEarners, {T.FE(0), T.FE(1)}, wtNone);
             // The merge needs the second fee earner to exist still; only then is he deleted. The
             // counsel and parts cases follow the same order.
             T.FE(0)->Merge(T.FE(1));
             T.Bill->FeeEarners()->Delete(1, true);
         }},
        {"counsel merged",
         [](Snapshots& T) {
             UndoUI->CreateUserEdit(udMerge, dtCounsel, {T.CounselAt(0), T.CounselAt(1)}, wtNone);
             T.CounselAt(0)->Merge(T.CounselAt(1));
             T.Bill->Counsel()->Delete(1, true);
         },
         [](Snapshots& T) {
             for (const char* Name : {"Miss Grey", "Mr Stone"})
                 static_cast<TCounsel*>(T.Bill->Counsel()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
         }},
        {"part split by date",
         [](Snapshots& T) {
             UndoUI->CreateUserEdit(udSplitParts, dtParts, {T.Part}, wtFiles);
             // An ASSERT in a lambda leaves only that lambda; the loop carries on with its own
             // checks. The prepared dates, read day first, fall on either side of 1 July 2019, so
             // both parts get a step.
             ASSERT_NE(T.Bill->SplitPart(T.Part, kr::EncodeDate(2019, 7, 1), true), nullptr);
         },
         [](Snapshots& T) { T.DateSteps({"01/03/2019", "01/09/2019"}); }},
        {"parts merged with their work sorted by date",
         [](Snapshots& T) {
             TPart* Second = T.PartAt(1);
             // Made before the rates are adjusted and the work is sorted, because undo must return
             // to the bill as it was before both. It joins the journal only after they are done.
             TUserEdit* E = UndoUI->CreateUserEditNotAdded(udMerge, dtParts, {T.Part, Second}, wtFiles);
             T.Bill->AdjustRatesOnMergeParts({T.Part, Second}, mpfRateChange, mpcCreate);
             T.Part->SortAttendancesByDate();
             UndoUI->AddUserEdit(std::unique_ptr<TUserEdit>(E), false);
             T.Part->Merge(Second);
             T.Bill->Parts()->Delete(1, true);
         },
         [](Snapshots& T) {
             // The dates run backwards so that the sort has something to move, and the second
             // part's step falls between them.
             T.DateSteps({"01/09/2019", "01/03/2019"});
             static_cast<TRates*>(T.PartAt(1)->Rates()->ItemAt(0))->Preparation()->SetAmount(Currency::FromPounds(200));
             auto* S = static_cast<TProceduralStep*>(T.PartAt(1)->ProceduralSteps()->Add(nullptr, -1));
             S->SetDate(QStringLiteral("01/05/2019"));
         }},
        {"work sorted by date",
         [](Snapshots& T) {
             UndoUI->CreateUserEdit(udSortWorkByDate, dtParts, {}, wtFiles);
             T.Bill->SortAttendancesByDate();
         },
         [](Snapshots& T) {
             // Steps and attendances are both out of order; with sorted dates the edit would
             // change nothing and the check that the body changed would fail.
             T.DateSteps({"01/09/2019", "01/03/2019", "01/06/2019"});
             const char* Dates[] = {"03/02/2019", "01/02/2019", "02/02/2019"};
             for (int i = 0; i < 3; ++i)
                 T.Att(i)->SetDate(QString::fromLatin1(Dates[i]));
         }},
        {"parts imported from another bill",
         [](Snapshots& T) {
             UndoUI->CreateUserEdit(udImportFile, QString(), QStringLiteral("Other.kvl"), wtFiles);
             // Index 1 picks the second part of the other bill, the one whose step is described as
             // "Imported step".
             T.Bill->ImportParts(T.Other.get(), {1}, iptNone, false, false, false);
             // The loop later requires that undo and redo gave no messages, so those of the edit
             // itself have to go first.
             T.Prompts.Messages.clear(); // what was imported
         },
         [](Snapshots& T) {
             T.Other = std::make_unique<TBill>();
             static_cast<TCategory*>(T.Other->Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
             auto* F = static_cast<TFeeEarner*>(T.Other->FeeEarners()->Add(nullptr, -1));
             F->SetDescription(QStringLiteral("Dee Park"));
             F->SetCategoryIndex(0);
             for (int p = 0; p < 2; ++p)
                 T.Other->Parts()->Add(nullptr, -1);
             auto* S = static_cast<TProceduralStep*>(
                 static_cast<TPart*>(T.Other->Parts()->GetItem(1))->ProceduralSteps()->Add(nullptr, -1));
             S->SetDescription(QStringLiteral("Imported step"));
         }},
        {"phases renumbered for the emissions set",
         [](Snapshots& T) {
             UndoUI->CreateUserEdit(udApplyTasksAndActivities, dtParts, {}, wtFiles);
             T.Bill->CreateEmissionsPhases();
         },
         [](Snapshots& T) {
             // The same two ids are used for the budget phases and for the attendances, so undo
             // has to restore the numbers in both places.
             for (int32_t ID : {20, 130})
                 static_cast<TCostsBudgetPhase*>(T.Bill->CostsBudgetPhases()->Add(nullptr, -1))->SetPhaseID(ID);
             T.Att(0)->SetPhaseAndTask(20, QString());
             T.Att(1)->SetPhaseAndTask(130, QString());
         }},
        {"enhancement of an attendance",
         [](Snapshots& T) {
             UndoUI->CreateUserEdit(udEnhancementIndex, dtPartyWorkAtts, {T.Att(1)}, wtNone);
             T.Att(1)->SaveCellData(cgcEnhancement, QStringLiteral("25"));
             // Confirms that the cell accepted the value, so that the undo is tested on a real
             // change.
             ASSERT_EQ(T.Att(1)->DataString(cgcEnhancement, false, false), QStringLiteral("25"));
         }},
        {"enhancement description",
         [](Snapshots& T) { T.Bill->Enhancement()->SetDescription(QStringLiteral("The case was complex.")); }},
        {"fee earner made from a typed name",
         [](Snapshots& T) {
             // No entry is made by hand, yet the loop expects exactly one: setting the name has to
             // journal the change, and the new fee earner and the name must come under the same
             // entry.
             T.Prompts.Script({TPromptAnswer::Yes}); // "Do you want to create the fee earner ..."
             T.Att(2)->SetFeeEarnerName(QStringLiteral("Cy Moss"));
             ASSERT_EQ(T.Bill->FeeEarners()->Count(), 3);
         }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Build();
        if (C.Prepare)
            C.Prepare(*this);
        // Preparing may have raised messages of its own; from here on the list should show only
        // what the edit, undo and redo say.
        Prompts.Messages.clear();
        const QByteArray Before = Body();
        C.Edit(*this);
        const QByteArray After = Body();
        // Guards against an edit that does nothing, for which the comparisons below would pass
        // without testing anything.
        ASSERT_NE(Before, After);
        // With two entries, the single undo below would take back only part of the edit.
        ASSERT_EQ(kr::UserEdits().Count(), 1);
        ASSERT_TRUE(UndoUI->UndoNext()) << Prompts.Messages.join(QLatin1Char(0x7c)).toStdString();
        EXPECT_EQ(Difference(Body(), Before), "");
        ASSERT_TRUE(UndoUI->RedoNext());
        EXPECT_EQ(Difference(Body(), After), "");
        // A second undo shows that redo left the entry able to go back again, not merely that the
        // first snapshot worked once.
        ASSERT_TRUE(UndoUI->UndoNext());
        EXPECT_EQ(Difference(Body(), Before), "");
        // Replaying the change journals nothing of its own.
        EXPECT_EQ(kr::UserEdits().Count(), 1);
        EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(QLatin1Char(0x7c)).toStdString();
    }
}

TEST_F(Snapshots, SortGivesBackEveryOrder)
{
    TkrDataList* List = Bill->FeeEarners();
    Bill->FeeEarners()->Add(nullptr, -1);
    for (int i = 0; i < 3; ++i) {
        // The numbers 10 to 12 and 20 to 22 are merely distinct, so that a value returned to the
        // wrong item, or to the wrong one of the two fields, is noticed.
        FE(i)->SetPreSortOrder(10 + i);
        FE(i)->SetVirtualSortOrder(20 + i);
    }
    List->SortArray() = {3, 1, 5, 0};
    List->SetCurrentItemIndex(2);
    // Ids follow an item through moves, whereas FE(i) gives whatever stands at place i, so the
    // order is compared by id.
    const uint32_t Ids[] = {FE(0)->krID(), FE(1)->krID(), FE(2)->krID()};
    const auto Order = [&] {
        std::vector<uint32_t> Now;
        for (int i = 0; i < List->Count(); ++i)
            Now.push_back(FE(i)->krID());
        return Now;
    };

    TUserEdit* E = UndoUI->CreateUserEditNotAdded(udSort, dtFeeEarners, {}, wtNone);
    E->SaveListState(List);
    UndoUI->AddUserEdit(std::unique_ptr<TUserEdit>(E), false);
    // Moves the last item to the front: A, B, C becomes C, A, B, the order that redo is expected
    // to give further down.
    List->MoveItem(2, 0, false);
    List->SortArray() = {1, 0};
    List->SetCurrentItemIndex(0);
    for (int i = 0; i < 3; ++i)
        FE(i)->SetPreSortOrder(0);

    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Order(), (std::vector<uint32_t>{Ids[0], Ids[1], Ids[2]}));
    EXPECT_EQ(List->SortArray(), (TSortArray{3, 1, 5, 0}));
    EXPECT_EQ(List->CurrentItemIndex(), 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(FE(i)->PreSortOrder(), 10 + i);
        EXPECT_EQ(FE(i)->VirtualSortOrder(), 20 + i);
    }
    ASSERT_TRUE(UndoUI->RedoNext());
    // The list was changed after the entry was added, so this state, with its sort array and
    // current index, must have been recorded when the undo ran.
    EXPECT_EQ(Order(), (std::vector<uint32_t>{Ids[2], Ids[0], Ids[1]}));
    EXPECT_EQ(List->SortArray(), (TSortArray{1, 0}));
    EXPECT_EQ(List->CurrentItemIndex(), 0);

    // An item deleted since does not stop the others going back.
    List->Delete(1, true);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Order(), (std::vector<uint32_t>{Ids[1], Ids[2]}));
    EXPECT_EQ(FE(1)->PreSortOrder(), 12);
}

// Spoils a genuine undo snapshot in several ways and expects undo to refuse it, with the bill, the
// journal position and the redo side left as they were.
TEST_F(Snapshots, DamagedSnapshotChangesNothing)
{
    struct Case
    {
        const char* Name;
        std::function<void(QByteArray&)> Damage;
    };
    // For a snapshot of 300 bytes, the first case leaves 200, the second 299, the third flips one
    // bit in byte 150 and the last flips one bit in the final byte.
    const Case Cases[] = {
        {"truncated", [](QByteArray& B) { B.chop(B.size() / 3); }},
        {"last byte cut", [](QByteArray& B) { B.chop(1); }},
        {"bit flipped", [](QByteArray& B) { B[B.size() / 2] = char(B[B.size() / 2] ^ 0x10); }},
        {"check flipped", [](QByteArray& B) { B[B.size() - 1] = char(B[B.size() - 1] ^ 0x01); }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Build();
        Prompts.Messages.clear();
        TUserEdit* E = UndoUI->CreateUserEdit(udDeleteItem, dtFeeEarners, {FE(1)}, wtNone);
        Bill->FeeEarners()->Delete(1, true);
        // This is a copy that detaches when written to, so the entry keeps its good snapshot until
        // SetSnapshots hands it the damaged one.
        QByteArray Damaged = E->UndoSnapshot();
        C.Damage(Damaged);
        E->SetSnapshots(Damaged, QByteArray());
        // Taken after the deletion, so the comparison shows that the failed undo did not bring
        // back even part of the fee earner.
        const QByteArray After = Body();

        EXPECT_FALSE(UndoUI->UndoNext());
        EXPECT_EQ(Difference(Body(), After), "");
        // The redo side was set empty above; a failed undo must not fill it, or a redo could be
        // offered for something that never happened.
        EXPECT_TRUE(E->RedoSnapshot().isEmpty());
        EXPECT_EQ(App.LastUserEditIndex(), 0);
        // Has to stop the test when the list is empty, because first() may not be called on an
        // empty list.
        ASSERT_FALSE(Prompts.Messages.isEmpty());
        EXPECT_EQ(Prompts.Messages.first(), QStringLiteral("Expansion error"));
    }
}

TEST_F(Snapshots, CellChangedAgainSinceCannotBeUndone)
{
    UndoUI->CreateUserEditForCell(FE(0), dtFeeEarners, cgcDesc, QStringLiteral("Description"),
                                  QStringLiteral("Ann Hill"), QStringLiteral("Ann Hull"), wtNone);
    FE(0)->SaveCellData(cgcDesc, QStringLiteral("Ann Hull"));
    // The cell now holds "Ann Hall" while the entry expects "Ann Hull". Undo refuses, since
    // putting back "Ann Hill" would silently discard the later change.
    FE(0)->SaveCellData(cgcDesc, QStringLiteral("Ann Hall"));
    EXPECT_FALSE(UndoUI->UndoNext());
    EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral("Error New Data value doesn't match")});
    EXPECT_EQ(FE(0)->Description(), QStringLiteral("Ann Hall"));
}

TEST_F(Snapshots, NothingPointsIntoReplacedObjects)
{
    auto* Second = static_cast<TPart*>(Bill->Parts()->GetItem(1));
    // Build makes the first part current, so the second is chosen here: a file that merely fell
    // back to its first part would not pass.
    Cur.SetPart(Second);
    Bill->Parts()->SetCurrentItemIndex(1);
    UI->SetCurrentObject(FE(1));
    const uint32_t FEId = FE(1)->krID();
    UndoUI->CreateUserEdit(udDeleteItem, dtFeeEarners, {FE(0)}, wtNone);
    // Deleting the first fee earner moves the current one from place 1 to 0, and undo moves him
    // back to 1. The id shows that the new object found there stands for the same fee earner.
    Bill->FeeEarners()->Delete(0, true);

    ASSERT_TRUE(UndoUI->UndoNext());
    // The bill's objects were read anew: the current part and object are
    // the new ones at the same places.
    EXPECT_EQ(Cur.Part(), Bill->Parts()->GetItem(1));
    ASSERT_NE(UI->CurrentObject(), nullptr);
    EXPECT_EQ(UI->CurrentObject(), FE(1));
    EXPECT_EQ(FE(1)->krID(), FEId);
}

TEST_F(Snapshots, EntryWithoutItsSnapshotDoesNotUndo)
{
    TUserEdit* E = UndoUI->CreateUserEdit(udDeleteItem, dtFeeEarners, {FE(1)}, wtNone);
    Bill->FeeEarners()->Delete(1, true);
    // Both snapshots are emptied, so undo has nothing to read. The message differs from the
    // damaged case: just "Error " with its trailing space, which the comparison needs exactly.
    E->SetSnapshots(QByteArray(), QByteArray());
    const QByteArray After = Body();
    EXPECT_FALSE(UndoUI->UndoNext());
    EXPECT_EQ(Difference(Body(), After), "");
    EXPECT_EQ(App.LastUserEditIndex(), 0);
    EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral("Error ")});
}

TEST_F(Snapshots, TheRatesViewAndTheCurrentAttendanceAreFoundAgain)
{
    Bill->SetRatesByCategoryIndex(0);
    // The view holds one rates entry for each of the two parts.
    ASSERT_EQ(Bill->RatesByCategoryList()->Count(), 2);
    AttsUI->SetCurrentAttendance(Att(2));
    const uint32_t AttId = Att(2)->krID();
    UndoUI->CreateUserEdit(udDeleteItem, dtFeeEarners, {FE(0)}, wtNone);
    Bill->FeeEarners()->Delete(0, true);

    ASSERT_TRUE(UndoUI->UndoNext());
    // The parts were read anew: the view holds the new parts' entries and
    // the current attendance is the new one with the same id.
    Work = Cur.PartyWork();
    ASSERT_NE(Work, nullptr);
    EXPECT_EQ(Bill->RatesByCategoryIndex(), 0);
    ASSERT_EQ(Bill->RatesByCategoryList()->Count(), 2);
    // Compares pointers, not amounts: a view still holding the old entries could show equal
    // figures and yet point at replaced objects.
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(Bill->RatesByCategoryList()->GetItem(p),
                  static_cast<TPart*>(Bill->Parts()->GetItem(p))->Rates()->GetItem(0))
            << p;
    ASSERT_NE(AttsUI->CurrentAttendance(), nullptr);
    EXPECT_EQ(AttsUI->CurrentAttendance(), Att(2));
    EXPECT_EQ(Att(2)->krID(), AttId);
    // TearDown clears the current object of UI but not this one, so the attendance is let go here,
    // before the bill goes.
    AttsUI->SetCurrentAttendance(nullptr);
}

TEST_F(Snapshots, APresetAppliedToAFeeEarnerSwapsBackAndForth)
{
    FE(0)->SetFurtherRelevantInfo(QStringLiteral("Partner since 2001"));
    TFeeEarnerPreset Preset;
    Preset.SetDescription(QStringLiteral("Tom Brown"));
    Preset.SetInitials(QStringLiteral("TJB"));
    Preset.SetFurtherInfo(QStringLiteral("Trainee"));

    TUserEdit* E = UndoUI->CreateUserEdit(udApplyPreset, dtFeeEarners, {FE(0)}, wtNone);
    ASSERT_NE(E, nullptr);
    // The fee earner's present values must be copied before the preset is applied over them; the
    // entry then takes ownership of that copy.
    auto Before = std::make_unique<TFeeEarnerPreset>();
    Before->CopyFromItem(FE(0));
    E->SetPreset(std::move(Before));
    Preset.CopyToItem(FE(0));
    EXPECT_EQ(FE(0)->Initials(), QStringLiteral("TJB"));

    // The entry was given only the old values. For redo to bring back "Tom Brown", undo has to
    // keep the values it replaces, so the two sets change places each time.
    ASSERT_TRUE(UndoUI->UndoNext()) << Prompts.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(FE(0)->Description(), QStringLiteral("Ann Hill"));
    // The fixture sets no initials, only the name "Ann Hill", so "AH" was derived from the name
    // and has to come back along with it.
    EXPECT_EQ(FE(0)->Initials(), QStringLiteral("AH"));
    EXPECT_EQ(FE(0)->FurtherRelevantInfo(), QStringLiteral("Partner since 2001"));
    ASSERT_TRUE(UndoUI->RedoNext());
    EXPECT_EQ(FE(0)->Description(), QStringLiteral("Tom Brown"));
    EXPECT_EQ(FE(0)->Initials(), QStringLiteral("TJB"));
    EXPECT_EQ(FE(0)->FurtherRelevantInfo(), QStringLiteral("Trainee"));
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(FE(0)->Initials(), QStringLiteral("AH"));

    // An entry that lost its preset says so and changes nothing.
    E->SetPreset(nullptr);
    EXPECT_FALSE(UndoUI->RedoNext());
    EXPECT_EQ(Prompts.Messages.last(), QStringLiteral("Error Preset data not found"));
    EXPECT_EQ(FE(0)->Description(), QStringLiteral("Ann Hill"));
}
