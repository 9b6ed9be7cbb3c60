// The grid frame over a real bill's fee earners, driven offscreen: its
// actions and toolbars, what it shows, and the settings it applies and
// stores.
#include "grid/frame/tests/framehost.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/framework/ui.h"
#include "core/model/category.h"
#include "core/work/feeearner.h"
#include "grid/control/grideditors.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridimages.h"
#include "grid/frame/gridsettingsforms.h"
#include "grid/frame/virlist.h"
#include "grid/settings/gridsettings.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/windowwaits.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// The window is built in SetUp but not shown, so a test can look at the frame in its initial state
// and call Open() when it needs the list bound. The three names are chosen for the filter tests:
// "smith" occurs in the first and the third but not in the second.
class FrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterGridSettingsClasses();
        Previous = InstallCurrent(&Cur);
        H.Install();
        Cur.NewFile();
        TBill* Bill = Cur.Bill();
        static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
        for (const char* Name : {"Alice Smith", "Bob Jones", "Carol Smithers"}) {
            auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QString::fromLatin1(Name));
            FE->SetCategoryIndex(0);
        }
        Bill->FeeEarners()->SetCurrentItemIndex(0);
        // Building the window already creates the frame and registers it with the hub; the bill is
        // filled beforehand so that its fee earners are there when the window is shown.
        Host = std::make_unique<TFrameHost>(wtFeeEarners, QStringLiteral("FeeEarnerGrid"));
        Frame = Host->Frame;
    }
    void TearDown() override
    {
        // The frame leaves the hub's list of grids when the window is destroyed, so the hub must
        // still be installed at this point.
        Host.reset();
        H.Uninstall();
        InstallCurrent(Previous);
    }
    void Open()
    {
        Host->show();
        QCoreApplication::processEvents();
    }
    TWindowOptions* Options() const { return Host->FormSettings(); }
    // The bill's real list. While the filter row is showing, Frame->GridRows() is a separate view
    // of it, and tests compare the two.
    TkrList* FeeEarners() const { return Cur.Bill()->FeeEarners(); }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TCommandHub H;
    std::unique_ptr<TFrameHost> Host;
    // Borrowed from Host. A test that replaces Host has to read this again, as the old frame goes
    // with its window.
    TkrGrid* Frame = nullptr;
};

} // namespace

TEST_F(FrameTest, EveryActionHasItsCaptionHintImageAndCategory)
{
    struct Case
    {
        const char* Name;
        const char* Category;
        const char* Caption;
        const char* Hint;
        // Index into the shared grid pictures; -1 stands for an action without one, such as aHelp.
        int Image;
        bool Checkable, Checked, Visible;
    } Cases[] = {
        {"aMoveUp", "Main", "Move Up", "Move Item Up (ctrl + shift + Up) ", 27, false, false, true},
        {"aExpandContract", "State", "Expand/Contract", "Toggle Expanded rows mode (ctrl + shift + >or<)", 23, true,
         false, true},
        {"aHelp", "", "Help", "Seek Help (ctrl + shift + ?)", -1, false, false, true},
        {"aExportGrid", "Main", "Save grid contents as...",
         "Save the contents of the grid as CSV or XML for use in an external program", 12, false, false, false},
        {"aMainToolbarToggle", "", "Main Toolbar", "", 39, true, true, true},
        {"aShowFilter", "State", "aShowFilter", "Show Filtered List", 69, true, false, true},
        {"aContingencyPhase", "Properties", "Contingency Phase", "Mark the selected item as being a contingency phase",
         78, false, false, true},
    };
    // Fixes the total, so an action added to or dropped from the frame shows up here even if it is
    // not in the table.
    EXPECT_EQ(Frame->GridActionList().size(), 69u);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        QAction* A = Frame->ActionByName(QString::fromLatin1(C.Name));
        ASSERT_NE(A, nullptr);
        EXPECT_EQ(TkrGrid::ActionCategory(A), QString::fromLatin1(C.Category));
        EXPECT_EQ(A->text(), QString::fromLatin1(C.Caption));
        EXPECT_EQ(A->statusTip(), QString::fromLatin1(C.Hint));
        EXPECT_EQ(TkrGrid::ActionImageIndex(A), C.Image);
        EXPECT_EQ(A->isCheckable(), C.Checkable);
        EXPECT_EQ(A->isChecked(), C.Checked);
        EXPECT_EQ(A->isVisible(), C.Visible);
        // The hints mention key combinations, but none of these actions carries a QAction
        // shortcut.
        EXPECT_TRUE(A->shortcut().isEmpty());
        if (C.Image >= 0)
            EXPECT_FALSE(A->icon().isNull());
    }
    // Every image an action names exists and is drawn.
    for (QAction* A : Frame->GridActionList())
        if (TkrGrid::ActionImageIndex(A) >= 0) {
            // Checked with ASSERT because the next line uses the index on the picture array; an
            // index beyond the end must stop the test first.
            ASSERT_LT(TkrGrid::ActionImageIndex(A), kr::GridImageCount);
            EXPECT_FALSE(kr::GridImages()[TkrGrid::ActionImageIndex(A)].toImage().isNull());
        }
}

TEST_F(FrameTest, TheToolbarsHoldTheirButtonsInOrder)
{
    const auto Names = [](QToolBar* Bar) {
        QStringList N;
        for (QAction* A : Bar->actions())
            N << A->objectName();
        return N;
    };
    // Compared as one joined string, so a missing, additional or misplaced button fails alike.
    EXPECT_EQ(Names(Frame->MainToolbar()).join(','),
              QStringLiteral("aAddItem,aInsertitem,aEditItem,aMoveUp,aMoveDown,aDeleteItem,aCut,aCopy,aPaste,"
                             "aSelectAll,aMerge,aSplit,aCharMap,aNotes"));
    EXPECT_EQ(Names(Frame->StateToolbar()).join(','),
              QStringLiteral("aExpandContract,aShowBands,aMultiSelect,aGridSettings,aResetTempVisibleColumns,"
                             "aExportGrid,aShowFilter"));
    EXPECT_EQ(Frame->PropertiesToolbar()->actions().size(), 35);
    EXPECT_FALSE(Frame->MainToolbar()->isFloatable());
}

TEST_F(FrameTest, TheGroupSwitchesTouchOnlyTheirCategory)
{
    // Switches one group off while the others stay on, so in the loop an action may be disabled
    // only if its category is "Properties".
    Frame->EnablePropertyActions(false);
    for (QAction* A : Frame->GridActionList()) {
        // A hidden action counts as disabled whatever its own state.
        if (!A->isVisible())
            continue;
        SCOPED_TRACE(A->objectName().toStdString());
        EXPECT_EQ(A->isEnabled(), TkrGrid::ActionCategory(A) != QLatin1String("Properties"));
    }
    Frame->EnableMainActions(false);
    Frame->EnableStateActions(false);
    // With the three groups switched off in turn, these four must still be enabled, since they
    // belong to none of them.
    for (const char* Untouched : {"aHelp", "aMainToolbarToggle", "aColumnSettingsRightClick", "aOpenOriginalWindow"})
        EXPECT_TRUE(Frame->ActionByName(QString::fromLatin1(Untouched))->isEnabled()) << Untouched;
}

TEST_F(FrameTest, TheFrameFindsTheFeeEarnersAndRegistersWithTheHub)
{
    EXPECT_TRUE(Frame->inherits("TkrGrid"));
    // Registration happens at construction: the window has not been shown yet.
    EXPECT_TRUE(H.Dispatch().Grids().contains(Frame));
    Open();
    EXPECT_EQ(Frame->ListDataType(), dtFeeEarners);
    EXPECT_EQ(Frame->GridRows(), FeeEarners());
    EXPECT_EQ(Frame->WindowType(), wtFeeEarners);
    // The default columns of the list, the properties column among them.
    ASSERT_NE(Frame->GridSettings(), nullptr);
    EXPECT_NE(Frame->ColumnSettingsT(cgcDesc), nullptr);
    EXPECT_NE(Frame->ColumnSettingsT(cgcInitials), nullptr);
    EXPECT_NE(Frame->ColumnSettingsT(cgcProperties), nullptr);
    // Grid row 0 is the header, so row 2 is the second fee earner.
    EXPECT_EQ(Frame->Grid()->CellsD(Frame->Grid()->ColumnIndexD(cgcDesc), 2), QStringLiteral("Bob Jones"));
    // The settings went into the window's options.
    EXPECT_EQ(Options()->GetGridOptions(QStringLiteral("FeeEarnerGrid")), Frame->GridSettings());
    // The buttons follow the list: rows exist, so editing is offered.
    EXPECT_TRUE(Frame->aEditItem->isEnabled());
    // Enabled on the unshown frame, as the group switch test sees it, and disabled once the window
    // is open on its own list.
    EXPECT_FALSE(Frame->aOpenOriginalWindow->isEnabled());
    // Destroying the window must also take the frame out of the hub, which would otherwise keep a
    // dangling pointer.
    Host.reset();
    EXPECT_TRUE(H.Dispatch().Grids().isEmpty());
}

TEST_F(FrameTest, FeeEarnersWithoutWorkAreBlueWhileTheSettingAsks)
{
    Open();
    TGridColItem* Desc = Frame->ColumnSettingsT(cgcDesc);
    auto* FE = static_cast<TGridRowItem*>(FeeEarners()->GetItem(0));
    // A marker colour, so the test can tell a colour set by the handler from one it left alone.
    // None of the fixture's fee earners has work, so the first one qualifies for blue, which
    // TColor holds in its high byte.
    TColor C = 0x123456;
    Frame->Grid()->OnGetTextColour(Frame->Grid(), Desc, FE, C);
    EXPECT_EQ(C, TColor(0xFF0000));
    // The option is read at each request: switching it off takes effect without refreshing the
    // frame or opening the window again.
    App.Options().SetColourFE(false);
    C = 0x123456;
    Frame->Grid()->OnGetTextColour(Frame->Grid(), Desc, FE, C);
    EXPECT_EQ(C, TColor(0x123456));
}

TEST_F(FrameTest, HeadersHintsAndRowNumbers)
{
    Open();
    QString Hint;
    TGridColItem* Desc = Frame->ColumnSettingsT(cgcDesc);
    Frame->Grid()->OnGetColumnHint(Frame->Grid(), Desc, Hint);
    EXPECT_EQ(Hint, QStringLiteral("The description for this item"));
    EXPECT_EQ(Frame->ColumnHeader(Desc), Desc->Name());
    TGridColItem* Props = Frame->ColumnSettingsT(cgcProperties);
    // Emptied because the string still holds the description's hint; an empty result then shows
    // that the properties column has none.
    Hint.clear();
    Frame->Grid()->OnGetColumnHint(Frame->Grid(), Props, Hint);
    EXPECT_TRUE(Hint.isEmpty());
    // Filled beforehand to tell the two outcomes apart: the handler blanks the number of the
    // header, row 0, and leaves that of a data row as the grid proposed it.
    QString Value = QStringLiteral("7");
    Frame->Grid()->OnGetRowIndex(Frame->Grid(), 0, Value);
    EXPECT_TRUE(Value.isEmpty());
    Value = QStringLiteral("7");
    Frame->Grid()->OnGetRowIndex(Frame->Grid(), 2, Value);
    EXPECT_EQ(Value, QStringLiteral("7"));
}

TEST_F(FrameTest, TheUpdateBracketStartsAndEndsTheGridsOnce)
{
    // The bracket counts its calls: two begins make 2, the first end leaves 1 with the grid still
    // held, and the second reaches 0 and releases it. The surplus end that follows must be ignored
    // rather than take the count below 0.
    Frame->BeginUpdate();
    Frame->BeginUpdate();
    EXPECT_TRUE(Frame->IsUpdating());
    EXPECT_TRUE(Frame->Grid()->IsUpdating());
    Frame->EndUpdate();
    EXPECT_TRUE(Frame->Grid()->IsUpdating());
    Frame->EndUpdate();
    EXPECT_FALSE(Frame->Grid()->IsUpdating());
    Frame->EndUpdate();
    EXPECT_FALSE(Frame->IsUpdating());
}

namespace {

// Opens the filter row's editor on the column of that kind and types Text.
void TypeFilter(TObjectGrid* G, int ColType, const QString& Text)
{
    // Ctrl+PageDown moves from the cells into the filter row and opens its editor, and Ctrl+PageUp
    // below leaves it again and hands over the text. The filtering itself is posted, so callers
    // run sendPostedEvents() before they look at the rows.
    int Key = Qt::Key_PageDown;
    G->KeyDown(Key, Qt::ControlModifier);
    // A fatal assertion in a helper ends the helper alone; the calling test goes on to its own
    // checks.
    ASSERT_TRUE(G->StatusRowEditorActive());
    // Tab moves the editor one column to the right at a time, so the target has to be at or to the
    // right of the column where the editor opens.
    while (G->StatusRowEditorDCol() < G->ColumnIndexD(ColType))
        QTest::keyClick(G->GridEdit(), Qt::Key_Tab);
    G->GridEdit()->setText(Text);
    Key = Qt::Key_PageUp;
    G->KeyDown(Key, Qt::ControlModifier);
}

// Reads the rows in their shown order. A null list gives an empty result; the cast requires that
// the rows are fee earners, which holds for the real list as well as for its filtered view.
QStringList Descriptions(TGridList* Rows)
{
    QStringList Out;
    for (int i = 0; Rows && i < Rows->Count(); ++i)
        Out << static_cast<TFeeEarner*>(Rows->GetItem(i))->Description();
    return Out;
}

} // namespace

TEST_F(FrameTest, TypingInTheFilterRowKeepsTheMatchingRowsAndLeavesTheFileUnchanged)
{
    Open();
    FeeEarners()->SetCurrentItemIndex(2);
    // The current item was changed on the list itself, so the frame is told to take it over before
    // the filter row is opened.
    Frame->StoreCurrentRow();
    // Cleared after the preparations, so that a set flag further down can only come from
    // filtering.
    UI->SetDataChangedFlag(false);
    Frame->aShowFilter->trigger();
    ASSERT_TRUE(Frame->FilterRowShowing());
    EXPECT_TRUE(Frame->aShowFilter->isChecked());
    ASSERT_NE(Frame->VirtualList(), nullptr);
    EXPECT_EQ(Frame->GridRows(), Frame->VirtualList());

    TObjectGrid* G = Frame->Grid();
    TypeFilter(G, cgcDesc, QStringLiteral("smith"));
    QCoreApplication::sendPostedEvents();
    // The match ignores case and accepts part of a word: "smith" finds both "Smith" and
    // "Smithers".
    EXPECT_EQ(Descriptions(Frame->GridRows()), (QStringList{"Alice Smith", "Carol Smithers"}));
    EXPECT_EQ(G->OnGetFilterString(G, Frame->ColumnSettingsT(cgcDesc)), QStringLiteral("smith"));
    EXPECT_FALSE(UI->DataChangedFlag());
    EXPECT_EQ(FeeEarners()->Count(), 3);
    // Carol was current before filtering, at index 2 of three rows, and is still current at
    // another index of two; the frame follows the object and not the row number.
    EXPECT_EQ(static_cast<TFeeEarner*>(Frame->CurrentRowObject())->Description(), QStringLiteral("Carol Smithers"));

    // Case-sensitive: only the lower-case word passes.
    TypeFilter(G, cgcDesc, QStringLiteral("Smithers(cs)"));
    // The ending "(cs)" is a switch and not text to look for: no description contains it, yet
    // Carol Smithers passes.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Descriptions(Frame->GridRows()), (QStringList{"Carol Smithers"}));

    // Hiding the row binds the real list, the same object current.
    Frame->aShowFilter->trigger();
    EXPECT_FALSE(Frame->FilterRowShowing());
    // The view exists just while the filter row is shown, so a pointer to it must not be kept
    // beyond this.
    EXPECT_EQ(Frame->VirtualList(), nullptr);
    EXPECT_EQ(Frame->GridRows(), FeeEarners());
    EXPECT_EQ(static_cast<TFeeEarner*>(Frame->CurrentRowObject())->Description(), QStringLiteral("Carol Smithers"));
    EXPECT_FALSE(UI->DataChangedFlag());
}

// A change of the bill's funding view refreshes the frame; the editor that
// was open, the filter row's or a cell's, is open again afterwards.
TEST_F(FrameTest, TheFundingRefreshOpensTheOpenEditorAgain)
{
    Open();
    TObjectGrid* G = Frame->Grid();
    // The last argument opens the cell's editor. Row 2 is Bob Jones, whose name must be in the
    // editor again after the refresh.
    G->MoveCurrentCell(G->ColumnIndexD(cgcDesc), 2, true);
    ASSERT_TRUE(G->EditorShowing());
    Frame->CLSIPRefresh();
    EXPECT_TRUE(G->EditorShowing());
    EXPECT_EQ(G->GridEdit()->text(), QStringLiteral("Bob Jones"));

    Frame->aShowFilter->trigger();
    int Key = Qt::Key_PageDown;
    G->KeyDown(Key, Qt::ControlModifier);
    ASSERT_TRUE(G->StatusRowEditorActive());
    // The steps of TypeFilter without the final Ctrl+PageUp, because here the editor has to stay
    // open with text that has not been handed over yet.
    while (G->StatusRowEditorDCol() < G->ColumnIndexD(cgcDesc))
        QTest::keyClick(G->GridEdit(), Qt::Key_Tab);
    G->GridEdit()->setText(QStringLiteral("smith"));
    const int Column = G->StatusRowEditorDCol();
    Frame->CLSIPRefresh();
    // The filter row's editor comes back through a posted event, so the events are delivered
    // before it is looked for. Column and typed text must both have survived.
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(G->StatusRowEditorActive());
    EXPECT_EQ(G->StatusRowEditorDCol(), Column);
    EXPECT_TRUE(G->GridEdit()->isVisible());
    EXPECT_EQ(G->GridEdit()->text(), QStringLiteral("smith"));
}

TEST_F(FrameTest, ClearingAFilterRestoresTheRowsAndStepsSkipRowsThatFail)
{
    Open();
    Frame->aShowFilter->trigger();
    TObjectGrid* G = Frame->Grid();
    // A leading "<>" turns the filter round: of the three rows the one that matches Bob Jones is
    // left out.
    TypeFilter(G, cgcDesc, QStringLiteral("<>Bob Jones"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Descriptions(Frame->GridRows()), (QStringList{"Alice Smith", "Carol Smithers"}));
    // Blanks alone count as no filter: the entry is removed from the settings instead of being
    // kept as a search for spaces, and all three rows return.
    TypeFilter(G, cgcDesc, QStringLiteral("  "));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Frame->GridSettings()->Filters().size(), 0u);
    EXPECT_EQ(Descriptions(Frame->GridRows()).size(), 3);
    // Without filters the steps do nothing.
    TGridRowItem* Was = Frame->CurrentRowObject();
    // With no filter left there is no next matching row to look for, so the current row stays,
    // even though a plain step down would be possible.
    Frame->MoveToFilteredRow(1);
    EXPECT_EQ(Frame->CurrentRowObject(), Was);
}

TEST_F(FrameTest, DeletingThroughTheFilteredViewDeletesFromTheListOnce)
{
    Open();
    Frame->aShowFilter->trigger();
    TkrVirList* View = Frame->VirtualList();
    ASSERT_NE(View, nullptr);
    TGridItem* Bob = FeeEarners()->GetItem(1);
    EXPECT_TRUE(View->InOriginalList(Bob));
    // Deleting through the view passes the deletion on to the bill's list. Both counts go from 3
    // to 2, so the row is taken out once in each; Bob must not be used afterwards.
    View->Delete(Bob, true);
    EXPECT_EQ(FeeEarners()->Count(), 2);
    EXPECT_EQ(View->Count(), 2);
    // An object the real list let go of is no row of the view any more.
    // An object the real list frees is no row of the view from then on,
    // also before the view is told (inside the hub's bracket).
    TGridItem* Alice = FeeEarners()->GetItem(0);
    // Inside the bracket the notifications wait, which creates the moment under test: the real
    // list has already lost Alice while the view has not been told.
    H.BeginUpdate();
    FeeEarners()->Delete(Alice, true);
    // Alice now points to a freed object, so the view may use it as an address to compare but must
    // not look inside.
    EXPECT_FALSE(View->InOriginalList(Alice));
    int Row = 0;
    // The handler takes the row in Row and writes its answer back there. Row 0 was Alice's, and -1
    // tells the grid that there is no object to draw.
    Frame->Grid()->OnGetRowObject(Frame->Grid(), Row);
    EXPECT_EQ(Row, -1);
    // Closing the bracket delivers the waiting change, and the view drops the row for good.
    H.EndUpdate();
    EXPECT_EQ(Descriptions(View), (QStringList{"Carol Smithers"}));
    Frame->aShowFilter->trigger();
    EXPECT_EQ(Descriptions(Frame->GridRows()), (QStringList{"Carol Smithers"}));
}

TEST_F(FrameTest, TheVisibleStateIsStoredOnCloseAndAppliedOnTheNextShow)
{
    Open();
    Frame->aShowBandsExecute();
    Frame->aMainToolbarToggle->trigger();
    EXPECT_TRUE(Frame->MainToolbar()->isHidden());
    EXPECT_FALSE(Frame->aMainToolbarToggle->isChecked());
    Frame->Grid()->ColumnSettingsT(cgcDesc)->SetWidth(222);
    // Read after the toggle, so the later comparisons are with the changed state whichever way the
    // bands were set before.
    const bool Bands = Frame->Grid()->ShowBands();
    Host->close();
    // Settings are kept in two steps: the window's options under its title, and in them the grid's
    // settings under the grid's name. The second window below finds them by the same two names.
    auto* Stored = dynamic_cast<TGridSettings*>(
        App.Options().GetFormOptions(QStringLiteral("Test Window"))->GetGridOptions(QStringLiteral("FeeEarnerGrid")));
    ASSERT_NE(Stored, nullptr);
    EXPECT_EQ(Stored->ShowBands(), Bands);
    // Starts as true, so the test fails as well if no main toolbar was stored at all.
    bool MainVisible = true;
    for (const auto& T : Stored->Toolbars())
        if (T->ToolbarType() == gtMain)
            MainVisible = T->visible();
    EXPECT_FALSE(MainVisible);

    // A new window of the same name takes them, twice over.
    Host = std::make_unique<TFrameHost>(wtFeeEarners, QStringLiteral("FeeEarnerGrid"));
    Frame = Host->Frame;
    Open();
    // The new frame works on the stored object itself and not on a copy.
    EXPECT_EQ(Frame->GridSettings(), Stored);
    EXPECT_EQ(Frame->Grid()->ShowBands(), Bands);
    EXPECT_EQ(Frame->ColumnSettingsT(cgcDesc)->Width(), 222);
    // Applying the same settings a second time must change nothing: a toolbar that was merely
    // toggled would reappear here.
    Frame->ApplySettings();
    EXPECT_TRUE(Frame->MainToolbar()->isHidden());
    EXPECT_FALSE(Frame->aMainToolbarToggle->isChecked());
}

TEST_F(FrameTest, ColumnWidthsFollowTheScreenDensityOnce)
{
    Open();
    const int Density = Host->logicalDpiX();
    ASSERT_GT(Density, 0);
    // Closing stores the settings, which the test then alters as if they came from another screen.
    // The window object still exists, so Frame can be used to look up the column's name.
    Host->close();
    TWindowOptions* Stored = App.Options().GetFormOptions(QStringLiteral("Test Window"));
    auto* Settings = dynamic_cast<TGridSettings*>(Stored->GetGridOptions(QStringLiteral("FeeEarnerGrid")));
    Settings->GetColumns(Frame->ColumnSettingsT(cgcDesc)->Name())->SetWidth(100);
    // Laid out at half the density: twice as wide now, and only once.
    Stored->SetDPI(Density / 2);
    Host = std::make_unique<TFrameHost>(wtFeeEarners, QStringLiteral("FeeEarnerGrid"));
    Frame = Host->Frame;
    Open();
    // Worked in whole numbers in the same order as the scaling: at a density of 96 the stored one
    // is 48, giving 100 * 96 / 48 = 200. Dividing by Density / 2 again, instead of simply
    // doubling, keeps the expectation right for an odd density.
    EXPECT_EQ(Frame->ColumnSettingsT(cgcDesc)->Width(), 100 * Density / (Density / 2));
    // The new density is stored together with the scaled widths; if it stayed at half, each
    // opening would double them again.
    EXPECT_EQ(Stored->DPI(), Density);
    Host->close();
    Host->show();
    EXPECT_EQ(Frame->ColumnSettingsT(cgcDesc)->Width(), 100 * Density / (Density / 2));

    // A stored density of 0: nothing is rescaled and the current one is
    // stored.
    Host->close();
    // Zero would be a divisor in the scaling, so it is taken as unknown: the width keeps its
    // value.
    Stored->SetDPI(0);
    Host->show();
    EXPECT_EQ(Frame->ColumnSettingsT(cgcDesc)->Width(), 100 * Density / (Density / 2));
    EXPECT_EQ(Stored->DPI(), Density);
}

namespace {

using kr::test::WhenShown;

QListWidgetItem* ColumnEntry(TGridSettingsForm& Form, TGridColItem* Col)
{
    // Entries are matched by the column pointer kept in their user data, so the search does not
    // depend on captions. The result is null if the column has no entry.
    for (int i = 0; i < Form.ColumnsBox->count(); ++i)
        if (Form.ColumnsBox->item(i)->data(Qt::UserRole).value<void*>() == Col)
            return Form.ColumnsBox->item(i);
    return nullptr;
}

} // namespace

TEST_F(FrameTest, TheGridSettingsWindowAppliesOnOkAndLeavesTheGridOnCancel)
{
    Open();
    TGridColItem* Initials = Frame->ColumnSettingsT(cgcInitials);
    // The callback is set up before the action is triggered, since the settings window is modal
    // and the trigger returns only once it has been closed. The checks after the trigger therefore
    // see the finished result.
    WhenShown<TGridSettingsForm>([&](TGridSettingsForm& Form) {
        EXPECT_EQ(Form.windowTitle(), QStringLiteral("Grid Settings"));
        EXPECT_TRUE(Form.MainToolbarBox->isChecked());
        QListWidgetItem* Entry = ColumnEntry(Form, Initials);
        ASSERT_NE(Entry, nullptr);
        EXPECT_EQ(Entry->checkState(), Qt::Checked);
        Entry->setCheckState(Qt::Unchecked);
        Form.CancelBtn()->click();
    });
    Frame->aGridSettings->trigger();
    // The form edits its own state and passes it to the column on OK, so the unchecked entry is
    // lost on Cancel.
    EXPECT_FALSE(Initials->StoredHidden());
    EXPECT_EQ(Frame->GridSettingsForm(), nullptr);

    WhenShown<TGridSettingsForm>([&](TGridSettingsForm& Form) {
        ColumnEntry(Form, Initials)->setCheckState(Qt::Unchecked);
        Form.MainToolbarBox->setChecked(false);
        Form.OKBtn()->click();
    });
    Frame->aGridSettings->trigger();
    EXPECT_TRUE(Initials->StoredHidden());
    EXPECT_TRUE(Frame->MainToolbar()->isHidden());
    // The toolbar was hidden through the form and not through its menu action, so the action's
    // check mark has to be brought into line as well.
    EXPECT_FALSE(Frame->aMainToolbarToggle->isChecked());
}

TEST_F(FrameTest, TheStatusRowOpensTheFiltersSectionAndFilterEditsKeepTheFileUnchanged)
{
    Open();
    Frame->aShowFilter->trigger();
    // Showing the filter row is preparation; the flag is cleared afterwards so that it reflects
    // the filter edits alone.
    UI->SetDataChangedFlag(false);
    WhenShown<TGridSettingsForm>([&](TGridSettingsForm& Form) {
        // The section is chosen when the window first becomes active.
        EXPECT_TRUE(kr::test::WaitUntil([&] { return Form.PageControl()->currentWidget() == Form.FiltersPage; }));
        EXPECT_EQ(Form.SectionBox()->currentItem()->text(), QStringLiteral("Filters"));
        Form.AddFilterButton->click();
        ASSERT_EQ(Form.FilterBox->count(), 1);
        Form.FilterColumnBox->setCurrentIndex(Form.FilterColumnBox->findText(Frame->ColumnSettingsT(cgcDesc)->Name()));
        Form.FilterEdit->setText(QStringLiteral("Jones"));
        // Called directly after the fields are filled, to carry them over into the selected filter
        // and its entry in the list.
        Form.FilterChange();
        EXPECT_EQ(Form.FilterBox->item(0)->text(),
                  Frame->ColumnSettingsT(cgcDesc)->Name() + QStringLiteral(" [ Jones ]"));
        // A second filter joined by OR.
        Form.AddFilterButton->click();
        Form.FilterColumnBox->setCurrentIndex(Form.FilterColumnBox->findText(Frame->ColumnSettingsT(cgcDesc)->Name()));
        Form.FilterEdit->setText(QStringLiteral("Alice"));
        // Index 1 of the join box is OR. Without it a row would have to contain both "Jones" and
        // "Alice", and no fee earner does.
        Form.FilterJoinBox->setCurrentIndex(1);
        Form.FilterChange();
        EXPECT_TRUE(Form.FilterBox->item(1)->text().startsWith(QStringLiteral("OR ")));
        Form.OKBtn()->click();
    });
    // A click on the status row opens the same settings window as the action, but on its filters
    // section.
    Frame->Grid()->OnStatusRowClick(Frame->Grid(), 0);
    EXPECT_FALSE(UI->DataChangedFlag());
    EXPECT_EQ(Descriptions(Frame->GridRows()), (QStringList{"Alice Smith", "Bob Jones"}));
}

TEST_F(FrameTest, DefaultValuesResetTheGridAfterItsQuestion)
{
    Open();
    Frame->aShowBandsExecute();
    TGridSettings* Old = Frame->GridSettings();
    // Declined: nothing changes.
    Prompts.Script({TPromptAnswer::No});
    Frame->ResetGrid();
    EXPECT_EQ(Frame->GridSettings(), Old);
    Prompts.Script({TPromptAnswer::Yes});
    WhenShown<TGridSettingsForm>([&](TGridSettingsForm& Form) {
        // Asks the same question from within the settings window, with Yes scripted. The reset
        // takes place at once and the form moves to the new settings, so the Cancel that follows
        // does not undo it.
        Form.Button1->click();
        EXPECT_EQ(Form.GridSettings(), Frame->GridSettings());
        Form.CancelBtn()->click();
    });
    Frame->aGridSettings->trigger();
    EXPECT_NE(Frame->GridSettings(), nullptr);
    EXPECT_EQ(Options()->GetGridOptions(QStringLiteral("FeeEarnerGrid")), Frame->GridSettings());
    // The new settings replace the old ones under the grid's name; a second entry beside them
    // would make this 2.
    EXPECT_EQ(Options()->GridCount(), 1);
    EXPECT_FALSE(Frame->Grid()->ShowBands());
    EXPECT_NE(Frame->ColumnSettingsT(cgcInitials), nullptr);
    EXPECT_EQ(Frame->GridRows(), FeeEarners());
}

TEST_F(FrameTest, TheColumnSettingsWindowEditsOneColumn)
{
    Open();
    TGridColItem* Desc = Frame->ColumnSettingsT(cgcDesc);
    // Read before anything is changed: it is both the value Cancel must preserve and, as the
    // column was never resized, the default width expected further down.
    const int Width = Desc->Width();
    WhenShown<TColumnSettingsForm>([&](TColumnSettingsForm& Form) {
        EXPECT_EQ(Form.windowTitle(), QStringLiteral("Column Settings"));
        EXPECT_EQ(Form.NameLabel->text(), Desc->Name());
        EXPECT_EQ(Form.WidthBox->value(), Width);
        Form.WidthBox->setValue(Width + 50);
        Form.CancelBtn()->click();
    });
    Frame->OpenColumnSettings(Desc);
    EXPECT_EQ(Desc->Width(), Width);
    WhenShown<TColumnSettingsForm>([&](TColumnSettingsForm& Form) {
        Form.WidthBox->setValue(Width + 50);
        Form.AlignRightBtn->setChecked(true);
        Form.OKBtn()->click();
    });
    Frame->OpenColumnSettings(Desc);
    EXPECT_EQ(Desc->Width(), Width + 50);
    EXPECT_EQ(Desc->Alignment(), taRightJustify);
    // Default values give the kind's own width back, and OK keeps it.
    WhenShown<TColumnSettingsForm>([&](TColumnSettingsForm& Form) {
        Form.DefaultValuesBtn->click();
        EXPECT_EQ(Form.WidthBox->value(), Width);
        Form.OKBtn()->click();
    });
    // The default button fills in the form's fields; the column itself changes with OK, like every
    // other edit in this window.
    Frame->OpenColumnSettings(Desc);
    EXPECT_EQ(Desc->Width(), Width);
}

// The window as the user sees it, kept as a picture in the test output (on
// the virtual X server as well as offscreen).
using FrameWindow = FrameTest;

TEST_F(FrameWindow, KeepsAScreenshotOfTheFeeEarners)
{
    Open();
    Frame->aShowFilter->trigger();
    Frame->aShowBandsExecute();
    // The picture is taken after the window is really exposed, as an unexposed one may not have
    // been laid out or painted.
    ASSERT_TRUE(kr::test::ShowExposed(*Host)) << "the window is on the screen before its picture is taken";
    const QPixmap Shot = Host->grab();
    ASSERT_FALSE(Shot.isNull());
    EXPECT_EQ(Shot.size(), Host->size());
    // Without the environment variable the picture goes below the current directory.
    const QString Folder = qEnvironmentVariable("KARVELL_BINARY_DIR", QStringLiteral(".")) +
                           QStringLiteral("/test-output/grid_frame");
    QDir().mkpath(Folder);
    // The platform name is part of the file name, so a run offscreen and one on an X server do not
    // overwrite each other's picture.
    const QString File = Folder + QStringLiteral("/fee-earners-") + QGuiApplication::platformName() +
                         QStringLiteral(".png");
    ASSERT_TRUE(Shot.save(File));
    std::cout << "Screenshot: " << File.toStdString() << std::endl;
    // Something was drawn: the picture is not one flat colour.
    const QImage Image = Shot.toImage();
    bool Varied = false;
    // Compares every seventh pixel in both directions with the top left one, and Varied ends both
    // loops at the first difference.
    for (int y = 0; y < Image.height() && !Varied; y += 7)
        for (int x = 0; x < Image.width() && !Varied; x += 7)
            Varied = Image.pixel(x, y) != Image.pixel(0, 0);
    EXPECT_TRUE(Varied);
}

TEST_F(FrameTest, AWidthTooLargeToRescaleIsReportedAndTheWindowStillOpens)
{
    Open();
    Host->close();
    TWindowOptions* Stored = App.Options().GetFormOptions(QStringLiteral("Test Window"));
    auto* Settings = dynamic_cast<TGridSettings*>(Stored->GetGridOptions(QStringLiteral("FeeEarnerGrid")));
    // Half the density below means a factor of two, and 4,000,000,000 does not fit a 32-bit int,
    // whose largest value is 2,147,483,647.
    Settings->Columns().front()->SetWidth(2000000000);
    Stored->SetDPI(Host->logicalDpiX() / 2);
    Host->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Host->isVisible());
    ASSERT_FALSE(Prompts.Messages.isEmpty());
    // The failure reaches the user as a message, collected here by the scripted prompts, and does
    // not keep the window from showing or the frame from binding its list.
    EXPECT_TRUE(Prompts.Messages.back().contains(QStringLiteral("overflow")));
    EXPECT_EQ(Frame->GridRows(), FeeEarners());
}

TEST_F(FrameTest, TheActiveFrameIsTheHubsCurrentGridAndItsOpenCellIsStoredOnClose)
{
    Open();
    ASSERT_TRUE(kr::test::ShowActive(*Host));
    // Activation is reported by the window system through events, so the test waits for the hub to
    // follow instead of checking at once.
    EXPECT_TRUE(kr::test::WaitUntil([&] { return H.CurrentGrid() == Frame; })) << "the activation makes it current";
    EXPECT_EQ(H.CurrentGrid(), Frame);
    EXPECT_EQ(Host->ActiveFrame(), Frame);
    // A typed description still in its editor reaches the fee earner when
    // the window closes.
    TObjectGrid* G = Frame->Grid();
    G->MoveCurrentCell(G->ColumnIndexD(cgcDesc), 1, true);
    ASSERT_TRUE(G->EditorShowing());
    // The text is put into the editor without Enter or a change of cell, so closing the window is
    // the only thing that can store it.
    G->GridEdit()->setText(QStringLiteral("Alice Smith-Jones"));
    Host->close();
    EXPECT_EQ(static_cast<TFeeEarner*>(FeeEarners()->GetItem(0))->Description(), QStringLiteral("Alice Smith-Jones"));
}

TEST_F(FrameTest, LargeToolbarPicturesFromAHundredAndTwentyPixelsPerInch)
{
    Frame->SetToolbarSize(96);
    EXPECT_EQ(Frame->MainToolbar()->iconSize(), QSize(16, 16));
    // Compares addresses: the grid refers to the shared picture set and holds no copy of its own.
    EXPECT_EQ(Frame->Grid()->Images(), &kr::GridImages());
    Frame->SetToolbarSize(120);
    EXPECT_EQ(Frame->StateToolbar()->iconSize(), QSize(32, 32));
    EXPECT_EQ(Frame->Grid()->Images(), &kr::GridImages32());
    EXPECT_EQ(kr::GridImages32().front().size(), QSize(32, 32));
    // Both sets are addressed with the same index, so they need the same number of pictures.
    EXPECT_EQ(kr::GridImagesDisabled().size(), kr::GridImages().size());
    // Every picture differs from its neighbour, so no two indexes look alike.
    for (int i = 1; i < kr::GridImageCount; ++i)
        EXPECT_NE(kr::GridImages()[i].toImage(), kr::GridImages()[i - 1].toImage()) << i;
}

TEST_F(FrameTest, TheWindowsOfThePeopleAndStepsFindTheirLists)
{
    // Asks the hub directly for the list behind a window type and grid name, the lookup a frame
    // depends on to find its rows.
    EXPECT_EQ(H.GetListDataType(wtFeeEarners, QStringLiteral("FeeEarnerGrid"), false), dtFeeEarners);
    EXPECT_EQ(H.GetListDataType(wtCounsel, QStringLiteral("CounselGrid"), false), dtCounsel);
    EXPECT_EQ(H.GetListDataType(wtProcSteps, QStringLiteral("ProcGrid"), false), dtProcSteps);
}

TEST_F(FrameTest, FilteredStepsAndTheModalReloadFollowTheFilters)
{
    Open();
    // Filters without the filter row: the steps skip the rows that fail.
    Frame->Grid()->OnSetFilterString(Frame->Grid(), Frame->ColumnSettingsT(cgcDesc), QStringLiteral("smith"));
    QCoreApplication::sendPostedEvents();
    FeeEarners()->SetCurrentItemIndex(0);
    Frame->StoreCurrentRow();
    // From Alice at index 0 the step passes over Bob, who fails "smith", and lands on Carol at
    // index 2. A further step finds no match and stays there, and the step back passes over Bob
    // again.
    Frame->MoveToFilteredRow(1);
    EXPECT_EQ(Frame->CurrentRowObject(), FeeEarners()->GetItem(2));
    Frame->MoveToFilteredRow(1);
    EXPECT_EQ(Frame->CurrentRowObject(), FeeEarners()->GetItem(2));
    Frame->MoveToFilteredRow(-1);
    EXPECT_EQ(Frame->CurrentRowObject(), FeeEarners()->GetItem(0));

    // With the row shown, a row that stops matching leaves at the reload.
    Frame->aShowFilter->trigger();
    EXPECT_EQ(Frame->GridRows()->Count(), 2);
    // The new name no longer contains "smith", but the view is not rebuilt by the change itself;
    // the reload filters afresh and leaves Alice alone.
    static_cast<TFeeEarner*>(FeeEarners()->GetItem(2))->SetDescription(QStringLiteral("Carol Brown"));
    Frame->ReloadModalGrid();
    EXPECT_EQ(Descriptions(Frame->GridRows()), (QStringList{"Alice Smith"}));
}

TEST_F(FrameTest, WithoutItsOwnLookTheGridFollowsTheProgramWideSettings)
{
    Open();
    // The first half depends on the grid not having its own look, otherwise the program-wide
    // colours would have no effect.
    ASSERT_FALSE(Frame->GridSettings()->FontAndColoursEnabled());
    App.Options().SetGridBand(0x00112233);
    App.Options().SetGridBackground(0x00445566);
    TkrFont Font;
    Font.Name = QStringLiteral("Courier");
    Font.Size = 11;
    App.Options().SetGridFont(Font);
    // The options are changed without notice to the frame, so the settings are applied again to
    // pick them up.
    Frame->ApplySettings();
    EXPECT_EQ(Frame->BandColour(), TColor(0x00112233));
    EXPECT_EQ(Frame->BackgroundColour(), TColor(0x00445566));
    EXPECT_EQ(Frame->GridFont().pointSize(), 11);
    // Its own look, once switched on and stored, wins.
    Frame->GridSettings()->SetFontAndColoursEnabled(true);
    Frame->GridSettings()->SetBandColour(0x00010203);
    Frame->ApplySettings();
    EXPECT_TRUE(Frame->UseLocalFontAndColours());
    EXPECT_EQ(Frame->BandColour(), TColor(0x00010203));
    // Saving writes the frame's present look back into the settings, so it must write the grid's
    // own band colour and not the program-wide 0x00112233.
    Frame->SaveSettings();
    EXPECT_EQ(Frame->GridSettings()->BandColour(), TColor(0x00010203));
}
