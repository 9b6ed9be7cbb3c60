// The frame's commands over a real bill, driven offscreen: the entries they
// record, what they change, what undo gives back and what they refuse.
#include "grid/frame/gridsettingsforms.h"
#include "grid/frame/tests/framehost.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/model/category.h"
#include "core/model/enhancement.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/feeearner.h"
#include "core/work/successfee.h"
#include "core/work/workassignment.h"
#include "core/work/routine.h"
#include "core/work/partywork.h"
#include "core/model/eventsounds.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "grid/control/grideditors.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridcommandset.h"
#include "grid/frame/programservices.h"
#include "grid/settings/gridcolitem.h"
#include "grid/settings/gridsettings.h"
#include "reference/codetables/codelookup.h"
#include "reference/codetables/phasetaskactivity.h"
#include "reference/presets/presets.h"
#include "reference/presets/presetentries.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/windowwaits.h"
#include "tests/support/transfertesting.h"
#include "windows/base/kreditwindow.h"
#include "windows/editors/partdialogs/splitpartsform.h"
#include "windows/editors/partdialogs/mergepartswizard.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QApplication>
#include <QtCore/QTimer>

#include <gtest/gtest.h>

namespace {

// A hub that can say the file is being saved.
class SavingHub final : public TCommandHub
{
public:
    // The answer FileIsSaving gives. Tests switch it by hand; no file is really being written.
    bool Saving = false;
    // The message appears only when the caller asks for a warning; a silent query gets the bare
    // answer. The guarded commands test compares this text word for word, so both must change
    // together.
    bool FileIsSaving(bool Warn) override
    {
        if (Saving && Warn)
            Prompt().ShowMessage(QStringLiteral("Sorry, you can't do that whilst the file is saving."),
                                 TPromptKind::Warning);
        return Saving;
    }
};

// Every test starts from a new file with three fee earners in category 0, one part and an empty
// list of edits. No window is open yet: a test first adds the data it needs and then calls Open,
// which binds the grid to the list as the window is shown. Entries and Newest read the edits that
// the commands then record.
class Commands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        RegisterExportOptionsClasses();
        RegisterUserEditClasses();
        RegisterGridSettingsClasses();
        // The object that was current before is kept here, so that TearDown can put it back for
        // whatever runs next.
        Previous = InstallCurrent(&Cur);
        H.Install();
        Cur.NewFile();
        // The list is reached through a free function and isn't a member of the fixture, so it is
        // emptied here. With the index also at 0, the counts in the tests start from nothing.
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
        TBill* Bill = Cur.Bill();
        static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
        for (const char* Name : {"Alice Smith", "Bob Jones", "Carol Smithers"}) {
            auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QString::fromLatin1(Name));
            FE->SetCategoryIndex(0);
        }
        Bill->FeeEarners()->SetCurrentItemIndex(0);
        Part = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
        Bill->Parts()->SetCurrentItemIndex(0);
        // Stands in for the delete question. Each question adds two strings to DeleteTexts, and
        // the answer is read from DeleteAnswer at that moment, so a test can change its mind
        // between two triggers. The lambda holds this fixture and has to be removed before the
        // fixture goes.
        kr::SetDeleteAnswerer([this](const QString& Major, const QString& Minor) {
            DeleteTexts << Major << Minor;
            return DeleteAnswer;
        });
    }
    // The order matters. The window goes first, while the hub and the current file its frame works
    // with are still installed; the answerer goes next because it points into this fixture; the
    // former current object comes back last.
    void TearDown() override
    {
        Host.reset();
        kr::SetDeleteAnswerer(nullptr);
        H.Uninstall();
        InstallCurrent(Previous);
    }
    // A window of that kind over its list, shown and active: its
    // activation has made its frame the hub's current grid.
    TkrGrid* Open(TkrWindowType Type, const QString& GridName)
    {
        // When a test calls Open again without emptying Host, the new window is built before the
        // old one is destroyed. Pointers taken from the earlier frame or its grid are dead after
        // this line.
        Host = std::make_unique<TFrameHost>(Type, GridName);
        Frame = Host->Frame;
        EXPECT_TRUE(kr::test::ShowActive(*Host));
        // Activation can arrive through the event loop, so both conditions are polled. They are
        // EXPECT checks because a gtest ASSERT can't be used in a function that returns a value;
        // the test goes on with the frame even if activation failed.
        EXPECT_TRUE(kr::test::WaitUntil([this] { return Host->ActiveFrame() == Frame && H.CurrentGrid() == Frame; }));
        return Frame;
    }
    // Dereferences the frame's command set without a check, so it may be called only after Open.
    TkrGridCommands& Cmd() const { return *TkrGridCommands::Of(*Frame); }
    // Asks the current file for its bill on each call and stores no pointer, so that it still
    // gives the right list after an undo has rebuilt objects.
    TkrList* FeeEarners() const { return Cur.Bill()->FeeEarners(); }
    static int Entries() { return kr::UserEdits().Count(); }
    // Index 0 is the latest entry: in the first test it shows item number 3 after the add and 1
    // after the later insert. There is no check for an empty list, so a test makes sure that an
    // entry exists before it reads one.
    static TUserEdit* Newest() { return static_cast<TUserEdit*>(kr::UserEdits().GetItem(0)); }
    QStringList Names(TkrList* List) const
    {
        QStringList Result;
        for (int I = 0; I < List->Count(); ++I)
            Result << static_cast<TkrObj*>(List->GetItem(I))->DataString(cgcDesc, false, true);
        return Result;
    }
    // An undo frees and rebuilds the list's objects; a single-select grid
    // keeps its cell editor open on one of them, so the undo here runs with
    // the grid in multiple selection, which opens no editor.
    void UndoWithoutEditor()
    {
        // The mode is tested first because the action switches it: triggered while multiple
        // selection is already on, it would go back to single selection and let an editor open.
        // The grid stays in multiple selection afterwards, so a test can run a further undo
        // directly.
        if (!Frame->MultiSelectMode())
            Frame->aMultiSelect->trigger();
        Frame->HideEditor();
        EXPECT_TRUE(UndoUI->UndoNext());
    }
    // Takes list indexes counted from 0 and leaves the grid in multiple selection. An empty list
    // of rows is allowed and leaves nothing selected, which the paste test uses.
    void SelectRows(std::initializer_list<int> Rows)
    {
        if (!Frame->MultiSelectMode())
            Frame->aMultiSelect->trigger();
        // Without this the new rows would join those already selected, such as the row that was
        // current when the mode changed.
        Frame->Grid()->ClearSelection(false);
        // Display rows are one higher than list indexes here: {0, 2} selects display rows 1 and 3.
        for (int R : Rows)
            Frame->Grid()->AddToSelection(R + 1);
    }

    // Members are destroyed in reverse order, so the window declared further down would still go
    // before the hub, the current file and the application, even if TearDown hadn't emptied it.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    SavingHub H;
    TPart* Part = nullptr;
    std::unique_ptr<TFrameHost> Host;
    TkrGrid* Frame = nullptr;
    QStringList DeleteTexts;
    int DeleteAnswer = mrYes;
};

} // namespace

// Follows the item number through an append and an insert, then takes both back in reverse order.
TEST_F(Commands, AddAndInsertRecordOneEntryEachThatUndoTakesBack)
{
    Open(wtFeeEarners, QStringLiteral("FeeEarnerGrid"));
    ASSERT_EQ(Frame->GridRows(), FeeEarners());
    Frame->aAddItem->trigger();
    ASSERT_EQ(FeeEarners()->Count(), 4);
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(Newest()->UndoType(), udAddItem);
    EXPECT_EQ(Newest()->DataType(), dtFeeEarners);
    // Item numbers count from 0: the item appended after three others has number 3.
    EXPECT_EQ(Newest()->ItemNumber(), 3);
    // The insert happens at the current row. With row 1 current the new item takes number 1, and
    // the two earners from there on move down by one.
    Frame->SetRowR(1);
    Frame->aInsertitem->trigger();
    ASSERT_EQ(FeeEarners()->Count(), 5);
    EXPECT_EQ(Newest()->ItemNumber(), 1);
    // The first undo removes the insert and leaves the grid in multiple selection, so the second,
    // which removes the append, needs no helper.
    UndoWithoutEditor();
    EXPECT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Names(Cur.Bill()->FeeEarners()), (QStringList{"Alice Smith", "Bob Jones", "Carol Smithers"}));
}

TEST_F(Commands, DeleteAsksAndRecordsItsEntryBeforeTheRowsGo)
{
    Open(wtFeeEarners, QStringLiteral("FeeEarnerGrid"));
    SelectRows({0, 2});
    DeleteAnswer = mrNo;
    Frame->aDeleteItem->trigger();
    // The text takes its number and noun from the selection and the list. It is compared before
    // the next trigger, since that adds two more strings to the same list.
    EXPECT_EQ(DeleteTexts, (QStringList{"You are about to delete 2 fee earners", "Are you sure you want to do this?"}));
    EXPECT_EQ(FeeEarners()->Count(), 3);
    EXPECT_EQ(Entries(), 0);
    DeleteAnswer = mrYes;
    Frame->aDeleteItem->trigger();
    EXPECT_EQ(Names(FeeEarners()), QStringList{"Bob Jones"});
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(Newest()->UndoType(), udDeleteItem);
    // The numbers are those the rows had before the deletion. Once they are gone the list holds a
    // single item and 2 would no longer be an index in it, so the entry has to be made first. Undo
    // uses them to put one earner back on either side of the one that stayed.
    EXPECT_EQ(Newest()->ItemNumbers(), (QList<int32_t>{0, 2}));
    UndoWithoutEditor();
    EXPECT_EQ(Names(Cur.Bill()->FeeEarners()), (QStringList{"Alice Smith", "Bob Jones", "Carol Smithers"}));
}

// The same two actions work on text or on objects, depending on the grid's selection mode. Object
// copies go to the hub's clipboard, and both the copy and the paste are recorded.
TEST_F(Commands, CopyAndPasteOfObjectsInMultiSelectAndOfTextOtherwise)
{
    Open(wtFeeEarners, QStringLiteral("FeeEarnerGrid"));
    // Single select: the cell's text only, no entry.
    Frame->aCopy->trigger();
    EXPECT_EQ(Entries(), 0);
    EXPECT_FALSE(H.ClipboardHasItems());
    SelectRows({1});
    Frame->aCopy->trigger();
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(Newest()->UndoType(), udCopy);
    EXPECT_TRUE(H.ClipboardHasItems());
    // The copied object sits in the hub's clipboard; the system clipboard holds no text after it.
    EXPECT_TRUE(UI->SystemClipboardText().isEmpty());
    // The paste goes in at the selected row. With row 0 selected, the copy of the second earner
    // becomes item 0 and the count rises from 3 to 4.
    SelectRows({0});
    Frame->aPaste->trigger();
    ASSERT_EQ(FeeEarners()->Count(), 4);
    ASSERT_EQ(Entries(), 2);
    EXPECT_EQ(Newest()->UndoType(), udPaste);
    EXPECT_EQ(static_cast<TkrObj*>(FeeEarners()->GetItem(0))->DataString(cgcDesc, false, true), QStringLiteral("Bob Jones"));
    UndoWithoutEditor();
    EXPECT_EQ(Cur.Bill()->FeeEarners()->Count(), 3);
}

TEST_F(Commands, PropertyTogglesMarkEveryObjectWithAnEntryEach)
{
    Open(wtFeeEarners, QStringLiteral("FeeEarnerGrid"));
    // One of the three starts with the flag on, to show that each object is toggled by its own
    // state. The selection isn't set to one common value: earner 1 ends off, while 0 and 2 end on,
    // which is what I != 1 checks below.
    static_cast<TkrRecordedItem*>(static_cast<TFeeEarner*>(FeeEarners()->GetItem(1)))->SetDrawAttention(true);
    SelectRows({0, 1, 2});
    Frame->aDrawAttention->trigger();
    // One trigger over three objects makes three entries, unlike delete and merge, which record
    // one for the whole selection.
    EXPECT_EQ(Entries(), 3);
    for (int I = 0; I < 3; ++I)
        EXPECT_EQ(static_cast<TFeeEarner*>(FeeEarners()->GetItem(I))->DrawAttention(), I != 1) << I;
}

// The properties menu the program's services fill: the list's properties
// with their pictures, checked as they stand for the row and running the
// frame's command; for the filter row each toggles the property filter.
TEST_F(Commands, ThePropertiesMenuOffersTheListsPropertiesForTheRowAndTheFilter)
{
    // The null means no spelling checker. The object has to outlive the menu calls below, as it is
    // what answers them.
    TProgramGridFrameServices Services(nullptr);
    // The first attendance is estimated and the second isn't, so the row's entry must come out
    // checked.
    for (int I = 0; I < 2; ++I)
        static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1))->SetEstimated(I == 0);
    Open(wtDocuments, QStringLiteral("DocumentsGrid"));
    TObjectGrid* G = Frame->Grid();
    ASSERT_TRUE(G->OnGetPropertyMenu);
    QMenu Menu;
    // The event takes the menu pointer by reference, and the services do nothing when it is null,
    // so a real menu is handed over through a variable.
    QMenu* Into = &Menu;
    auto* First = static_cast<TAttendance*>(Part->Documents()->GetItem(0));
    G->OnGetPropertyMenu(G, First, Into);
    QStringList Texts;
    QAction* Estimated = nullptr;
    for (QAction* A : Menu.actions()) {
        Texts << A->text();
        EXPECT_FALSE(A->icon().isNull()) << A->text().toStdString();
        if (A->text() == QStringLiteral("Estimated"))
            Estimated = A;
    }
    EXPECT_EQ(Texts, (QStringList{"Fully Recoverable", "Possibly Recoverable", "Difficult to recover", "Solicitor/Client",
                                  "Draw Attention", "Additional Information", "Estimated", "Print out time only"}));
    ASSERT_NE(Estimated, nullptr);
    EXPECT_TRUE(Estimated->isChecked());
    // The entry triggers the frame's action, which works on the grid's selection and not on the
    // row the menu was built for. Row 0 is therefore made current before the click.
    Frame->SetRowR(0);
    Estimated->trigger();
    EXPECT_FALSE(First->Estimated());
    EXPECT_EQ(Entries(), 1);

    // The filter row: choosing Estimated keeps the estimated rows alone.
    static_cast<TAttendance*>(Part->Documents()->GetItem(1))->SetEstimated(true);
    Frame->aShowFilter->trigger();
    // Clearing a QMenu deletes the actions it owns, so the Estimated pointer from the first pass
    // must not be used again. The loop below looks the entry up by its text instead. By now the
    // first attendance is no longer estimated and the second is, so the filter has one row to
    // keep.
    Menu.clear();
    G->OnGetPropertyMenu(G, nullptr, Into);
    for (QAction* A : Menu.actions())
        if (A->text() == QStringLiteral("Estimated"))
            A->trigger();
    // Posted messages are delivered before the rows are counted, so that a list reset queued by
    // the filter has already run.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(Frame->GridRows()->Count(), 1);
    EXPECT_EQ(Frame->GridRows()->GetItem(0), Part->Documents()->GetItem(1));
}

// Runs a set of changing commands with the file marked as saving. Each must give exactly one
// warning and leave both the list and the edits alone.
TEST_F(Commands, GuardedCommandsRefuseWhileTheFileIsSaving)
{
    Open(wtFeeEarners, QStringLiteral("FeeEarnerGrid"));
    H.Saving = true;
    for (QAction* Action : {Frame->aAddItem, Frame->aInsertitem, Frame->aDeleteItem, Frame->aCut, Frame->aCopy,
                            Frame->aPaste, Frame->aMerge, Frame->aSplit, Frame->aDrawAttention, Frame->aCharMap,
                            Frame->aExportGrid}) {
        // Emptied for each action, so that one message left by an earlier action can't pass for
        // the next one's.
        Prompts.Messages.clear();
        // Qt ignores trigger() on an action that was explicitly disabled. Without this line a
        // command that is off for the present selection would never reach its check.
        Action->setEnabled(true);
        Action->trigger();
        EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral("Sorry, you can't do that whilst the file is saving.")})
            << Action->objectName().toStdString();
    }
    EXPECT_EQ(FeeEarners()->Count(), 3);
    EXPECT_EQ(Entries(), 0);
}

TEST_F(Commands, MergeKeepsTheFirstAndDeletesTheRestInOneEntry)
{
    Open(wtFeeEarners, QStringLiteral("FeeEarnerGrid"));
    // With one row selected there is nothing to merge, so the command stops at its message. Had it
    // recorded an entry, the count of 1 further down would fail.
    SelectRows({0});
    Frame->aMerge->trigger();
    EXPECT_EQ(Prompts.Messages.value(0), QStringLiteral("Please select two or more items to merge."));
    SelectRows({0, 2});
    Prompts.Script({TPromptAnswer::Yes});
    // The flag is set to a known value before the merge, so the check below can tell that it has
    // that value again afterwards.
    H.SetDontUpdateFEOnDeleteCategory(false);
    Frame->aMerge->trigger();
    // The kept fee earner takes in the other's description.
    ASSERT_EQ(FeeEarners()->Count(), 2);
    EXPECT_TRUE(Names(FeeEarners()).value(0).startsWith(QStringLiteral("Alice Smith")));
    EXPECT_EQ(Names(FeeEarners()).value(1), QStringLiteral("Bob Jones"));
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(Newest()->UndoType(), udMerge);
    // A merge has to leave the hub as it found it: neither the category flag nor the updating
    // state may stay on once the command returns.
    EXPECT_FALSE(H.DontUpdateFEOnDeleteCategory());
    EXPECT_FALSE(H.IsUpdating());
    // One undo restores both the deleted earner and the count, since the whole merge is a single
    // entry.
    UndoWithoutEditor();
    EXPECT_EQ(Cur.Bill()->FeeEarners()->Count(), 3);
}

TEST_F(Commands, ShortcutTablesRunTheirActions)
{
    Open(wtFeeEarners, QStringLiteral("FeeEarnerGrid"));
    const int CtrlShift = kr::ssCtrl | kr::ssShift;
    // ProcessShortcut takes the key by reference and may change it, so the variable is set again
    // before each call here.
    int Key = 'W';
    EXPECT_TRUE(Frame->ProcessShortcut(Key, CtrlShift));
    // Row 0 is current after the window opens, so the shortcut marks the first earner.
    EXPECT_TRUE(static_cast<TFeeEarner*>(FeeEarners()->GetItem(0))->DrawAttention());
    // Notes hidden: Ctrl+Shift+O is left to the program.
    Frame->aNotes->setVisible(false);
    Key = 'O';
    EXPECT_FALSE(Frame->ProcessShortcut(Key, CtrlShift));
    // The right-hand layer needs both right keys.
    Key = 'T';
    // A plain Ctrl with the right Shift isn't enough: the same key is refused here and accepted
    // two lines further on, when both modifiers are the right-hand ones.
    EXPECT_FALSE(Frame->ProcessShortcut(Key, kr::ssCtrl | kr::ssRightShift));
    Key = 'T';
    EXPECT_TRUE(Frame->ProcessShortcut(Key, kr::ssRightCtrl | kr::ssRightShift));
    // Ctrl+X is Cut; Ctrl+Shift+X marks excluded (fee earners have no such
    // flag, so nothing changes, but the key is used).
    Key = 'X';
    EXPECT_TRUE(Frame->ProcessShortcut(Key, CtrlShift));
    // A cut would have removed the current row, so the unchanged count shows that Shift led to the
    // other command.
    EXPECT_EQ(FeeEarners()->Count(), 3);
}

TEST_F(Commands, TheGridExportsItsShownCellsToTheChosenFile)
{
    Open(wtFeeEarners, QStringLiteral("FeeEarnerGrid"));
    QTemporaryDir Dir;
    QString Proposed;
    // Takes the place of the file dialog. It keeps the proposed name for the check below and
    // answers with a path in the temporary folder. Both variables are captured by reference and
    // outlive the trigger; the folder is deleted with Dir at the end of the test.
    Cmd().SelectGridOutputFile = [&](const QString& Name) {
        Proposed = Name;
        return Dir.filePath(QStringLiteral("out.csv"));
    };
    App.Options().SetIncludeCSVHeader(true);
    Frame->aExportGrid->setEnabled(true);
    Frame->aExportGrid->trigger();
    EXPECT_EQ(Proposed, QStringLiteral("- ") + Frame->WindowCaption());
    QFile Out(Dir.filePath(QStringLiteral("out.csv")));
    ASSERT_TRUE(Out.open(QIODevice::ReadOnly));
    const QList<QByteArray> Lines = Out.readAll().split('\n');
    // value() gives an empty array beyond the end, so a file that is too short fails the check and
    // doesn't read outside the list.
    EXPECT_TRUE(Lines.value(1).contains("Alice Smith"));
    EXPECT_TRUE(Lines.value(3).contains("Carol Smithers"));
    EXPECT_EQ(Prompts.Messages.last(), QStringLiteral("3 items saved to file: ") + Dir.filePath(QStringLiteral("out.csv")));
}

TEST_F(Commands, SplitRoutinesMakesOneItemPerRoutineAndLeavesOthersAlone)
{
    struct Case
    {
        TPromptAnswer Answer;
        TRateClass Class;
        int Time;
        int Items;
        TRateClass NewClass;
        int NewTime;
    };
    // Yes turns the pieces into preparation: rcLI with a count of 4 becomes four items with a time
    // of 3, and rcTC with 2 becomes two items with a time of 6. No keeps the class, so rcLO with 3
    // becomes three rcLO items with a time of 1.
    const Case Cases[] = {
        {TPromptAnswer::Yes, rcLI, 4, 4, rcPreparation, 3},
        {TPromptAnswer::Yes, rcTC, 2, 2, rcPreparation, 6},
        {TPromptAnswer::No, rcLO, 3, 3, rcLO, 1},
        // A count below 1 stands for no work and stays as it is.
        {TPromptAnswer::Yes, rcTC, 0, 1, rcTC, 0},
    };
    for (const Case& C : Cases) {
        TkrDataList* Docs = Part->Documents();
        // The cases share one part, so the items the previous case produced are removed first. No
        // window is open at this point, because the loop closes it at its end.
        while (Docs->Count() > 0)
            Docs->Delete(0, true);
        auto* Att = static_cast<TAttendance*>(Docs->Add(nullptr, -1));
        Att->SetRateClass(C.Class);
        Att->SetTime(C.Time);
        Open(wtDocuments, QStringLiteral("DocumentsGrid"));
        ASSERT_EQ(Frame->ListDataType(), dtDocuments);
        // Emptied after the window is open and just before the command, so the count below holds
        // what the split recorded and nothing from the earlier case.
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
        Prompts.Script({C.Answer});
        Frame->aSplit->trigger();
        ASSERT_EQ(Docs->Count(), C.Items) << C.Time;
        for (int I = 0; I < Docs->Count(); ++I) {
            const auto* Item = static_cast<TAttendance*>(Docs->GetItem(I));
            EXPECT_EQ(Item->RateClass(), C.NewClass) << I;
            EXPECT_EQ(Item->Time(), C.NewTime) << I;
        }
        // The case with a count of 0 changes nothing and so must record nothing either. The others
        // record one entry, however many items they produce.
        EXPECT_EQ(Entries(), C.Time >= 1 ? 1 : 0);
        if (C.Time >= 1)
            EXPECT_EQ(Newest()->UndoType(), udSplitRoutines);
        // Closed before the next round deletes the attendances that this grid is showing.
        Host.reset();
    }
}

TEST_F(Commands, PasteRefusesWhatTheListCannotHold)
{
    Open(wtFeeEarners, QStringLiteral("FeeEarnerGrid"));
    SelectRows({0});
    Frame->aCopy->trigger();
    // The copied earner is held by the hub, so it survives the window it was copied from and can
    // be offered to a list of another kind.
    Host.reset();
    Open(wtDocuments, QStringLiteral("DocumentsGrid"));
    // Nothing can be selected in the empty list, but the call still switches to multiple
    // selection, the mode in which copy and paste work on objects.
    SelectRows({});
    // The button may be off for this clipboard. It is turned on so that the trigger reaches the
    // command's own check of the data type, which is what the message comes from.
    Frame->aPaste->setEnabled(true);
    Frame->aPaste->trigger();
    EXPECT_EQ(Prompts.Messages.value(0), QStringLiteral("Sorry, you can't paste fee earners here."));
    EXPECT_EQ(Part->Documents()->Count(), 0);
}

TEST_F(Commands, ShiftEnterCompletesTheRecoverabilityFromTheCellsValue)
{
    // The cell holds 50 (minutes of a 200-minute attendance): a quarter.
    auto* Att = static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1));
    Att->SetTime(200);
    // Completion reads the stored figure as minutes and turns it into a percentage of the time: 50
    // of 200 gives 50 * 100 / 200 = 25.
    Att->SetRecoverability(50);
    Open(wtDocuments, QStringLiteral("DocumentsGrid"));
    TGridColItem* Recovery = Frame->ColumnSettingsT(cgcRecoverability);
    ASSERT_NE(Recovery, nullptr);
    Frame->SetCurrentRowObject(Att);
    Frame->SetCurrentColumnObject(Recovery);
    int Key = kr::vkReturn;
    EXPECT_TRUE(Frame->ProcessShortcut(Key, kr::ssShift));
    EXPECT_EQ(Att->Recoverability(), 25);
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(Newest()->UndoType(), udAutoComplete);
    // The entry keeps the figure as it stood before completion, as text, because the row itself
    // now holds 25.
    EXPECT_EQ(Newest()->OldValue(), QStringLiteral("50"));
    EXPECT_FALSE(H.AutoCompleteInProgress());
    // More than one row selected: refused.
    auto* Other = static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1));
    // The second attendance was added straight to the part, so the grid has to rebuild its rows
    // before that row can be selected.
    Frame->ResetGridList();
    SelectRows({0, 1});
    (void)Other;
    // The refusal also shows in the result: the key counts as not used. With two rows there is no
    // single cell to complete from.
    EXPECT_FALSE(Frame->ProcessShortcut(Key, kr::ssShift));
    EXPECT_EQ(Prompts.Messages.last(), QStringLiteral("Please ensure that only one item is selected."));
}

// Shift+Enter in a disbursement's cells: each case completes the row from
// the cell's text or its other figures and records one entry.
TEST_F(Commands, ShiftEnterCompletesADisbursementsCellsFromItsOtherFigures)
{
    // Null and empty mean different things in this table. A null Typed leaves the editor as it
    // opens, an empty Percent skips setting the percentage, and a null Expected marks the VAT
    // case, whose figures are worked out below from the hub.
    struct Case
    {
        const char* Name;
        int ColType;
        const char* Amount;   // before
        const char* Percent;  // before, empty for none
        const char* Typed;    // the editor's text, null to leave it
        const char* Expected; // the stored amount afterwards
        int Entries;          // the cell's own text unchanged records none
    } Cases[] = {
        // 12 miles at 45 pence.
        {"mileage", cgcDesc, "0", "", "12", "5.40", 1},
        // 120.00 gross at the file's VAT: its net part.
        {"gross amount", cgcAmount, "0", "", "120", nullptr, 1},
        // 50.00 being 40% of the whole.
        {"percentage", cgcPercentage, "50", "40", nullptr, "125.00", 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each round appends another disbursement and leaves the earlier ones in place. The row is
        // therefore chosen further down by its object and not by a fixed number.
        auto* Disb = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
        Disb->SetAmountStr(QString::fromLatin1(C.Amount));
        if (*C.Percent)
            Disb->SetPercentageStr(QString::fromLatin1(C.Percent));
        kr::UserEdits().Clear();
        Open(wtMiscDisbs, QStringLiteral("MiscDisbsGrid"));
        TGridColItem* Column = Frame->ColumnSettingsT(C.ColType);
        if (!Column) {
            // A missing column is reported as a failure and the loop goes on, so the other cases
            // still run. The next Open replaces the window left open here.
            ADD_FAILURE() << "no column " << C.ColType;
            continue;
        }
        // The column's own setting may hide it. It is shown first, so that its cell can become the
        // current one; IndexOf gives its real index among the columns, and false means not hidden.
        if (Column->Hidden(Frame->Grid()))
            Frame->Grid()->HideColumnR(Frame->Grid()->Columns()->IndexOf(Column), false);
        Frame->SetCurrentRowObject(Disb);
        Frame->SetCurrentColumnObject(Column);
        if (C.Typed) {
            // The text is put into the open editor and not stored in the row, so completion has to
            // take it from the editor. The cast relies on this column's editor being a line edit.
            ASSERT_TRUE(Frame->Grid()->EditorShowing());
            static_cast<QLineEdit*>(Frame->Grid()->EditCtrl())->setText(QString::fromLatin1(C.Typed));
        }
        int Key = kr::vkReturn;
        EXPECT_TRUE(Frame->ProcessShortcut(Key, kr::ssShift));
        // Mileage fills three things from one number: the description gets the hub's text for 12
        // miles, the amount becomes 5.40, and the VAT is worked out on that amount.
        if (C.ColType == cgcDesc) {
            EXPECT_EQ(Disb->Description(), H.GetMileage(QStringLiteral("12")));
            EXPECT_EQ(Disb->VAT(), H.VatOn(Disb->ActiveAmount()));
        }
        if (C.ColType == cgcAmount) {
            // The expected net and VAT come from the hub's own split of 120, so no VAT rate is
            // written into the test. Both are formatted to two decimals, as the row's texts are.
            QString Net, Vat;
            ASSERT_TRUE(H.SplitVat(QStringLiteral("120"), Net, Vat));
            EXPECT_EQ(Disb->AmountStr(), StrToMoney(Net).ToFixedText(2));
            EXPECT_EQ(Disb->VATStr(), StrToMoney(Vat).ToFixedText(2));
        } else {
            EXPECT_EQ(Disb->ActiveAmount().ToFixedText(2), QString::fromLatin1(C.Expected));
        }
        ASSERT_EQ(Entries(), C.Entries);
        // Newest may be read only when this case recorded an entry; the edits were emptied at the
        // start of the round.
        if (C.Entries)
            EXPECT_EQ(Newest()->UndoType(), udAutoComplete);
        EXPECT_FALSE(H.AutoCompleteInProgress());
        Host.reset();
    }
}

// Codes typed into combo cells: the legal-aid activity codes, and the
// keywords of the phase presets in work grids only.
TEST_F(Commands, TheLookupCodesDecodeActivitiesAndPresetKeywords)
{
    TkrPresets Presets;
    // Emptied so that the keyword added next is the sole phase preset and the answers for p, pl
    // and X depend on it alone.
    Presets.List(ptPhases).Clear();
    auto* Keyword = static_cast<TPhaseValuePreset*>(Presets.List(ptPhases).AddNew());
    Keyword->SetDescription(QStringLiteral("PL"));
    Keyword->SetPhaseID(1);
    // The application object outlives this local table, so the pointer is taken back at the end of
    // the test.
    App.SetPresets(&Presets);
    Open(wtDocuments, QStringLiteral("DocumentsGrid"));
    TObjectGrid* G = Frame->Grid();
    ASSERT_TRUE(G->OnLookupComboKeyCode);
    // Result says whether the code could still lead to an item, and Decoded whether it already
    // names one. AC is a beginning shared by two codes and decodes nothing, ACL is complete, and
    // QQ begins no code.
    struct Case
    {
        int ColType;
        const char* Code;
        bool Result;
        bool Decoded;
    } Cases[] = {
        {cgcLAActivity, "AC", true, false},   // begins "ACL" and "ACO"
        {cgcLAActivity, "ACL", true, true},   // "Attendance upon client"
        {cgcLAActivity, "QQ", false, false},
        {cgcPhase, "p", true, false},         // begins the keyword
        {cgcPhase, "pl", true, true},         // the keyword itself, any case
        {cgcPhase, "X", false, false},
        {cgcDesc, "A", false, false},
        {cgcProposedLocation, "", false, false}, // no pending-work window
    };
    for (const Case& C : Cases) {
        // Starts with old text to show that a lookup which decodes nothing empties the string; a
        // caller would otherwise take the previous answer for a new one.
        QString Decoded = QStringLiteral("stale");
        EXPECT_EQ(G->LookupCode(C.ColType, QString::fromLatin1(C.Code), Decoded), C.Result)
            << C.ColType << " " << C.Code;
        EXPECT_EQ(!Decoded.isEmpty(), C.Decoded) << C.ColType << " " << C.Code;
    }
    QString Decoded;
    // Activity codes ignore case as the keywords do: acl decodes just like ACL.
    G->LookupCode(cgcLAActivity, QStringLiteral("acl"), Decoded);
    EXPECT_EQ(Decoded, QStringLiteral("Attendance upon client"));
    // A hovered task of the open list shows its code's full description.
    QStringList Tasks;
    kr::GetTasks(Tasks, 0, H.CodingBill());
    // The second task is used below, so the list must hold at least two.
    ASSERT_GE(Tasks.size(), 2);
    ASSERT_TRUE(G->OnGetComboItemDescription);
    const QString Full = G->OnGetComboItemDescription(G, cgcTask, Tasks[1]);
    EXPECT_FALSE(Full.isEmpty());
    // The list item is more than a code, so TaskCode takes the code out of it before the full
    // description is looked up for comparison.
    EXPECT_EQ(Full, TCodeLookup::GetFullDescription(kr::TaskCode(Tasks[1])));
    EXPECT_TRUE(G->OnGetComboItemDescription(G, cgcDesc, Tasks[1]).isEmpty());
    // A list of neither work kind decodes no preset keywords.
    Open(wtFeeEarners, QStringLiteral("FeeEarnerGrid"));
    // The same presets are still installed, so the refusal comes from the kind of list this window
    // shows. The grid is asked for again because the earlier G belonged to the window just
    // replaced.
    EXPECT_FALSE(Frame->Grid()->LookupCode(cgcPhase, QStringLiteral("PL"), Decoded));
    App.SetPresets(nullptr);
}

namespace {
// Counts the sounds the program plays.
class ListeningAudio final : public TKRAudioEngine
{
public:
    // Installs itself for its own lifetime and gives the former engine back in the destructor. A
    // test creates it before the clicks it wants to hear.
    ListeningAudio() { FPrevious = InstallAudioEngine(this); }
    ~ListeningAudio() override { InstallAudioEngine(FPrevious); }
    // Keeps the kinds in the order they were played and makes no sound, so a test can check both
    // the number and the last one.
    void Play(TkrSoundType Type) override { Played << Type; }
    QList<TkrSoundType> Played;

private:
    TKRAudioEngine* FPrevious = nullptr;
};
} // namespace

// A right click on a count cell of a routine row adds one standard item and
// Shift with it removes one: nothing below none, the kind's sound for each
// change, and the warning about uncoded items until "All" quiets it.
TEST_F(Commands, RoutineCountsStepByOneWithTheirSoundAndWarnings)
{
    ListeningAudio Audio;
    TBill* Bill = Cur.Bill();
    TkrDataList* WAs = Bill->WorkAssignments();
    // Leaves exactly one work assignment, for fee earner 0, whatever the new file came with.
    WAs->Clear();
    static_cast<TWorkAssignment*>(WAs->Add(nullptr, -1))->SetFeeEarnerIndex(0);
    Bill->Parties()->Add(nullptr, -1);
    // No party work is added by hand: the test counts on the part having some once the bill has a
    // party, and the assertion below stops it if that isn't so.
    auto* Work = static_cast<TPartyWork*>(Part->PartyWork()->ItemAt(0));
    ASSERT_NE(Work, nullptr);
    // The list is built for this test and held here. Row points to one of its items and is used to
    // the end, so Rows must stay in scope as long.
    const std::unique_ptr<TkrList> Rows = Work->BuildRoutinesList();
    ASSERT_GE(Rows->Count(), 1);
    auto* Row = static_cast<TRoutine*>(Rows->GetItem(0));
    Open(wtFeeEarners, QStringLiteral("FeeEarnerGrid"));
    // The window is there for its command set only. The routine row is passed to SetRoutines
    // directly and isn't one of the rows this grid shows. In the calls below the third argument
    // removes an item when true, and the fourth says whether coding applies.
    TkrGridCommands& C = Cmd();

    // Without coding: nothing below none (no sound), then one item a click.
    C.SetRoutines(cgcTC, Row, true, false);
    EXPECT_EQ(Row->TelephoneCalls(), 0);
    EXPECT_TRUE(Audio.Played.isEmpty());
    C.SetRoutines(cgcTC, Row, false, false);
    C.SetRoutines(cgcTC, Row, false, false);
    EXPECT_EQ(Row->TelephoneCalls(), 2);
    // Two sounds for three calls: the attempt to go below none changed nothing and stayed silent.
    EXPECT_EQ(Audio.Played, QList<TkrSoundType>(2, cstTC));
    C.SetRoutines(cgcLO, Row, false, false);
    EXPECT_EQ(Row->LettersOut(), 1);
    EXPECT_EQ(Audio.Played.last(), cstLO);

    // The uncoded items of an all-funding bill are removed the way they
    // were made: one a click, with its sound.
    ASSERT_EQ(Bill->ShowCLSIP(), btAll);
    C.SetRoutines(cgcTC, Row, true, false);
    EXPECT_EQ(Row->TelephoneCalls(), 1);
    // Two additions of one kind, one of another and now one removal make four sounds, so removing
    // an item is heard as well.
    EXPECT_EQ(Audio.Played.size(), 4);
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join('|').toStdString();
    C.SetRoutines(cgcTC, Row, false, false);
    EXPECT_EQ(Row->TelephoneCalls(), 2);

    // With coding and no routine phase in a budget-phase bill: the warning,
    // Cancel changes nothing, "All" adds and quiets the next one.
    ASSERT_TRUE(Host->IP());
    ASSERT_FALSE(Row->IsCLS());
    Work->SetRoutinePhase(-1);
    ASSERT_EQ(Bill->PTAMode(), 0);
    {
        // The party work is made the current one for the coded clicks and cleared again after
        // them, so that the current file keeps no pointer to it.
        Cur.SetPartyWork(Work);
        // The count stands at 2 from the part above. Cancel must leave it there, although the
        // question has been asked.
        Prompts.Script({TPromptAnswer::Cancel});
        C.SetRoutines(cgcTC, Row, false, true);
        EXPECT_EQ(Row->TelephoneCalls(), 2);
        ASSERT_FALSE(Prompts.Questions.isEmpty());
        EXPECT_TRUE(Prompts.Questions.last().startsWith(
            QStringLiteral("You are recording standard items for an inter partes fee earner without first specifying "
                           "the phase.")));
        Prompts.Script({TPromptAnswer::YesToAll});
        C.SetRoutines(cgcTC, Row, false, true);
        EXPECT_EQ(Row->TelephoneCalls(), 3);
        // The number of questions so far is noted; the next click has to raise the count from 3 to
        // 4 without adding to it.
        const int Asked = Prompts.Questions.size();
        C.SetRoutines(cgcTC, Row, false, true);
        EXPECT_EQ(Row->TelephoneCalls(), 4);
        EXPECT_EQ(Prompts.Questions.size(), Asked);
        Cur.SetPartyWork(nullptr);
    }
    // Closed here because the local list of routine rows and the audio engine go at the end of
    // this function, before TearDown would close the window.
    Host.reset();
}

namespace {
// An open window of one kind that counts the selection messages it gets.
class CountingWindow final : public QObject, public THubWindow
{
public:
    // Creating it doesn't make it known to the hub. The test registers it with the dispatcher and
    // has to unregister it before it goes out of scope.
    explicit CountingWindow(TkrWindowType Type) : FType(Type) {}
    TkrWindowType HubWindowType() const override { return FType; }
    QObject* MessageTarget() override { return this; }
    // Counts one kind of message and then passes the event on, so QObject still handles it and all
    // others in the normal way.
    bool event(QEvent* E) override
    {
        if (TkrMessageEvent::MessageOf(E) == int(TkrMessage::SelectionChanged))
            ++Heard;
        return QObject::event(E);
    }
    int Heard = 0;

private:
    TkrWindowType FType;
};
} // namespace

// The window commands reach the hub: notes, the windows of the selection
// and of its parents (from the actions and from the pop-up's own items),
// the enhancement make-up of the selected attendance, and the selection
// message to the imported-work window while it is open.
TEST_F(Commands, WindowCommandsGoThroughTheHub)
{
    auto* Att = static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1));
    // Gives preparation work in this part an enhancement of 5, which the composition text later
    // shows as 5%. The change has to be saved to the part before the attendance's text reflects
    // it.
    TEnhancementItem* E = Part->EnhancementW();
    E->SetActualValue(rcPreparation, Currency::FromPounds(5));
    Part->SaveEnhancement();
    QList<TkrWindowType> Opened;
    // These openers take the place of real windows and just note the kind asked for, so the order
    // of the list is the order of the commands.
    for (TkrWindowType Type : {wtNotes, wtDocuments, wtParts})
        H.RegisterOpener(Type, [&Opened, Type] { Opened << Type; });
    Open(wtDocuments, QStringLiteral("DocumentsGrid"));
    ASSERT_EQ(Frame->SelectedObjects().size(), 1);
    CountingWindow Imported(wtImportedAtts);
    H.Dispatch().RegisterWindow(&Imported);

    Frame->aSelectAll->trigger();
    // The selection message is posted, so it reaches the window only once events are processed.
    // The exact number isn't fixed; what matters is that it is at least one now and doesn't grow
    // after the window is unregistered.
    QCoreApplication::processEvents();
    const int Heard = Imported.Heard;
    EXPECT_GE(Heard, 1);
    H.Dispatch().UnRegisterWindow(&Imported);
    Frame->aSelectAll->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Imported.Heard, Heard) << "a closed window hears nothing";

    Prompts.Messages.clear();
    Frame->aEnhancementComposition->trigger();
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_EQ(Prompts.Messages[0], Att->EnhancementComposition());
    EXPECT_TRUE(Prompts.Messages[0].contains(QStringLiteral("Part Enhancement: 5%"))) << Prompts.Messages[0].toStdString();
    // Nothing to show, nothing shown.
    E->SetActualValue(rcPreparation, Currency());
    Part->SaveEnhancement();
    Frame->aEnhancementComposition->trigger();
    // The size is still 1 from the first message: with the enhancement back at zero there is no
    // make-up to show.
    EXPECT_EQ(Prompts.Messages.size(), 1);

    Frame->aNotes->trigger();
    Frame->aHelp->trigger();
    Frame->aStreamSize->trigger();
    // The documents have no original window to open (the action is off).
    Frame->aOpenOriginalWindow->trigger();
    Frame->aOpenParentWindow->trigger();
    EXPECT_EQ(Opened, (QList<TkrWindowType>{wtNotes, wtParts}));
    // Calling the handler directly passes by the disabled action, which stopped the trigger above.
    // This time the window opens, so the earlier silence came from the action's state and not from
    // the handler.
    Frame->aOpenOriginalWindowExecute();
    EXPECT_EQ(Opened.last(), wtDocuments);

    // The pop-up's items follow the menu's rule for the list, not the
    // actions'; the stream-size item stays hidden.
    Frame->aOpenOriginalWindow->setEnabled(true);
    Frame->GridPopUpMenuPopup();
    EXPECT_FALSE(Frame->OpenOriginalWindow1->isEnabled());
    EXPECT_TRUE(Frame->OpenParentWindow1->isEnabled());
    EXPECT_FALSE(Frame->miStreamSize->isVisible());
    Opened.clear();
    Frame->OpenParentWindow1->trigger();
    EXPECT_EQ(Opened, QList<TkrWindowType>{wtParts});
}

// Splitting a part at a date through its dialog and merging two parts
// through the wizard: one entry each, and undo gives the parts back.
TEST_F(Commands, SplitAndMergePartsThroughTheirDialogsRecordOneEntryEach)
{
    // The split date entered below lies between these two, so one attendance falls on either side
    // of it.
    for (const char* Date : {"01/02/2024", "01/04/2024"})
        static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1))->DateF()->SetDateStr(QString::fromLatin1(Date));
    TkrDataList* Parts = Cur.Bill()->Parts();
    Open(wtParts, QStringLiteral("PartsGrid"));
    ASSERT_EQ(Frame->ListDataType(), dtParts);
    // The handler is set up before the trigger, because it has to fill in and accept the dialog
    // while the command is still waiting for it.
    kr::test::WhenShown<TSplitPartsForm>([](TSplitPartsForm& Form) {
        Form.DateBox()->setText(QStringLiteral("01/03/2024"));
        Form.OKBtn()->click();
    });
    Frame->aSplit->trigger();
    ASSERT_EQ(Parts->Count(), 2);
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(Newest()->UndoType(), udSplitParts);
    // The documents are added up over both parts. This shows that the split lost and duplicated
    // none, without fixing which part got which.
    int Documents = 0;
    for (int I = 0; I < Parts->Count(); ++I)
        Documents += static_cast<TPart*>(Parts->GetItem(I))->Documents()->Count();
    EXPECT_EQ(Documents, 2);

    SelectRows({0, 1});
    kr::test::WhenShown<TMergePartsWizard>([](TMergePartsWizard& Wizard) {
        // Clicks through until the wizard closes itself. The limit of 10 keeps a page that refuses
        // to move on from holding the test for ever.
        for (int Step = 0; Wizard.isVisible() && Step < 10; ++Step)
            Wizard.NextBtn()->click();
    });
    Frame->aMerge->trigger();
    ASSERT_EQ(Parts->Count(), 1);
    ASSERT_EQ(Entries(), 2);
    EXPECT_EQ(Newest()->UndoType(), udMerge);
    EXPECT_EQ(static_cast<TPart*>(Parts->GetItem(0))->Documents()->Count(), 2);
    // The two undos run backwards: the first brings back the two parts from before the merge, the
    // second the single part from before the split, again with both documents.
    UndoWithoutEditor();
    EXPECT_EQ(Cur.Bill()->Parts()->Count(), 2);
    EXPECT_TRUE(UndoUI->UndoNext());
    ASSERT_EQ(Cur.Bill()->Parts()->Count(), 1);
    EXPECT_EQ(static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(0))->Documents()->Count(), 2);
}

// Deleting counsel whose fees are attached to work and merging fee earners,
// each through its command: undo gives back the bill's body exactly.
TEST_F(Commands, DeletingCounselWithFeesAndMergingFeeEarnersUndoToTheSameBody)
{
    TBill* Bill = Cur.Bill();
    for (const char* Name : {"Miss Grey", "Mr Stone"})
        static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
    auto* Fee = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
    Fee->SetCounselName(QStringLiteral("Mr Stone"));
    Fee->SetAmountStr(QStringLiteral("500"));
    // Setting the name has to have linked the fee to the counsel. Without that link the deletion
    // would have nothing attached to remove and the test would prove little.
    ASSERT_GE(Fee->CounselAssignmentIndex(), 0);
    Open(wtCounsel, QStringLiteral("CounselGrid"));
    ASSERT_EQ(Frame->ListDataType(), dtCounsel);
    // The body holds the current row: taken once the row is chosen.
    Frame->SetRowR(1);
    const QByteArray WithCounsel = kr::test::WriteBody(*Bill);
    // Two answers are made ready for the questions asked through the prompts; the general delete
    // question is answered by the fixture.
    Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::Yes});
    Frame->aDeleteItem->trigger();
    ASSERT_EQ(Bill->Counsel()->Count(), 1);
    // The counsel and the fee's link to them are covered by one entry, so a single undo has to
    // restore both.
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(Newest()->UndoType(), udDeleteItem);
    UndoWithoutEditor();
    // The counsel and the fee's link to them come back, and the restored
    // counsel is current again in the list and the grid.
    ASSERT_EQ(Cur.Bill()->Counsel()->Count(), 2);
    // The disbursement is fetched again from the current bill. Fee and the other pointers taken
    // before the undo may belong to objects that have been replaced.
    auto* Restored = static_cast<TDisbursement*>(static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(0))->MiscDisbs()->GetItem(0));
    EXPECT_EQ(Restored->DataString(cgcCounsel, false, false), QStringLiteral("Mr Stone"));
    EXPECT_EQ(Cur.Bill()->Counsel()->CurrentItemIndex(), 1);
    EXPECT_EQ(Frame->CurrentRowR(), 1);
    EXPECT_EQ(kr::test::WriteBody(*Cur.Bill()), WithCounsel);
    Host.reset();

    Open(wtFeeEarners, QStringLiteral("FeeEarnerGrid"));
    SelectRows({0, 1});
    // Taken after the rows are selected, because the current row is part of the body and the
    // selection may have moved it.
    const QByteArray Unmerged = kr::test::WriteBody(*Cur.Bill());
    Prompts.Script({TPromptAnswer::Yes});
    Frame->aMerge->trigger();
    ASSERT_EQ(Cur.Bill()->FeeEarners()->Count(), 2);
    EXPECT_EQ(Newest()->UndoType(), udMerge);
    UndoWithoutEditor();
    EXPECT_EQ(kr::test::WriteBody(*Cur.Bill()), Unmerged);
}

TEST_F(Commands, MarkAssessedAsDrawnRecordsItsEntryFirstHonoursTheChoiceAndLeavesNothingToMarkAlone)
{
    TkrDataList* Disbs = Part->MiscDisbs();
    for (const char* Amount : {"100.00", "40.00"}) {
        auto* D = static_cast<TDisbursement*>(Disbs->Add(nullptr, -1));
        D->SetAmountStr(QString::fromLatin1(Amount));
    }
    // The second disbursement is already assessed, at 30.00 against an amount of 40.00, so
    // overwriting it would show.
    static_cast<TDisbursement*>(Disbs->GetItem(1))->SetAssessedAmountStr(QStringLiteral("30.00"));
    Open(wtMiscDisbs, QStringLiteral("MiscDisbsGrid"));
    ASSERT_EQ(Frame->ListDataType(), dtMiscDisbs);
    SelectRows({0, 1});
    // Cancelled: nothing.
    Cmd().MarkAssessedQuestion = [] { return int(mrCancel); };
    Frame->MarkAssessedAsDrawnMenu->trigger();
    EXPECT_EQ(Entries(), 0);
    // Only those not yet assessed.
    Cmd().MarkAssessedQuestion = [] { return int(mrNo); };
    Frame->MarkAssessedAsDrawnMenu->trigger();
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(Newest()->UndoType(), udMarkDisbsAssessedAsDrawn);
    // The first had no assessed amount and takes its own 100.00. The second keeps 30.00, since No
    // limits the command to those not yet assessed.
    EXPECT_EQ(static_cast<TDisbursement*>(Disbs->GetItem(0))->AssessedAmount(), Currency::FromPounds(100));
    EXPECT_EQ(static_cast<TDisbursement*>(Disbs->GetItem(1))->AssessedAmount(), Currency::FromPounds(30));
    // Nothing left to mark: no entry, and the file as it was.
    H.SetDataChangedFlag(false);
    Frame->MarkAssessedAsDrawnMenu->trigger();
    EXPECT_EQ(Entries(), 1);
    EXPECT_FALSE(H.DataChangedFlag());
    // While the file is saving: refused.
    H.Saving = true;
    Frame->MarkAssessedAsDrawnMenu->trigger();
    EXPECT_EQ(Entries(), 1);
    // Switched off again before the undo, so that the saving state has no part in what follows.
    H.Saving = false;
    UndoWithoutEditor();
    auto* After = static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(0));
    EXPECT_TRUE(static_cast<TDisbursement*>(After->MiscDisbs()->GetItem(0))->AssessedAmount().IsZero());
}

// Opens the menu's handler directly and uses its submenus to move the attendance to the second
// part.
TEST_F(Commands, TheMenuOffersTheCopyAndMoveTargetsOfTheSelection)
{
    auto* Att = static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1));
    Att->SetTime(10);
    // Adding a part may change the current one, so the index goes back to 0 and the first part is
    // set as current: the selection has to belong to it for the menu's rule on its own part.
    Cur.Bill()->Parts()->Add(nullptr, -1);
    Cur.Bill()->Parts()->SetCurrentItemIndex(0);
    Cur.SetPart(Part);
    Open(wtDocuments, QStringLiteral("DocumentsGrid"));
    SelectRows({0});
    // The submenus are filled as the menu opens; they are read only after this call.
    Frame->GridPopUpMenuPopup();
    ASSERT_TRUE(Frame->CopyToMenu->menuAction()->isVisible());
    QStringList Copy;
    for (QAction* A : Frame->CopyToMenu->actions())
        Copy << A->text();
    EXPECT_TRUE(Copy.contains(QStringLiteral("Part")));
    QMenu* MoveParts = nullptr;
    for (QMenu* Sub : Frame->MoveToMenu->findChildren<QMenu*>())
        if (Sub->title() == QStringLiteral("Part"))
            MoveParts = Sub;
    ASSERT_NE(MoveParts, nullptr);
    // The submenu has one entry per part, in the bill's order, so entry 0 is the selection's own
    // part and entry 1 the target.
    ASSERT_EQ(MoveParts->actions().size(), 2);
    // The selection's own part takes no move.
    EXPECT_FALSE(MoveParts->actions()[0]->isEnabled());
    EXPECT_TRUE(MoveParts->actions()[1]->isEnabled());
    MoveParts->actions()[1]->trigger();
    // The attendance has left the first part and is in the second: a move, where a copy would have
    // left one in each.
    EXPECT_EQ(Part->Documents()->Count(), 0);
    EXPECT_EQ(static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(1))->Documents()->Count(), 1);
}

TEST_F(Commands, TheDateIndexNumbersAttendancesOfOneDateInTurn)
{
    // Three attendances share a date and the fourth has another. Numbers start at 1 and rise
    // within the date, so the first three get 1, 2 and 3.
    for (const char* Date : {"01/02/2024", "01/02/2024", "01/02/2024", "02/02/2024"}) {
        auto* Att = static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1));
        Att->DateF()->SetDateStr(QString::fromLatin1(Date));
    }
    Open(wtDocuments, QStringLiteral("DocumentsGrid"));
    Frame->SetDateIndexMenu->trigger();
    QList<int> Indexes;
    for (int I = 0; I < 4; ++I)
        Indexes << static_cast<TAttendance*>(Part->Documents()->GetItem(I))->WorkIndex();
    EXPECT_EQ(Indexes.mid(0, 3), (QList<int>{1, 2, 3}));
    // One entry covers the numbering of the whole list, not one for each attendance.
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(Newest()->UndoType(), udSetindex);
    EXPECT_EQ(Newest()->Field(), QStringLiteral("Index"));
}

TEST_F(Commands, ADescriptionEditIsOneTextChangeAndTheSameTextNone)
{
    auto* Att = static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1));
    Att->SetDescription(QStringLiteral("Letter to client"));
    Open(wtDocuments, QStringLiteral("DocumentsGrid"));
    TObjectGrid* G = Frame->Grid();
    TGridColItem* Desc = Frame->ColumnSettingsT(cgcDesc);
    ASSERT_NE(Desc, nullptr);
    ASSERT_TRUE(G->OnSetEditText);
    // The new text is passed as a modifiable string, so it needs a variable of its own.
    QString Same = QStringLiteral("Letter to client");
    // An unchanged text is still accepted: the result is true, but no entry is made.
    EXPECT_TRUE(G->OnSetEditText(G, Desc, Att, QStringLiteral("Letter to client"), Same));
    EXPECT_EQ(Entries(), 0);
    QString New = QStringLiteral("Letter to the client");
    EXPECT_TRUE(G->OnSetEditText(G, Desc, Att, QStringLiteral("Letter to client"), New));
    EXPECT_EQ(Att->Description(), QStringLiteral("Letter to the client"));
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(Newest()->UndoType(), udTextChange);
    EXPECT_EQ(Newest()->ColType(), cgcDesc);
    // The entry names the field by the column's heading as the grid shows it, so it follows the
    // heading and isn't a fixed word.
    EXPECT_EQ(Newest()->Field(), Frame->ColumnHeader(Desc));
    EXPECT_EQ(Newest()->OldValue(), QStringLiteral("Letter to client"));
    EXPECT_EQ(Newest()->NewValue(), QStringLiteral("Letter to the client"));
    // The activity before and after the change.
    EXPECT_TRUE(Newest()->ExtraInfo().contains(QStringLiteral("<@>")));
    // Sorting with the filter row shown records nothing.
    G->SetShowFilter(true);
    G->OnSaveForUndo(G, gudSortColumn, nullptr, Desc, QString(), QString());
    EXPECT_EQ(Entries(), 1);
    G->SetShowFilter(false);
    // The same call as above with the filter row off again now records a sort, so it was the
    // filter row alone that kept the first one out.
    G->OnSaveForUndo(G, gudSortColumn, nullptr, Desc, QString(), QString());
    ASSERT_EQ(Entries(), 2);
    EXPECT_EQ(Newest()->UndoType(), udSort);
    EXPECT_EQ(Newest()->Field(), Frame->ColumnHeader(Desc));
}

TEST_F(Commands, ASuccessFeesLimitCellsAreEditableOnlyWithTheLimitOn)
{
    auto* Fee = static_cast<TSuccessFee*>(Cur.Bill()->SuccessFees()->Add(nullptr, -1));
    ASSERT_NE(Fee, nullptr);
    Open(wtSuccessFees, QStringLiteral("SuccessFeesGrid"));
    ASSERT_EQ(Frame->ListDataType(), dtSuccessFees);
    TObjectGrid* G = Frame->Grid();
    ASSERT_TRUE(G->OnCanEditCell);
    // The columns are built by hand with nothing but their type, so the rule is checked whether or
    // not the window shows such columns.
    TGridColItem Limit;
    Limit.SetColType(cgcSFLimitPercentage);
    TGridColItem Damages;
    Damages.SetColType(cgcSFDamages);
    TGridColItem Desc;
    Desc.SetColType(cgcDesc);
    const auto CanEdit = [&](TGridColItem& Col) {
        // Starts as true because the handler may only withdraw permission in these cases: the
        // description column leaves it as it is.
        bool Can = true;
        G->OnCanEditCell(G, &Col, Fee, Can);
        return Can;
    };
    Fee->SetLimit(false);
    EXPECT_FALSE(CanEdit(Limit));
    EXPECT_FALSE(CanEdit(Damages));
    EXPECT_TRUE(CanEdit(Desc));
    Fee->SetLimit(true);
    EXPECT_TRUE(CanEdit(Limit));
    EXPECT_TRUE(CanEdit(Damages));
    // No column or no row: the grid's own answer stands.
    bool Can = false;
    G->OnCanEditCell(G, nullptr, Fee, Can);
    EXPECT_FALSE(Can);
}

// An undo rebuilds the list's objects while a single-select grid has its cell
// editor open on one of them: the row is gone, so the editor's text reaches
// no row (typed or not), and the grid neither reads nor writes the old one.
TEST_F(Commands, UndoWithAnOpenCellEditorStoresItsTextInNoRow)
{
    struct Case
    {
        const char* Name;
        bool Filtered;
        const char* Typed; // null: the editor keeps the row's own text
    };
    for (const Case& C : {Case{"real list, untouched", false, nullptr}, Case{"real list, typed", false, "Typed"},
                          Case{"filtered, untouched", true, nullptr}, Case{"filtered, typed", true, "Typed"}}) {
        SCOPED_TRACE(C.Name);
        Open(wtFeeEarners, QStringLiteral("FeeEarnerGrid"));
        if (C.Filtered)
            Frame->aShowFilter->trigger();
        ASSERT_FALSE(Frame->MultiSelectMode());
        // Gives the undo something to take back. Undoing this one item rebuilds the whole list,
        // including the row that is being edited.
        Frame->aAddItem->trigger();
        ASSERT_EQ(FeeEarners()->Count(), 4);
        TObjectGrid* G = Frame->Grid();
        G->MoveCurrentCell(G->ColumnIndexD(cgcDesc), 2, true);
        ASSERT_TRUE(G->EditorShowing());
        // The text is put in the editor but not stored, so at the time of the undo it exists
        // nowhere else.
        if (C.Typed)
            G->GridEdit()->setText(QString::fromLatin1(C.Typed));
        // Called directly and not through the helper, which would close the editor first and so
        // avoid the very state under test.
        EXPECT_TRUE(UndoUI->UndoNext());
        // The three old names and nothing more: the text Typed must not have reached a rebuilt
        // row.
        EXPECT_EQ(Names(FeeEarners()), (QStringList{"Alice Smith", "Bob Jones", "Carol Smithers"}));
        EXPECT_EQ(Frame->GridRows()->Count(), 3);
        // The editor works again on the rebuilt rows.
        G->MoveCurrentCell(G->ColumnIndexD(cgcDesc), 1, true);
        ASSERT_TRUE(G->EditorShowing());
        G->GridEdit()->setText(QStringLiteral("Alice Jones"));
        // Stores the editor's text in the row it now stands on, which shows that the editor is
        // bound to a rebuilt object.
        Frame->SaveCurrentCell(false);
        EXPECT_EQ(Names(FeeEarners()).front(), QStringLiteral("Alice Jones"));
        Host.reset();
        // Puts the shared data back for the next case: no edits left over and the first name as it
        // was. The window is already closed, so the grid doesn't see the change.
        kr::UserEdits().Clear();
        static_cast<TFeeEarner*>(FeeEarners()->GetItem(0))->SetDescription(QStringLiteral("Alice Smith"));
    }
}

// The column buttons of the bill's lists reach the hub's editors for the
// selected objects: the VAT and enhancement editors, the limitation editor
// with the limitation it edits; other columns open nothing.
TEST_F(Commands, ColumnButtonsOpenTheEditorsOfTheSelectedObjects)
{
    QStringList Opened;
    Part->ProceduralSteps()->Add(nullptr, -1);
    Cur.Bill()->Counsel()->Add(nullptr, -1);
    // Each opener notes the window kind, the data type it was given and the number of objects, as
    // in kind/type/1. Returning true reports that the editor ran.
    for (TkrWindowType Type : {wtEditVAT, wtEditEnhancement, wtEditSAS, wtEditCounselRates, wtEditFAS, wtEditProcEvents})
        H.RegisterListOpener(Type, [&Opened, Type](const QList<TkrObj*>& Objects, TkrDataType DataType) {
            Opened << QStringLiteral("%1/%2/%3").arg(Type).arg(DataType).arg(Objects.size());
            return true;
        });
    H.SetLimitationOpener([&Opened](const QList<TkrObj*>& Objects, bool CLS) {
        Opened << QStringLiteral("limitation/%1/%2").arg(CLS ? "CLS" : "IP").arg(Objects.size());
        return true;
    });
    struct Case
    {
        TkrWindowType Window;
        const char* Grid;
        TkrGridCol Col;
        QString Expected;
    };
    // The VAT editor is told the type of the list it was opened from, while the other list editors
    // get dtUnknown. A case with an empty expected text means that this column opens nothing in
    // this window.
    const QList<Case> Cases{
        {wtParts, "PartsGrid", cgcVatRate, QStringLiteral("%1/%2/1").arg(wtEditVAT).arg(dtParts)},
        {wtParts, "PartsGrid", cgcCLSLtdAmount, QStringLiteral("limitation/CLS/1")},
        {wtParts, "PartsGrid", cgcIPLtdAmount, QStringLiteral("limitation/IP/1")},
        {wtParts, "PartsGrid", cgcEnhancement, QStringLiteral("%1/%2/1").arg(wtEditEnhancement).arg(dtUnknown)},
        {wtParts, "PartsGrid", cgcSAS, QString()},
        {wtParts, "PartsGrid", cgcDesc, QString()},
        {wtBills, "BillsGrid", cgcVatRate, QStringLiteral("%1/%2/1").arg(wtEditVAT).arg(dtBills)},
        {wtProcSteps, "ProcGrid", cgcSAS, QStringLiteral("%1/%2/1").arg(wtEditSAS).arg(dtUnknown)},
        {wtProcSteps, "ProcGrid", cgcFAS, QStringLiteral("%1/%2/1").arg(wtEditFAS).arg(dtUnknown)},
        {wtProcSteps, "ProcGrid", cgcProcEvent, QStringLiteral("%1/%2/1").arg(wtEditProcEvents).arg(dtUnknown)},
        {wtProcSteps, "ProcGrid", cgcVatRate, QString()},
        {wtCounsel, "CounselGrid", cgcCounselRate, QStringLiteral("%1/%2/1").arg(wtEditCounselRates).arg(dtUnknown)},
        {wtCounsel, "CounselGrid", cgcVatRate, QString()},
    };
    for (const Case& C : Cases) {
        Open(C.Window, QString::fromLatin1(C.Grid));
        ASSERT_EQ(Frame->SelectedObjects().size(), 1) << C.Grid;
        Opened.clear();
        TkrGridCommands::Of(*Frame)->OpenColumnWindow(C.Col);
        EXPECT_EQ(Opened.value(0), C.Expected) << C.Grid << " " << C.Col;
        // Together with the check above this rules out a second editor opened by the same column.
        EXPECT_LE(Opened.size(), 1);
        // The grid's editing control must be usable again once the editor has returned, whether or
        // not one was opened.
        EXPECT_FALSE(Frame->Grid()->DisableEditControl());
    }
}

// The counsel window's rate column: a rate typed into the cell stays when
// Enter opens the counsel rates editor (which sees it), and the cell's
// button opens that editor too.
TEST_F(Commands, CounselRateTypedIntoItsCellStaysWhenItsEditorOpens)
{
    Cur.Bill()->Counsel()->Add(nullptr, -1);
    auto* Counsel = static_cast<TCounsel*>(Cur.Bill()->Counsel()->GetItem(0));
    QStringList Opened;
    // The rate is read at the moment the editor opens. The text kept here therefore shows whether
    // the typed rate had already been stored by then.
    H.RegisterListOpener(wtEditCounselRates, [&](const QList<TkrObj*>& Objects, TkrDataType) {
        Opened << QStringLiteral("%1 counsel at %2").arg(Objects.size()).arg(Counsel->RateStr());
        return true;
    });
    Open(wtCounsel, QStringLiteral("CounselGrid"));
    TObjectGrid* G = Frame->Grid();
    const int DCol = G->ColumnIndexD(cgcCounselRate);
    ASSERT_GT(DCol, 0);
    G->MoveCurrentCell(DCol, 1, true);
    ASSERT_EQ(G->EditCtrl(), G->EditButton());
    // Selects what the cell holds, so that typing replaces it; otherwise 150 would be added to the
    // text already there.
    G->EditButton()->selectAll();
    QTest::keyClicks(G->EditButton(), QStringLiteral("150"));
    // Return does two things in order: it stores the rate and then opens the rates editor for the
    // selected counsel.
    QTest::keyClick(G->EditButton(), Qt::Key_Return);
    const QString Rate = Counsel->RateStr();
    EXPECT_EQ(Rate, QStringLiteral("150"));
    EXPECT_EQ(Opened, QStringList{QStringLiteral("1 counsel at %1").arg(Rate)});
    EXPECT_EQ(Entries(), 1);
    // The editor is back on the cell, showing the stored rate.
    ASSERT_TRUE(kr::test::WaitUntil([G] { return G->EditorShowing(); }));
    ASSERT_EQ(G->EditCtrl(), G->EditButton());
    EXPECT_EQ(G->EditButton()->text(), Rate);
    EXPECT_FALSE(G->DisableEditControl());

    QTest::mouseClick(G->EditButton()->Btn(), Qt::LeftButton);
    // The button opens the editor a second time. The cell's text is unchanged, so the rate stays
    // as it is and the count of entries remains 1.
    EXPECT_EQ(Opened.size(), 2);
    EXPECT_EQ(Counsel->RateStr(), Rate);
    EXPECT_EQ(Entries(), 1);
}
