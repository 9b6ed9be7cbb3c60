// The window bases driven offscreen: the funding flags, the hosted frames
// (settings, messages, activation, keys), the change reports for the edit
// history, and the modal, modeless, options and wizard windows.

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/casefile/useredit.h"
#include "core/framework/windowoptions.h"
#include "core/framework/krxml.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/work/disbursement.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "tests/support/testkarvell.h"
#include "tests/support/windowwaits.h"
#include "windows/base/formframe.h"
#include "windows/base/formmessages.h"
#include "windows/base/formui.h"
#include "windows/base/kreditwindow.h"
#include "core/work/feeearner.h"
#include "tests/support/transfertesting.h"
#include "windows/base/krmodal.h"
#include "windows/base/krmodeless.h"
#include "windows/base/markassessedform.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A frame that records what the window asks of it.
class RecordingFrame final : public QWidget, public TkrFormFrame, public THubGrid
{
public:
    // The object name is also what HubGridName returns. StrongFocus lets the tests put the
    // keyboard focus on this plain widget, which by default would not take it by key or click.
    explicit RecordingFrame(QWidget* Parent, const QString& Name = QStringLiteral("Grid")) : QWidget(Parent)
    {
        setObjectName(Name);
        setFocusPolicy(Qt::StrongFocus);
    }

    QWidget* FrameWidget() override { return this; }
    THubGrid* FrameHubGrid() override { return this; }
    TkrDataType FrameListDataType() const override { return dtFeeEarners; }
    // The flag in the entry tells whether options were handed over: "apply:1" for a real pointer,
    // "apply:0" for null. SaveSettings logs in the same way, so a test checks the call and its
    // argument in one comparison.
    void ApplySettings(TWindowOptions* Options) override { Log << QStringLiteral("apply:%1").arg(Options != nullptr); }
    void SaveSettings(TWindowOptions* Options) override { Log << QStringLiteral("save:%1").arg(Options != nullptr); }
    void Closing() override { Log << QStringLiteral("closing"); }
    void SaveCurrentCell(bool Deactivated) override { Log << QStringLiteral("savecell:%1").arg(Deactivated); }
    void ActivateEditor() override { Log << QStringLiteral("activate"); }
    void Commit() override { Log << QStringLiteral("commit"); }
    void CleanUp() override { Log << QStringLiteral("cleanup"); }
    void CLSIPRefresh() override { Log << QStringLiteral("clsip"); }
    void InvalidateGridField(uint32_t ID, TkrGridCol Col) override
    {
        Log << QStringLiteral("cell:%1:%2").arg(ID).arg(static_cast<int>(Col));
    }
    void RefreshColType(TkrGridCol Col) override { Log << QStringLiteral("col:%1").arg(static_cast<int>(Col)); }
    void ReloadGrid() override { Log << QStringLiteral("reload"); }
    void ShowCurrentObject() override { Log << QStringLiteral("current"); }
    void SetSingleSelection() override { Log << QStringLiteral("single"); }
    void AddToSelection(int Row) override { Log << QStringLiteral("add:%1").arg(Row); }
    void ResetGridList() override { Log << QStringLiteral("reset"); }
    bool FilterRowShowing() const override { return Filtered; }
    bool NonTextInput() const override { return NonText; }
    // The key is noted before the answer is given, so Keys also holds the ones the frame declines.
    // An entry is the key code and the shift state: "116/0" is key 116 with no modifier. A test
    // fills HandledKeys to make the frame claim a key.
    bool ProcessShortcut(int& Key, int Shift) override
    {
        Keys << QStringLiteral("%1/%2").arg(Key).arg(Shift);
        return HandledKeys.contains(Key);
    }

    QString HubGridName() const override { return objectName(); }
    TkrWindowType HubWindowType() const override { return wtFeeEarners; }
    TkrDataType HubListDataType() const override { return dtFeeEarners; }
    int HubObjectRow(uint32_t) const override { return -1; }
    void HubDetachList(TGridList*) override {}

    QStringList Log;
    QStringList Keys;
    QList<int> HandledKeys;
    bool Filtered = false;
    bool NonText = false;
};

// An edit that reports one change as a text control would.
class ReportingEdit final : public QLineEdit, public TkrChangeReporter, public TkrExitNotified
{
public:
    using QLineEdit::QLineEdit;
    // The kind, the field and the old value are fixed and the new value is the live text, so a
    // test can tell exactly what the recorded entry must hold.
    TUndoType ChangeKind() const override { return udAdvEdit; }
    QString ChangeField() const override { return QStringLiteral("Reference"); }
    QString ChangeOldValue() const override { return QStringLiteral("old"); }
    QString ChangeNewValue() const override { return text(); }
    QString ChangeSection(const QString& Path, bool HasPath) const override
    {
        return HasPath ? Path : QStringLiteral("<none>");
    }
    bool WantsEntry() const override { return Wants; }
    void ControlExit() override { ++Exits; }
    bool Wants = false;
    int Exits = 0;
};

// The application's shortcuts, recorded.
class RecordingFormUI final : public TFormUIService
{
public:
    // Installing returns the service that was there before, and the destructor puts it back.
    // Services of this kind must therefore end in the reverse order of their making.
    RecordingFormUI() { FPrevious = InstallFormUIService(this); }
    ~RecordingFormUI() override { InstallFormUIService(FPrevious); }
    bool ProcessPartyShortcut(int& Key, int) override
    {
        // The key is noted even when it is declined; PartyHandles then decides whether the window
        // may pass it on to the frame and the program.
        Party << Key;
        return PartyHandles;
    }
    bool ProcessShortcut(int& Key, int) override
    {
        Program << Key;
        return false;
    }
    void ShowHelp(const QString& Topic) override { Help << Topic; }
    QList<int> Party;
    QList<int> Program;
    QStringList Help;
    bool PartyHandles = false;

private:
    TFormUIService* FPrevious = nullptr;
};

// Sets up a new case file and an installed hub for each test. Members are built in the order they
// are declared and destroyed in reverse, so App is there before the current file, the hub and the
// shortcut recorder, and outlasts them.
class WindowBase : public ::testing::Test
{
public:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        RegisterExportOptionsClasses();
        RegisterUserEditClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        Hub.Install();
        // The list of user edits is reached through a function and not held by the fixture, so it
        // is emptied here; the tests below count its entries from zero.
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
    }
    void TearDown() override
    {
        // Both are undone while Hub and Cur still exist. The members are destroyed only after
        // TearDown, and nothing global may point at them by then.
        Hub.Uninstall();
        InstallCurrent(Previous);
    }

    // A failed ASSERT returns from this helper alone. The test that called it is marked as failed
    // but carries on with its next line.
    static void Activate(QWidget& W) { ASSERT_TRUE(kr::test::ShowActive(W)); }

    TTestKarvell App;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TCommandHub Hub;
    RecordingFormUI Shortcuts;
};

// A window with one frame and one text control.
class TestWindow final : public TkrForm
{
public:
    // Both controls are children of the client area, so Qt deletes them with the window; the two
    // plain pointers are good for as long as the window is.
    TestWindow()
    {
        SetCommonName(QStringLiteral("Test Window"));
        SetWindowType(wtFeeEarners);
        auto* Layout = new QVBoxLayout(ClientArea());
        Edit = new ReportingEdit(ClientArea());
        Frame = new RecordingFrame(ClientArea());
        Layout->addWidget(Edit);
        Layout->addWidget(Frame);
    }
    int Refreshes = 0;
    // Counted before the base version runs, so a refresh shows in Refreshes whatever the base then
    // does with the frames.
    void UpdateControls() override
    {
        ++Refreshes;
        TkrForm::UpdateControls();
    }
    ReportingEdit* Edit;
    RecordingFrame* Frame;
};

} // namespace

TEST_F(WindowBase, FundingFlagsFollowTheBillAtShowAndOnTheHubsMessage)
{
    // View is the value given to the bill, and the four flags are what the window must then
    // report.
    struct Case
    {
        uint8_t View;
        bool CLS, IP, COP, Crim;
    };
    const Case Cases[] = {
        {btAll, true, true, true, true},    {btIP, false, true, false, false}, {btCLS, true, false, false, false},
        {btCOP, false, false, true, false}, {btCrim, false, false, false, true},
    };
    for (const Case& C : Cases) {
        // The bill is changed before the window exists, so the flags read below can only have been
        // set while this window was made and shown.
        Cur.Bill()->SetShowCLSIP(C.View);
        TestWindow W;
        W.show();
        EXPECT_EQ(W.CLS(), C.CLS) << int(C.View);
        EXPECT_EQ(W.IP(), C.IP) << int(C.View);
        EXPECT_EQ(W.COP(), C.COP) << int(C.View);
        EXPECT_EQ(W.Crim(), C.Crim) << int(C.View);
    }

    // The hub's funding message sets them again and refreshes the frames.
    Cur.Bill()->SetShowCLSIP(btAll);
    TestWindow W;
    W.show();
    Cur.Bill()->SetShowCLSIP(btIP);
    // Cleared after the bill has changed, so the entries compared below come from the hub's
    // message alone. They must be "commit" and then "clsip": the pending edit is stored before the
    // funding refresh.
    W.Frame->Log.clear();
    Hub.Dispatch().Send(TkrMessage::BillTypeChanged);
    EXPECT_FALSE(W.CLS());
    EXPECT_TRUE(W.IP());
    EXPECT_EQ(W.Frame->Log, (QStringList{"commit", "clsip"}));

    // The budgeting edition shows no legal-aid, private-client or criminal
    // costs whatever the bill says.
    App.SetBudgetEdition(true);
    Cur.Bill()->SetShowCLSIP(btAll);
    // Called directly, without a message, to show that the edition outweighs the bill: the bill is
    // on btAll again, yet IP is the one flag left on.
    W.SetFundingFlags();
    EXPECT_FALSE(W.CLS());
    EXPECT_TRUE(W.IP());
    EXPECT_FALSE(W.COP());
    EXPECT_FALSE(W.Crim());
    App.SetBudgetEdition(false);
}

TEST_F(WindowBase, ShowAppliesAndCloseStoresTheSettingsOfEveryFrame)
{
    TestWindow W;
    W.show();
    // The first entry must be the settings, handed over as a real object, before the frame is
    // asked for anything else. On an empty log value(0) gives an empty string, so the test would
    // fail without reading out of range.
    EXPECT_EQ(W.Frame->Log.value(0), QStringLiteral("apply:1"));
    ASSERT_NE(W.FormSettings(), nullptr);
    EXPECT_EQ(W.FormSettings()->WindowName(), QStringLiteral("Test Window"));
    // The pointers are compared, not the contents: the window works on the program's own options
    // object for its name, so what it stores there is kept without being copied back.
    EXPECT_EQ(App.Options().GetFormOptions(QStringLiteral("Test Window")), W.FormSettings());
    EXPECT_EQ(W.FormSettings()->DPI(), W.logicalDpiX());
    EXPECT_EQ(W.Refreshes, 1);
    // The caption comes from the hub.
    EXPECT_EQ(W.windowTitle(), Hub.FullWindowName(wtFeeEarners));

    W.Frame->Log.clear();
    W.close();
    EXPECT_TRUE(W.Closing());
    // The frame saves before it is told that the window is closing, and the list is exact: this
    // window's close asks the frame for nothing more.
    EXPECT_EQ(W.Frame->Log, (QStringList{"save:1", "closing"}));
    // Closing once stores once.
    W.close();
    EXPECT_EQ(W.Frame->Log.size(), 2);

    // Shown again, the window finds the same options.
    TestWindow Again;
    // This second window has the same common name, and the first one still exists. One entry in
    // the list shows that options are looked up by name and not made for each window.
    Again.show();
    EXPECT_EQ(Again.FormSettings(), W.FormSettings());
    EXPECT_EQ(App.Options().WindowList().size(), 1u);
}

TEST_F(WindowBase, HubMessagesReachTheFramesExceptInsideTheUpdateBracket)
{
    TestWindow W;
    W.show();
    W.Frame->Log.clear();
    // The expected log can be read off these calls. Row -1 gives "single", and row 4 gives
    // "add:5", one more than was sent. The dtCounsel message leaves nothing, as the frame lists
    // dtFeeEarners. The first ResetFilteredGrids is ignored because Filtered is still false, so
    // the two "reset" entries come from ResetGridList and from the second ResetFilteredGrids.
    Hub.Dispatch().Send(TkrMessage::UpdateCell, cgcDesc, 1234);
    Hub.Dispatch().Send(TkrMessage::UpdateColumn, cgcDesc);
    Hub.Dispatch().Send(TkrMessage::ShowCurrentObject);
    Hub.Dispatch().Send(TkrMessage::SelectObjects, -1, dtFeeEarners);
    Hub.Dispatch().Send(TkrMessage::SelectObjects, 4, dtFeeEarners);
    Hub.Dispatch().Send(TkrMessage::SelectObjects, 4, dtCounsel);
    Hub.Dispatch().Send(TkrMessage::ResetGridList, dtFeeEarners);
    Hub.Dispatch().Send(TkrMessage::ResetFilteredGrids);
    W.Frame->Filtered = true;
    Hub.Dispatch().Send(TkrMessage::ResetFilteredGrids);
    const QString Cell = QStringLiteral("cell:1234:%1").arg(static_cast<int>(cgcDesc));
    const QString Col = QStringLiteral("col:%1").arg(static_cast<int>(cgcDesc));
    EXPECT_EQ(W.Frame->Log, (QStringList{Cell, Col, "current", "single", "add:5", "reset", "reset"}));

    W.Frame->Log.clear();
    W.Refreshes = 0;
    // Two messages are sent inside the bracket and neither gets through. When it closes there is
    // one refresh and not two, so the held messages are merged instead of being replayed.
    Hub.BeginUpdate();
    Hub.Dispatch().Send(TkrMessage::ReloadGrids);
    Hub.Dispatch().Send(TkrMessage::UpdateControls);
    EXPECT_TRUE(W.Frame->Log.isEmpty());
    EXPECT_EQ(W.Refreshes, 0);
    // The bracket's close refreshes the window once.
    Hub.EndUpdate();
    EXPECT_EQ(W.Refreshes, 1);
}

TEST_F(WindowBase, ActivationMakesTheFrameCurrentAndDeactivationStoresItsCell)
{
    TestWindow W;
    // The frame is registered by hand here and taken off again at the end. W goes when the test
    // body ends, while Hub belongs to the fixture and lives longer.
    Hub.Dispatch().RegisterGrid(W.Frame);
    Activate(W);
    EXPECT_EQ(Hub.CurrentGrid(), static_cast<THubGrid*>(W.Frame));
    EXPECT_EQ(W.ActiveFrame(), static_cast<TkrFormFrame*>(W.Frame));
    EXPECT_TRUE(W.Frame->Log.contains(QStringLiteral("activate")));

    W.Frame->Log.clear();
    // Showing another top-level window is what deactivates W. The 1 in "savecell:1" is the
    // Deactivated argument, and the hub is left with no current grid.
    QWidget Other;
    Activate(Other);
    EXPECT_TRUE(W.Frame->Log.contains(QStringLiteral("savecell:1")));
    EXPECT_EQ(Hub.CurrentGrid(), nullptr);
    Hub.Dispatch().UnRegisterGrid(W.Frame);
}

TEST_F(WindowBase, ControlChangesBecomeOneEntryWithTheWindowsKind)
{
    TestWindow W;
    W.show();
    W.Edit->setText(QStringLiteral("new"));
    // The event can live on the stack because sendEvent delivers it before returning. For the same
    // reason its Answer can be read straight afterwards.
    TkrControlChangedEvent Report(W.Edit, QStringLiteral("-Export-Options"), true);
    QCoreApplication::sendEvent(&W, &Report);
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    auto* Entry = static_cast<TUserEdit*>(kr::UserEdits().GetItem(0));
    EXPECT_EQ(Entry->UndoType(), udAdvEdit);
    EXPECT_EQ(Entry->WindowType(), wtFeeEarners);
    EXPECT_EQ(Entry->Field(), QStringLiteral("Reference"));
    EXPECT_EQ(Entry->OldValue(), QStringLiteral("old"));
    EXPECT_EQ(Entry->NewValue(), QStringLiteral("new"));
    EXPECT_EQ(Entry->Section(), QStringLiteral("-Export-Options"));
    EXPECT_EQ(Report.Answer, nullptr);

    // A control that wants its entry is answered, and sets its value.
    W.Edit->Wants = true;
    TkrControlChangedEvent Grid(W.Edit, QString(), false);
    QCoreApplication::sendEvent(&W, &Grid);
    ASSERT_NE(Grid.Answer, nullptr);
    EXPECT_EQ(Grid.Answer->Section(), QStringLiteral("<none>"));
    // The answer names the entry to change, so the control can replace the value after it was
    // recorded: "new" becomes "validated" in the same entry, and no further one is added.
    TkrEntryValueEvent Value(Grid.Answer, QStringLiteral("validated"));
    QCoreApplication::sendEvent(&W, &Value);
    EXPECT_EQ(Grid.Answer->NewValue(), QStringLiteral("validated"));

    // While an undo runs nothing is recorded.
    Hub.SetUndoInProgress(true);
    TkrControlChangedEvent During(W.Edit, QString(), false);
    QCoreApplication::sendEvent(&W, &During);
    Hub.SetUndoInProgress(false);
    // The count stays at the two entries made by the earlier reports.
    EXPECT_EQ(kr::UserEdits().Count(), 2);
    EXPECT_EQ(During.Answer, nullptr);
}

TEST_F(WindowBase, ShortcutKeysGoToThePartiesTheFrameAndTheProgramInTurn)
{
    TestWindow W;
    Activate(W);
    W.Frame->setFocus();

    // A function key goes to the party shortcuts first, then on.
    QTest::keyClick(W.Frame, Qt::Key_F5);
    // F5 is four after F1, which is code 116. The same key is then seen by the frame as "116/0"
    // and by the program, since neither the parties nor the frame claimed it.
    EXPECT_EQ(Shortcuts.Party, QList<int>{kr::vkF1 + 4});
    EXPECT_EQ(W.Frame->Keys, QStringList{QStringLiteral("116/0")});
    EXPECT_EQ(Shortcuts.Program, QList<int>{116});
    Shortcuts.PartyHandles = true;
    QTest::keyClick(W.Frame, Qt::Key_F6);
    // F6 was claimed by the party shortcuts, so the frame still has just the one entry from F5.
    EXPECT_EQ(W.Frame->Keys.size(), 1);
    Shortcuts.PartyHandles = false;

    // The frame handles a key: nothing further sees it.
    W.Frame->HandledKeys = {kr::vkA};
    QTest::keyClick(W.Frame, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(W.Frame->Keys.last(), QStringLiteral("65/%1").arg(kr::ssShift | kr::ssCtrl));
    // The one entry is F5: F6 ended with the parties and Ctrl+Shift+A with the frame.
    EXPECT_EQ(Shortcuts.Program.size(), 1);

    // Ctrl+Shift+Left is the comma key for a grid that takes no text.
    QTest::keyClick(W.Frame, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    // NonText is still off here, so Left arrives unchanged as 37. With it on, Right arrives as
    // 190. Only the start of the entry is compared, which leaves the shift state open.
    EXPECT_TRUE(W.Frame->Keys.last().startsWith(QStringLiteral("37/")));
    W.Frame->NonText = true;
    QTest::keyClick(W.Frame, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(W.Frame->Keys.last().startsWith(QStringLiteral("190/")));

    // In a text control of the window the frame is passed over.
    W.Edit->setFocus();
    // The count is taken after the focus has moved, so the test depends on the next key press
    // alone. That key must reach the program as vkA + 1, the letter B, without passing the frame.
    const int Before = W.Frame->Keys.size();
    QTest::keyClick(W.Edit, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(W.Frame->Keys.size(), Before);
    EXPECT_EQ(Shortcuts.Program.last(), kr::vkA + 1);
}

TEST_F(WindowBase, ModalButtonsCommitCleanUpAndClose)
{
    struct Modal final : TkrModal
    {
        Modal()
        {
            Frame = new RecordingFrame(ClientArea());
            SetHelpTopic(QStringLiteral("Breakdown_Settings"));
        }
        // The base click runs first and sets the result; putting mrNone in its place afterwards is
        // how a derived window refuses to close. StayOpen lets the test try both ways on one
        // window.
        void OKBtnClick() override
        {
            TkrModal::OKBtnClick();
            if (StayOpen)
                SetModalResult(mrNone);
        }
        RecordingFrame* Frame;
        bool StayOpen = false;
    };
    {
        Modal M;
        EXPECT_EQ(M.CommonName(), QStringLiteral("Generic Karvell Modal Window"));
        M.show();
        M.Frame->Log.clear();
        M.StayOpen = true;
        M.OKBtn()->click();
        EXPECT_TRUE(M.isVisible());
        M.StayOpen = false;
        M.OKBtn()->click();
        EXPECT_FALSE(M.isVisible());
        EXPECT_EQ(M.result(), mrOk);
        // The log is not cleared between the two clicks, so these first two entries come from the
        // click that left the window open. Commit and cleanup therefore run before it is known
        // whether the window will close.
        EXPECT_EQ(M.Frame->Log.mid(0, 2), (QStringList{"commit", "cleanup"}));
        EXPECT_TRUE(M.Frame->Log.contains(QStringLiteral("save:1")));
        // The window is already hidden. QPushButton::click() needs an enabled button, not a
        // visible one, so the help topic can still be checked.
        M.HelpBtn()->click();
        EXPECT_EQ(Shortcuts.Help, QStringList{QStringLiteral("Breakdown_Settings")});
    }
    {
        Modal M;
        M.show();
        M.Frame->Log.clear();
        QTest::keyClick(&M, Qt::Key_Escape);
        EXPECT_EQ(M.result(), mrCancel);
        // Escape starts with the cleanup and must not commit at all, so whatever was being edited
        // is dropped.
        EXPECT_EQ(M.Frame->Log.value(0), QStringLiteral("cleanup"));
        EXPECT_FALSE(M.Frame->Log.contains(QStringLiteral("commit")));
    }
    {
        // Return on the focused Cancel cancels; elsewhere it is OK.
        Modal M;
        // Shown through Activate and not just show(), since the focus set on the button below
        // needs an active window.
        Activate(M);
        M.Frame->Log.clear();
        M.CancelBtn()->setFocus();
        QTest::keyClick(M.CancelBtn(), Qt::Key_Return);
        EXPECT_EQ(M.result(), mrCancel);
        EXPECT_FALSE(M.Frame->Log.contains(QStringLiteral("commit")));
        Modal N;
        Activate(N);
        N.OKBtn()->setFocus();
        QTest::keyClick(N.OKBtn(), Qt::Key_Return);
        EXPECT_EQ(N.result(), mrOk);
    }
    {
        // Alt+Enter is OK, Alt+Shift+Enter Cancel.
        Modal M;
        Activate(M);
        QTest::keyClick(&M, Qt::Key_Return, Qt::AltModifier);
        EXPECT_EQ(M.result(), mrOk);
        Modal N;
        Activate(N);
        QTest::keyClick(&N, Qt::Key_Return, Qt::AltModifier | Qt::ShiftModifier);
        EXPECT_EQ(N.result(), mrCancel);
    }
}

TEST_F(WindowBase, TheDeleteQuestionAnswersYesOrNo)
{
    TDeleteDialog D;
    EXPECT_EQ(D.windowTitle(), QStringLiteral("Warning"));
    D.show();
    D.YesBtn()->click();
    EXPECT_EQ(D.result(), mrYes);
    // The same dialog is shown again, so the second answer has to replace the mrYes left over from
    // the first.
    D.show();
    D.NoBtn()->click();
    EXPECT_EQ(D.result(), mrNo);
}

TEST_F(WindowBase, OptionDialogShowsThePageOfTheChosenSection)
{
    struct Options final : TkrOptionDialog
    {
        // Records the number given to AddSection for the chosen row, without showing a page
        // itself.
        void ShowSection(int Data) override { Shown << Data; }
        QList<int> Shown;
    };
    Options D;
    D.AddSection(QStringLiteral("First"), 0);
    D.AddSection(QStringLiteral("Second"), 1);
    D.AddPage(new QLabel(QStringLiteral("one")));
    D.AddPage(new QLabel(QStringLiteral("two")));
    D.show();
    EXPECT_EQ(D.PageControl()->currentIndex(), 0);
    EXPECT_TRUE(D.SectionBox()->selectedItems().isEmpty());
    D.SectionBox()->setCurrentRow(1);
    // Row 1 leads to index 2: index 0 is what shows while nothing is chosen, and the added pages
    // come after it.
    EXPECT_EQ(D.PageControl()->currentIndex(), 2);
    D.SectionBox()->clearSelection();
    EXPECT_EQ(D.PageControl()->currentIndex(), 0);

    D.SetMultiTab(false);
    D.SectionBox()->setCurrentRow(1);
    EXPECT_EQ(D.PageControl()->currentIndex(), 1);
    // Exactly one call, with the number of "Second". The same row was chosen earlier while the
    // dialog was still in its other mode, and that choice did not come through ShowSection.
    EXPECT_EQ(D.Shown, QList<int>{1});
}

TEST_F(WindowBase, WizardStepsThroughItsPagesAndFinishesOnTheLast)
{
    struct Wizard final : TkrWizard
    {
        // The index arrives already moved by one step and may be changed in place. From page 1
        // forward it comes as 2 and leaves as 3; from page 3 back it comes as 2 and leaves as 1.
        void AdjustPageIndex(int& Index, bool Forward) override
        {
            // Page 2 is skipped both ways.
            if (Index == 2)
                Index += Forward ? 1 : -1;
        }
        void FinishWizard() override { ++Finished; }
        int Finished = 0;
    };
    Wizard W;
    EXPECT_EQ(W.CommonName(), QStringLiteral("Generic Karvell Wizard"));
    // Three pages are added, yet the last index reached is 3: the wizard starts on a page of its
    // own at index 0, and these follow as 1 to 3.
    for (int I = 0; I < 3; ++I)
        W.AddPage(new QWidget);
    W.show();
    EXPECT_FALSE(W.OKBtn()->isVisible());
    EXPECT_EQ(W.PageIndex(), 0);
    EXPECT_FALSE(W.PreviousBtn()->isEnabled());
    W.NextBtn()->click();
    EXPECT_EQ(W.PageIndex(), 1);
    EXPECT_TRUE(W.PreviousBtn()->isEnabled());
    W.NextBtn()->click();
    // One click goes from 1 to 3 because of the skipped page. As 3 is the last index, the Next
    // button now reads "Finish", and stepping back must change it to "Next" again.
    EXPECT_EQ(W.PageIndex(), 3);
    EXPECT_EQ(W.NextBtn()->text(), QStringLiteral("Finish"));
    W.PreviousBtn()->click();
    EXPECT_EQ(W.PageIndex(), 1);
    EXPECT_EQ(W.NextBtn()->text(), QStringLiteral("Next"));
    W.NextBtn()->click();
    W.NextBtn()->click();
    // The first of the two clicks goes from page 1 to page 3; the second one finishes, once, and
    // closes with mrOk.
    EXPECT_EQ(W.Finished, 1);
    EXPECT_EQ(W.result(), mrOk);
}

namespace {

class SingleWindow final : public TkrModeless
{
public:
    // CreateSingleInstance makes the window with new T(nullptr), so the class needs a constructor
    // that takes a parent.
    explicit SingleWindow(QWidget* Parent) : TkrModeless(Parent)
    {
        SetCommonName(QStringLiteral("Single Window"));
        Edit = new ReportingEdit(ClientArea());
    }
    ReportingEdit* Edit;
};

// CreateSingleInstance keeps the address of this variable for the window's destructor. It must
// outlive the window, which a local variable of a test might not.
SingleWindow* TheSingleWindow = nullptr;

} // namespace

TEST_F(WindowBase, ModelessWindowIsMadeOnceAndCommitsItsActiveControlOnClose)
{
    SingleWindow* First = TkrModeless::CreateSingleInstance(TheSingleWindow, wtScratchPad);
    ASSERT_EQ(First, TheSingleWindow);
    EXPECT_EQ(First->WindowType(), wtScratchPad);
    EXPECT_EQ(TkrModeless::CreateSingleInstance(TheSingleWindow, wtScratchPad), First);
    Activate(*First);
    First->Edit->setFocus();
    // A QPointer becomes null when its object is destroyed, which shows that the window itself has
    // gone and not just that the variable was cleared.
    QPointer<SingleWindow> Watch(First);
    First->CloseBtn()->click();
    // Reading through First is still valid here: closing with WA_DeleteOnClose only posts the
    // deletion. At least one exit is asked for, not exactly one, because closing and losing the
    // focus both commit.
    EXPECT_GE(First->Edit->Exits, 1);
    // Deferred deletions wait for an event loop, which the test does not run, so they are
    // delivered by hand. The destructor then clears TheSingleWindow.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Watch.isNull());
    EXPECT_EQ(TheSingleWindow, nullptr);
    // The window is gone, but the options stored under its name stay with the program.
    EXPECT_NE(App.Options().GetFormOptions(QStringLiteral("Single Window")), nullptr);
}

// A window opened from a button of a modal edit window must take input:
// it is modal above that window until it closes, and modeless otherwise.
TEST_F(WindowBase, ModelessWindowOpenedFromAModalWindowTakesInput)
{
    SingleWindow* Plain = TkrModeless::CreateSingleInstance(TheSingleWindow, wtScratchPad);
    EXPECT_EQ(Plain->windowModality(), Qt::NonModal);
    // The window has to be closed and really deleted before the next part, or CreateSingleInstance
    // would find it again instead of making a new one.
    Plain->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(TheSingleWindow, nullptr);

    QDialog Edit;
    Edit.setWindowModality(Qt::ApplicationModal);
    Edit.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &Edit);
    // Made while the modal window is up, and already open when it comes up.
    for (int Round = 0; Round < 2; ++Round) {
        SCOPED_TRACE(Round);
        // Round 0 makes the window and turns it modal. In round 1 it is itself the active modal
        // window, so ShowAndBringForward leaves its modality alone and just raises it.
        SingleWindow* Opened = TkrModeless::CreateSingleInstance(TheSingleWindow, wtScratchPad);
        EXPECT_TRUE(Opened->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), Opened);
    }
    TheSingleWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With the upper window gone, the dialog beneath is the modal one again and takes input.
    EXPECT_EQ(QApplication::activeModalWidget(), &Edit);

    Edit.hide();
    // The other order: this window opens while nothing is modal, and the dialog then comes up over
    // it. The next call must return the same window, hidden and shown again as modal so that the
    // change takes effect.
    SingleWindow* Before = TkrModeless::CreateSingleInstance(TheSingleWindow, wtScratchPad);
    Edit.show();
    EXPECT_EQ(TkrModeless::CreateSingleInstance(TheSingleWindow, wtScratchPad), Before);
    EXPECT_EQ(QApplication::activeModalWidget(), Before);
    Before->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(WindowBase, MarkAssessedQuestionAnswersYesForAllAndNoForTheUnassessed)
{
    const auto Answer = [](std::function<void(TMarkAssessedForm&)> Step) {
        // The step has to be arranged first, because CanMarkAllDisbsAsAssessed does not return
        // until the dialog has closed.
        kr::test::WhenShown<TMarkAssessedForm>(Step);
        return CanMarkAllDisbsAsAssessed();
    };
    EXPECT_EQ(Answer([](TMarkAssessedForm& F) { F.OKBtn()->click(); }), mrYes);
    EXPECT_EQ(Answer([](TMarkAssessedForm& F) {
                  F.Choices()->button(1)->click();
                  F.OKBtn()->click();
              }),
              mrNo);
    EXPECT_EQ(Answer([](TMarkAssessedForm& F) { F.CancelBtn()->click(); }), mrCancel);
    // reject() ends with 0 where the Cancel button gives mrCancel; callers must get the same
    // answer for both.
    EXPECT_EQ(Answer([](TMarkAssessedForm& F) { F.reject(); }), mrCancel);
}

TEST_F(WindowBase, TheWindowsPlaceIsStoredOnCloseAndKeptOnAScreenWhenShownAgain)
{
    {
        TestWindow W;
        W.show();
        W.resize(420, 310);
        W.move(30, 40);
        W.close();
        TWindowOptions* Stored = App.Options().GetFormOptions(QStringLiteral("Test Window"));
        ASSERT_NE(Stored, nullptr);
        EXPECT_EQ(Stored->Width(), 420);
        EXPECT_EQ(Stored->Height(), 310);
        EXPECT_FALSE(Stored->Maximised());
        // Written and read back under the element's keys.
        TXmlDocument Doc;
        TXmlNode Root = Doc.CreateRoot(u"Windows");
        // The options write an element of their own beneath the root, which is why they are read
        // back from its first child. A separate object reads them, so equal values must have come
        // through the XML.
        Stored->SaveSettings(Root);
        TWindowOptions Read;
        Read.LoadSettings(Root.FirstChild());
        EXPECT_EQ(Read.Width(), 420);
        EXPECT_EQ(Read.Height(), 310);
        EXPECT_EQ(Read.Left(), Stored->Left());
        EXPECT_EQ(Read.Top(), Stored->Top());
        // A monitor that is gone: far off to the right.
        Stored->SetLeft(100000);
        Stored->SetTop(100000);
    }
    TestWindow Again;
    Again.show();
    // Only the place is corrected; the stored size still fits and must be kept.
    EXPECT_EQ(Again.size(), QSize(420, 310));
    const QRect Screen = Again.screen()->availableGeometry();
    EXPECT_TRUE(Screen.contains(QRect(Again.pos(), Again.size()))) << Again.pos().x() << "," << Again.pos().y();
}

TEST_F(WindowBase, AWindowGrownToItsGridStaysWhollyOnTheScreen)
{
    TestWindow W;
    W.show();
    const QRect Screen = W.screen()->availableGeometry();
    // Take a screen 800 wide that starts at 0. The second case stands at 400 and wants 600, so it
    // has to move left to 200 or less. The third wants 1600, is cut to 800 and can only stand at
    // 0. The first wants 200 at 10 and fits.
    struct TCase {
        const char* Name;
        int Left;
        int Wanted;
    } Cases[] = {
        {"fits where it is", Screen.left() + 10, Screen.width() / 4},
        {"moved left to fit", Screen.left() + Screen.width() / 2, Screen.width() * 3 / 4},
        {"wider than the screen", Screen.left() + Screen.width() / 3, Screen.width() * 2},
    };
    for (const TCase& C : Cases) {
        W.resize(200, 300);
        W.move(C.Left, Screen.top() + 20);
        W.SetFormWidth(C.Wanted);
        EXPECT_EQ(W.width(), std::min(C.Wanted, Screen.width())) << C.Name;
        EXPECT_TRUE(Screen.contains(QRect(W.pos(), W.size()))) << C.Name << " at " << W.x();
        // Holds for the first case alone, a quarter of the screen; the other two want three
        // quarters and twice the width, and have to move.
        if (C.Wanted < Screen.width() / 2)
            EXPECT_EQ(W.x(), C.Left) << C.Name << ": a window that fits is not moved";
    }
}

TEST_F(WindowBase, FundingFlagsWithoutABillFollowTheEdition)
{
    Cur.SetMyFile(nullptr);
    Cur.NewFile();
    // A new file may come with a bill, so the list is emptied, and the ASSERT makes sure the flags
    // are really read without one.
    Cur.MyFile()->Bills()->Clear();
    ASSERT_EQ(Cur.Bill(), nullptr);
    for (const bool Budget : {false, true}) {
        App.SetBudgetEdition(Budget);
        TestWindow W;
        W.show();
        EXPECT_TRUE(W.IP());
        // With no bill to ask, the ordinary edition turns on all four flags, and the budget
        // edition leaves IP alone on.
        EXPECT_EQ(W.CLS(), !Budget);
        EXPECT_EQ(W.COP(), !Budget);
        EXPECT_EQ(W.Crim(), !Budget);
    }
    App.SetBudgetEdition(false);
}

TEST_F(WindowBase, AModalWindowOpensAtItsSetMinimumButNotBelowWhatItsControlsNeed)
{
    const QSize Needed = TkrModal().minimumSizeHint();
    // The second case sets a minimum 100 wide. It tests something only if the controls need more
    // than that, which is checked here first.
    ASSERT_GT(Needed.width(), 100);
    const struct {
        QSize Set;
        QSize Opens;
    } Cases[] = {
        {Needed + QSize(100, 80), Needed + QSize(100, 80)},
        {QSize(100, 40), Needed},
    };
    for (const auto& C : Cases) {
        TkrModal M;
        M.setMinimumSize(C.Set);
        // Deliberately larger than either expected size: a modal window opens at its minimum and
        // not at the size it was last given.
        M.resize(900, 700);
        M.show();
        EXPECT_EQ(M.size(), C.Opens) << C.Set.width();
        EXPECT_EQ(M.minimumSize(), C.Opens) << "nor can it be shrunk below that";
        M.close();
    }

    TestWindow W;
    // No window is known under type 200, so the caption falls back to a fixed text instead of
    // staying empty.
    W.SetWindowType(200);
    W.show();
    EXPECT_EQ(W.windowTitle(), QStringLiteral("Unknown window"));

    // A dialog that names itself keeps its caption when it shows.
    TkrModal Named;
    Named.setWindowTitle(QStringLiteral("Aspect..."));
    Named.show();
    EXPECT_EQ(Named.windowTitle(), QStringLiteral("Aspect..."));
    // A direct call must leave the caption alone as well, not only the one made during show.
    Named.UpdateCaption();
    EXPECT_EQ(Named.windowTitle(), QStringLiteral("Aspect..."));
}

TEST_F(WindowBase, AScanHitSelectsTextFarIntoALongControl)
{
    struct TextWindow final : TkrForm
    {
        TextWindow()
        {
            Text = new QPlainTextEdit(ClientArea());
            // 70000 is more than a 16-bit number can hold, so a position cut to that size anywhere
            // on the way would select the wrong text.
            Text->setPlainText(QString(70000, u'a') + QStringLiteral("HIT") + QString(100, u'b'));
        }
        // The event names its control by number. This window knows number 1 and answers null for
        // any other.
        QWidget* GetIndexedControl(int Index) override { return Index == 1 ? Text : nullptr; }
        QPlainTextEdit* Text;
    };
    TextWindow W;
    W.show();
    // Control 1, starting at character 70000, for 3 characters: exactly the "HIT" after the run of
    // 'a'.
    TkrSelectControlTextEvent Hit(1, 70000, 3);
    QCoreApplication::sendEvent(&W, &Hit);
    EXPECT_EQ(W.Text->textCursor().selectionStart(), 70000);
    EXPECT_EQ(W.Text->textCursor().selectedText(), QStringLiteral("HIT"));
}

namespace {

// Renames every fee earner it edits once OK has recorded the entry.
class FeeEarnerEdit final : public TkrEditWindow
{
public:
    FeeEarnerEdit()
    {
        SetWindowType(wtEditFeeEarner);
        SetListDataType(dtFeeEarners);
    }
    void OKBtnClick() override
    {
        // The base click comes first, as it records the entry that undo returns to; renaming
        // before it would put the new names into what is meant to be the earlier state.
        TkrEditWindow::OKBtnClick();
        for (TkrObj* Ob : ObList())
            static_cast<TFeeEarner*>(Ob)->SetDescription(QStringLiteral("Renamed"));
    }
};

} // namespace

// Adds an enabled history and two fee earners to the base fixture. The base SetUp must run first,
// because it makes the file whose bill is filled here.
class EditWindow : public WindowBase
{
public:
    void SetUp() override
    {
        WindowBase::SetUp();
        App.Options().SetEnableHistory(true);
        for (const char* Name : {"Ann Hill", "Bob Lee"})
            static_cast<TFeeEarner*>(Cur.Bill()->FeeEarners()->Add(nullptr, -1))
                ->SetDescription(QString::fromLatin1(Name));
    }
    // The first Count fee earners of the current bill. SetUp adds two, and the tests ask for no
    // more than that.
    QList<TkrObj*> FeeEarners(int Count)
    {
        QList<TkrObj*> Result;
        for (int I = 0; I < Count; ++I)
            Result << dynamic_cast<TkrObj*>(Cur.Bill()->FeeEarners()->GetItem(I));
        return Result;
    }
};

TEST_F(EditWindow, TheCaptionCountsTheItems)
{
    for (const int Count : {1, 2}) {
        FeeEarnerEdit W;
        W.SetObList(FeeEarners(Count));
        W.show();
        EXPECT_TRUE(W.windowTitle().endsWith(Count == 1 ? " (1 item)" : " (2 items)"))
            << W.windowTitle().toStdString();
        // Closed without OK, so neither round renames anything or leaves an entry behind.
        W.reject();
    }
}

TEST_F(EditWindow, OnlyOKKeepsOneEntryAndUndoingItGivesTheBillBack)
{
    // The whole bill is written out as bytes, so the comparison after the undo covers the complete
    // bill and not just the renamed descriptions.
    const QByteArray Before = kr::test::WriteBody(*Cur.Bill());
    FeeEarnerEdit W;
    W.SetObList(FeeEarners(2));
    Activate(W);
    W.OKBtn()->click();
    EXPECT_EQ(kr::UserEdits().Count(), 1);
    EXPECT_NE(kr::test::WriteBody(*Cur.Bill()), Before);
    // One undo has to restore both fee earners, since OK recorded a single entry for the two of
    // them.
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(kr::test::WriteBody(*Cur.Bill()), Before);

    struct Case
    {
        const char* Name;
        std::function<void(FeeEarnerEdit&)> Close;
        bool History;
    };
    const Case Cases[] = {
        {"Cancel", [](FeeEarnerEdit& E) { E.CancelBtn()->click(); }, true},
        {"Escape", [](FeeEarnerEdit& E) { QTest::keyClick(&E, Qt::Key_Escape); }, true},
        {"close box", [](FeeEarnerEdit& E) { E.close(); }, true},
        {"OK with the history off", [](FeeEarnerEdit& E) { E.OKBtn()->click(); }, false},
    };
    for (const Case& C : Cases) {
        // The first part and the case before may have left entries, so the list and the last index
        // are reset for each case. The zero below then speaks for that case alone.
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
        App.Options().SetEnableHistory(C.History);
        FeeEarnerEdit E;
        E.SetObList(FeeEarners(1));
        Activate(E);
        C.Close(E);
        EXPECT_FALSE(E.isVisible()) << C.Name;
        EXPECT_EQ(kr::UserEdits().Count(), 0) << C.Name;
    }
    App.Options().SetEnableHistory(true);
}

TEST_F(EditWindow, AnotherWindowTakingTheFocusLeavesTheEntryToOK)
{
    FeeEarnerEdit W;
    W.SetObList(FeeEarners(1));
    Activate(W);
    {
        // A message box or a sub-dialog in the middle of the edit.
        QMessageBox Box(QMessageBox::Information, QStringLiteral("Note"), QStringLiteral("A question"));
        Activate(Box);
        EXPECT_FALSE(W.isActiveWindow());
        Box.accept();
    }
    Activate(W);
    W.OKBtn()->click();
    // Exactly one entry: losing the focus to the box must neither record one early nor stop OK
    // from recording it.
    EXPECT_EQ(kr::UserEdits().Count(), 1);
}

TEST_F(WindowBase, AWindowGrowsToShowAControlAboveItsButtons)
{
    TkrModal W;
    auto* Control = new QWidget(W.ClientArea());
    // Placed by hand, without a layout, so the window's size hint knows nothing of this control
    // and growing depends on GrowToFitControl alone.
    Control->setGeometry(10, 300, 120, 40);
    W.show();
    W.resize(200, 100);
    W.setMinimumHeight(500);
    W.GrowToFitControl(Control, false);
    // The control is 40 high, so this maps its lower edge into the window. The expected height
    // adds the button panel below it and a gap of 6.
    const int Bottom = Control->mapTo(&W, QPoint(0, 40)).y();
    EXPECT_EQ(W.height(), Bottom + W.Panel1()->sizeHint().height() + 6);
    EXPECT_LE(W.minimumHeight(), W.height()) << "the minimum gave way";
    // Only growing: a taller window stays.
    W.setMinimumHeight(0);
    W.resize(200, 900);
    // With true as the second argument the height of 900 stands, though the control needs far
    // less. The calls with false expect the window to end exactly at the fitted size.
    W.GrowToFitControl(Control, true);
    EXPECT_EQ(W.height(), 900);
    W.GrowToFitControlWidth(Control, false);
    // The control is 120 wide, so this is its right edge in the window plus the same gap of 6; no
    // panel is counted in this direction.
    EXPECT_EQ(W.width(), Control->mapTo(&W, QPoint(120, 0)).x() + 6);
}

// A window whose minimum is set by hand, and whose show fills a box that
// then widens, grows to what its controls need: no caption is cut.
TEST_F(WindowBase, AWindowGrowsToWhatItsShowLeftItsControlsNeeding)
{
    struct Narrow final : TkrModal
    {
        Narrow()
        {
            // Far too little for the long caption, so the test fails if the minimum set by hand is
            // taken as enough.
            setMinimumWidth(120);
            auto* Form = new QFormLayout(ClientArea());
            Box = new QComboBox(ClientArea());
            Form->addRow(QStringLiteral("Travelling && waiting displayed"), Box);
            Label = static_cast<QLabel*>(Form->labelForField(Box));
        }
        void FormShow() override
        {
            TkrModal::FormShow();
            // Added after the base has finished its own show steps, so the box gets wider only
            // after the window could first have been measured.
            Box->addItem(QStringLiteral("When different from Preparation"));
        }
        QComboBox* Box = nullptr;
        QLabel* Label = nullptr;
    };
    Narrow W;
    W.resize(120, 80);
    ASSERT_TRUE(kr::test::ShowExposed(W));
    // Changing the item makes Qt post a layout request, which is handled later. Without this call
    // the widths below could be read before the window has grown.
    QCoreApplication::processEvents();
    EXPECT_GE(W.width(), W.minimumSizeHint().width());
    // A label narrower than its size hint would have its caption cut off, so this checks the
    // visible result and not just the window's width.
    EXPECT_GE(W.Label->width(), W.Label->sizeHint().width());
    EXPECT_GE(W.Box->width(), W.Box->minimumSizeHint().width());
    const QRect Screen = W.screen()->availableGeometry();
    EXPECT_TRUE(Screen.contains(W.frameGeometry().topLeft()));
}
