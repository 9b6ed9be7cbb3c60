// The keyboard in the program's windows: every window it registers opens
// with the focus where typing goes (a box, a list or its grid), Ctrl+Shift+N
// in a grid window adds a row to the grid shown, and Ctrl+Z in a box (of a
// settings window or a grid's cell) takes back that box's typing, never an
// edit of the bill made elsewhere, which Edit > Undo still undoes; in a grid
// whose cell holds no typing, Ctrl+Z and Ctrl+Y undo and redo the bill.

#include "app/actionlist.h"
#include "app/appformui.h"
#include "app/mainform.h"
#include "app/tests/previewwriter.h"
#include "app/tests/programwindowsfixture.h"
#include "app/tests/shownforms.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/model/category.h"
#include "core/model/party.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/framework/gridcols.h"
#include "core/work/feeearner.h"
#include "grid/control/grideditors.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/krgrid.h"
#include "tests/support/windowwaits.h"
#include "windows/base/krmodal.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextEdit>

#include <functional>

namespace {

using kr::test::ShownForms;

bool TakesTyping(const QWidget* W)
{
    return qobject_cast<const QLineEdit*>(W) || qobject_cast<const QComboBox*>(W)
           || qobject_cast<const QAbstractSpinBox*>(W) || qobject_cast<const QPlainTextEdit*>(W)
           || qobject_cast<const QTextEdit*>(W) || qobject_cast<const QAbstractItemView*>(W);
}

bool InGrid(const QWidget* W)
{
    for (; W; W = W->parentWidget())
        if (qobject_cast<const TkrGrid*>(W))
            return true;
    return false;
}

bool HasTypingControl(const QWidget* Window)
{
    for (const QWidget* W : Window->findChildren<QWidget*>())
        if ((TakesTyping(W) || qobject_cast<const TObjectGrid*>(W)) && W->isVisibleTo(Window) && W->isEnabled()
            && (W->focusPolicy() & Qt::TabFocus))
            return true;
    return false;
}

QString Describe(const QWidget* W)
{
    return W ? QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(W->metaObject()->className()), W->objectName())
             : QStringLiteral("nothing");
}

class WindowKeys : public TProgramWindowsFixture
{
protected:
    void SetUp() override
    {
        TProgramWindowsFixture::SetUp();
        // The Preview window opens on a document of its own.
        UseExport(&Writer, &Queries);
        TBill* Bill = Cur.Bill();
        static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
        auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Alice"));
        FE->SetCategoryIndex(0);
        static_cast<TParty*>(Bill->Parties()->Add(nullptr, -1))->SetDescription(QStringLiteral("Court"));
        if (Bill->Parts()->Count() == 0)
            Bill->Parts()->Add(nullptr, -1);
        auto* Att = static_cast<TAttendance*>(Part()->Documents()->Add(nullptr, -1));
        Att->Disbursements()->Add(nullptr, -1);
        Hub.SetCurrentObject(Att);
        Part()->MiscDisbs()->Add(nullptr, -1);
        Part()->ProceduralSteps()->Add(nullptr, -1);
        Bill->SuccessFees()->Add(nullptr, -1);
        kr::UserEdits().Clear();
        Karvell->SetLastUserEditIndex(0);
    }
    void TearDown() override
    {
        kr::test::CloseProgramWindows(Hub);
        TProgramWindowsFixture::TearDown();
    }
    TPart* Part() const { return static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(0)); }
    TkrForm* Open(TkrWindowType Type) { return kr::test::OpenShownForm(Hub, Type); }

    // Where the window's keyboard starts, and what Ctrl+Shift+N does to the
    // grid it shows: the faults, if any.
    QStringList Inspect(QWidget* Window)
    {
        QStringList Faults;
        // A window may close itself as it opens (nothing for it to show).
        const QPointer<QWidget> Guard(Window);
        Window->show();
        Window->activateWindow();
        (void)kr::test::WaitUntil([&Guard] { return !Guard || Guard->isActiveWindow(); });
        QCoreApplication::processEvents();
        if (!Guard)
            return Faults;
        QWidget* Focus = QApplication::focusWidget();
        if (!Focus || Focus->window() != Window)
            Focus = Window->focusWidget();
        // A wizard opens on its welcome page, where Next is the key.
        auto* Wizard = qobject_cast<TkrWizard*>(Window);
        const bool Welcome = Wizard && Wizard->Pages()->currentIndex() == 0 && Focus == Wizard->NextBtn();
        // A window with nothing to type in starts on its first control.
        auto* Form = qobject_cast<TkrForm*>(Window);
        const bool NothingToType = Form && !HasTypingControl(Window) && Focus && Form->ClientArea()->isAncestorOf(Focus);
        if (!Welcome && !NothingToType && (!Focus || !(TakesTyping(Focus) || InGrid(Focus))))
            Faults << QStringLiteral("opens with the focus on ") + Describe(Focus);
        auto* Grid = Form ? dynamic_cast<TkrGrid*>(Form->GetActiveGrid()) : nullptr;
        if (!Grid || !Grid->isVisibleTo(Window) || !Grid->GridRows() || !Grid->aAddItem->isEnabled())
            return Faults;
        // A window that opens in a box of its own (the case details above
        // their parties) has its grid reached by Tab: the key goes to the
        // grid shown.
        if (!Focus || !InGrid(Focus)) {
            Grid->Grid()->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            Focus = QApplication::focusWidget();
        }
        const int Before = Grid->GridRows()->Count();
        FAdding = true;
        QTest::keyClick(Focus ? Focus : Window, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QCoreApplication::processEvents();
        FAdding = false;
        if (Grid->GridRows()->Count() <= Before)
            Faults << QStringLiteral("Ctrl+Shift+N from %1 added no row to %2").arg(Describe(Focus), Describe(Grid));
        return Faults;
    }

    bool FAdding = false;
    kr::test::TLinesPreviewWriter Writer{Hub};
    TExportTemplateQueries Queries;
};

} // namespace

TEST_F(WindowKeys, EveryWindowOpensWithTheKeyboardWhereTypingGoesAndCtrlShiftNAddsToTheGridShown)
{
    QList<TkrWindowType> Types = Hub.OpenerTypes();
    std::sort(Types.begin(), Types.end());
    QStringList Faults;
    for (TkrWindowType Type : Types) {
        const QString Name = Hub.FullWindowName(Type);
        // A modal window is looked at while it shows, then closed; one that
        // adding a row opens is closed at once.
        bool ModalSeen = false;
        QTimer Watch;
        QObject::connect(&Watch, &QTimer::timeout, [&] {
            QWidget* Modal = QApplication::activeModalWidget();
            if (!Modal)
                return;
            if (!FAdding && !ModalSeen) {
                ModalSeen = true;
                for (const QString& F : Inspect(Modal))
                    Faults << Name + QStringLiteral(" (") + Modal->windowTitle() + QStringLiteral("): ") + F;
            }
            if (auto* Dialog = qobject_cast<QDialog*>(Modal))
                Dialog->reject();
            else
                Modal->close();
        });
        Watch.start(20);
        const QList<TkrForm*> Before = ShownForms();
        TkrForm* Opened = kr::test::OpenNewForm(Hub, Type, Before, [&] { return ModalSeen; });
        if (Opened && !ModalSeen)
            for (const QString& F : Inspect(Opened))
                Faults << Name + QStringLiteral(": ") + F;
        Watch.stop();
        kr::test::CloseNewForms(Before);
    }
    EXPECT_EQ(Faults.join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(WindowKeys, CtrlZInABoxTakesBackItsTypingAndEditUndoStillUndoesTheBill)
{
    TMainForm Main(TEdition::Drafting, &Hub);
    TAppFormUI Keys(Main);
    // An edit of the bill made in another window, journalled.
    UndoUI->CreateUserEdit(udEditWindow, dtParts, {Part()}, wtEditPart);
    Part()->SetDescription(QStringLiteral("Detailed assessment"));
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    const auto Untouched = [this] {
        EXPECT_EQ(Part()->Description(), QStringLiteral("Detailed assessment"));
        EXPECT_EQ(Karvell->LastUserEditIndex(), 0) << "the bill's history was undone";
    };

    // A line box of a settings window.
    TkrForm* Settings = Open(wtClaim1);
    ASSERT_NE(Settings, nullptr);
    ASSERT_TRUE(kr::test::ShowActive(*Settings));
    auto* Height = Settings->findChild<QLineEdit*>(QStringLiteral("ScheduleRowHeightBox"));
    ASSERT_NE(Height, nullptr);
    const QString Shown = Height->text();
    Height->setFocus(Qt::TabFocusReason);
    Height->end(false);
    QTest::keyClicks(Height, QStringLiteral("5"));
    ASSERT_EQ(Height->text(), Shown + QStringLiteral("5"));
    QTest::keyClick(Height, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Height->text(), Shown);
    Untouched();
    // Ctrl+A and Ctrl+C are the box's too.
    QTest::keyClick(Height, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Height->selectedText(), Shown);
    Settings->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A grid's cell editor.
    TkrForm* Earners = Open(wtFeeEarners);
    ASSERT_NE(Earners, nullptr);
    ASSERT_TRUE(kr::test::ShowActive(*Earners));
    auto* Frame = dynamic_cast<TkrGrid*>(Earners->GetActiveGrid());
    ASSERT_NE(Frame, nullptr);
    TObjectGrid* G = Frame->Grid();
    G->setFocus(Qt::OtherFocusReason);
    for (int Col = 1; Col <= G->ColCountD() && !(G->EditorShowing() && G->EditControl() == edNormal); ++Col)
        G->MoveCurrentCell(Col, 1, true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(G->EditorShowing() && G->EditControl() == edNormal) << "no text cell to type in";
    TGridEdit* Editor = G->GridEdit();
    const QString Cell = Editor->text();
    Editor->end(false);
    QTest::keyClicks(Editor, QStringLiteral("Qz"));
    ASSERT_EQ(Editor->text(), Cell + QStringLiteral("Qz"));
    QTest::keyClick(Editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Editor->text(), Cell);
    Untouched();

    // Edit > Undo takes back the bill's edit, and says what it undid.
    QAction* Undo = Main.Actions()->FindByName("aUndo");
    ASSERT_NE(Undo, nullptr);
    Main.Actions()->UpdateActions();
    Undo->trigger();
    EXPECT_NE(Part()->Description(), QStringLiteral("Detailed assessment"));
    EXPECT_EQ(Karvell->LastUserEditIndex(), 1);
    EXPECT_TRUE(Main.StatusText().startsWith(QStringLiteral("Undone: "))) << Main.StatusText().toStdString();
}

namespace {

// A cell of a grid window edited as a user does: typed into, committed with
// Enter, then Ctrl+Z and Ctrl+Y pressed in the grid (whose next cell's
// editor has the focus), and typing in a cell taken back with Ctrl+Z.
struct GridUndoCase
{
    const char* Name;
    bool Budgeting;
    TkrWindowType Window;
    int ColType;
    const char* Typed;
    std::function<QString()> Stored; // the edited value as the model has it
};

} // namespace

class GridUndoKeys : public WindowKeys
{
protected:
    // The window's grid with the focus in the cell of ColType of the first
    // row, its editor open; null when there is none.
    TObjectGrid* CellOf(TkrWindowType Type, int ColType)
    {
        TkrForm* Form = Open(Type);
        if (!Form || !kr::test::ShowActive(*Form))
            return nullptr;
        auto* Frame = dynamic_cast<TkrGrid*>(Form->GetActiveGrid());
        if (!Frame)
            return nullptr;
        TObjectGrid* G = Frame->Grid();
        G->setFocus(Qt::OtherFocusReason);
        G->MoveCurrentCell(G->ColumnIndexD(ColType), 1, true);
        QCoreApplication::processEvents();
        return G->EditorShowing() ? G : nullptr;
    }
    static void Press(int Key)
    {
        QWidget* Focus = QApplication::focusWidget();
        ASSERT_NE(Focus, nullptr);
        QTest::keyClick(Focus, Qt::Key(Key), Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
};

TEST_F(GridUndoKeys, CtrlZAfterACommittedCellUndoesItAndCtrlYRedoesItWhileTypingIsTheCellsOwn)
{
    const auto Disb = [this] { return static_cast<TDisbursement*>(Part()->MiscDisbs()->GetItem(0)); };
    const auto Earner = [this] { return static_cast<TFeeEarner*>(Cur.Bill()->FeeEarners()->GetItem(0)); };
    const GridUndoCase Cases[] = {
        {"Miscellaneous Disbursements", false, wtMiscDisbs, cgcAmount, "987.65",
         [&] { return QString::number(Disb()->Amount().ToDouble(), 'f', 2); }},
        {"Disbursements (budgeting)", true, wtImportedDisbs, cgcAmount, "123.45",
         [&] { return QString::number(Disb()->Amount().ToDouble(), 'f', 2); }},
        {"Fee Earners", false, wtFeeEarners, cgcDesc, "Beatrice", [&] { return Earner()->Description(); }},
    };
    for (const GridUndoCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        App.SetBudgetEdition(C.Budgeting);
        TMainForm Main(C.Budgeting ? TEdition::Budgeting : TEdition::Drafting, &Hub);
        TAppFormUI Keys(Main);
        QAction* Redo = Main.Actions()->FindByName("aRedo");
        ASSERT_NE(Redo, nullptr);
        const QString Old = C.Stored();
        ASSERT_NE(Old, QString::fromLatin1(C.Typed));

        TObjectGrid* G = CellOf(C.Window, C.ColType);
        ASSERT_NE(G, nullptr) << "no editor in the cell";
        G->GridEdit()->selectAll();
        QTest::keyClicks(G->GridEdit(), QString::fromLatin1(C.Typed));
        QTest::keyClick(G->GridEdit(), Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_EQ(C.Stored(), QString::fromLatin1(C.Typed)) << "the edit was not committed";
        ASSERT_NE(G->CurrentColD(), G->ColumnIndexD(C.ColType)) << "Enter moves to the next cell";

        Press(Qt::Key_Z);
        EXPECT_EQ(C.Stored(), Old) << "Ctrl+Z left the committed edit";
        Main.Actions()->UpdateActions();
        EXPECT_TRUE(Redo->isEnabled()) << "Edit > Redo has nothing to redo";
        Press(Qt::Key_Y);
        EXPECT_EQ(C.Stored(), QString::fromLatin1(C.Typed)) << "Ctrl+Y did not redo it";

        // Typing in a cell: Ctrl+Z takes back the typing, not the bill's edit.
        const int Journal = Karvell->LastUserEditIndex();
        G = CellOf(C.Window, C.ColType);
        ASSERT_NE(G, nullptr);
        const QString Shown = G->GridEdit()->text();
        G->GridEdit()->end(false);
        QTest::keyClicks(G->GridEdit(), QStringLiteral("7"));
        ASSERT_EQ(G->GridEdit()->text(), Shown + QStringLiteral("7"));
        Press(Qt::Key_Z);
        EXPECT_EQ(G->GridEdit()->text(), Shown);
        EXPECT_EQ(C.Stored(), QString::fromLatin1(C.Typed));
        EXPECT_EQ(Karvell->LastUserEditIndex(), Journal) << "the bill's history was undone";
        for (TkrForm* Form : ShownForms())
            Form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    App.SetBudgetEdition(false);
}
