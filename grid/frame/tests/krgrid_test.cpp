// The grid frame over a real bill's fee earners, driven offscreen: its
// actions and toolbars, what it shows, and the settings it applies and
// stores.
#include "grid/frame/tests/framehost.h"

#include "app/hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/category.h"
#include "core/work/feeearner.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridimages.h"
#include "grid/settings/gridsettings.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QToolBar>

#include <gtest/gtest.h>

namespace {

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
        Host = std::make_unique<TFrameHost>(wtFeeEarners, QStringLiteral("FeeEarnerGrid"));
        Frame = Host->Frame;
    }
    void TearDown() override
    {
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
    TkrList* FeeEarners() const { return Cur.Bill()->FeeEarners(); }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TCommandHub H;
    std::unique_ptr<TFrameHost> Host;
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
        EXPECT_TRUE(A->shortcut().isEmpty());
        if (C.Image >= 0)
            EXPECT_FALSE(A->icon().isNull());
    }
    // Every image an action names exists and is drawn.
    for (QAction* A : Frame->GridActionList())
        if (TkrGrid::ActionImageIndex(A) >= 0) {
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
    for (const char* Untouched : {"aHelp", "aMainToolbarToggle", "aColumnSettingsRightClick", "aOpenOriginalWindow"})
        EXPECT_TRUE(Frame->ActionByName(QString::fromLatin1(Untouched))->isEnabled()) << Untouched;
}

TEST_F(FrameTest, TheFrameFindsTheFeeEarnersAndRegistersWithTheHub)
{
    EXPECT_TRUE(Frame->inherits("TkrGrid"));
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
    EXPECT_EQ(Frame->Grid()->CellsD(Frame->Grid()->ColumnIndexD(cgcDesc), 2), QStringLiteral("Bob Jones"));
    // The settings went into the window's options.
    EXPECT_EQ(Options()->GetGridOptions(QStringLiteral("FeeEarnerGrid")), Frame->GridSettings());
    // The buttons follow the list: rows exist, so editing is offered.
    EXPECT_TRUE(Frame->aEditItem->isEnabled());
    EXPECT_FALSE(Frame->aOpenOriginalWindow->isEnabled());
    Host.reset();
    EXPECT_TRUE(H.Dispatch().Grids().isEmpty());
}

TEST_F(FrameTest, FeeEarnersWithoutWorkAreBlueWhileTheSettingAsks)
{
    Open();
    TGridColItem* Desc = Frame->ColumnSettingsT(cgcDesc);
    auto* FE = static_cast<TGridRowItem*>(FeeEarners()->GetItem(0));
    TColor C = 0x123456;
    Frame->Grid()->OnGetTextColour(Frame->Grid(), Desc, FE, C);
    EXPECT_EQ(C, TColor(0xFF0000));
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
    Hint.clear();
    Frame->Grid()->OnGetColumnHint(Frame->Grid(), Props, Hint);
    EXPECT_TRUE(Hint.isEmpty());
    QString Value = QStringLiteral("7");
    Frame->Grid()->OnGetRowIndex(Frame->Grid(), 0, Value);
    EXPECT_TRUE(Value.isEmpty());
    Value = QStringLiteral("7");
    Frame->Grid()->OnGetRowIndex(Frame->Grid(), 2, Value);
    EXPECT_EQ(Value, QStringLiteral("7"));
}

TEST_F(FrameTest, TheUpdateBracketStartsAndEndsTheGridsOnce)
{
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
