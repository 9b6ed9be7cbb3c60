// The list windows opened once each through the hub, the procedural steps
// window's assessment instruments, and the work-assignment check.
#include "grid/gridwindows/gridwindows.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/windowoptions.h"
#include "core/model/casedetails.h"
#include "core/framework/moneyhelpers.h"
#include "core/model/category.h"
#include "core/model/enhancement.h"
#include "core/model/party.h"
#include "core/work/disbursement.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/work/counsel.h"
#include "core/work/feeearner.h"
#include "grid/control/grideditors.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridsettingsforms.h"
#include "grid/frame/krgrid.h"
#include "grid/settings/gridsettings.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableWidget>

#include <gtest/gtest.h>

namespace {

// Gives each test a fresh bill holding one category, one fee earner in that category and one part,
// with a hub installed whose openers put the windows they create into Windows. The bill and its
// part are current before the openers are registered, so a window opened by a test finds its lists
// at once. Tests reach a window through its slot in Windows, which is null until the window is
// opened.
class GridWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The case file and grid settings classes are registered before the first file is made and
        // before any frame is opened.
        RegisterCaseFileClasses();
        RegisterGridSettingsClasses();
        // InstallCurrent hands back the current it displaced, which TearDown puts back so that
        // nothing is left pointing at this fixture's Cur.
        Previous = InstallCurrent(&Cur);
        H.Install();
        Cur.NewFile();
        TBill* Bill = Cur.Bill();
        static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
        auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Alice Smith"));
        FE->SetCategoryIndex(0);
        // The bill has a single category, so 7 is out of range here. The assignment check test
        // relies on that to see an empty schedule category cell.
        FE->SetSchCategoryIndex(7);
        Part = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
        // The current part is held in two places, as the list's current index and as Cur's part,
        // and both are set to the same part.
        Bill->Parts()->SetCurrentItemIndex(0);
        Cur.SetPart(Part);
        // The openers write to this fixture's Windows by reference, so it has to live as long as
        // the hub can open a window.
        RegisterGridWindows(H, Windows);
    }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so windows a test never opened need no check. A
        // window a test has already destroyed must have emptied its slot, or it would be deleted
        // twice. The windows go before the hub is uninstalled and the current put back, so their
        // destructors still run with both in place.
        delete Windows.FeeEarnerForm;
        delete Windows.CounselForm;
        delete Windows.ProcForm;
        delete Windows.PartsForm;
        delete Windows.BillsForm;
        delete Windows.CategoryForm;
        delete Windows.PeriodicForm;
        delete Windows.SuccessFeesForm;
        delete Windows.SuccessFeeDisbsForm;
        delete Windows.AssessmentInstrumentsForm;
        delete Windows.PartyWorkForm;
        // The small windows test finishes with the budget edition switched on, so it is switched
        // off again here.
        App.SetBudgetEdition(false);
        H.Uninstall();
        InstallCurrent(Previous);
    }

    // Members are destroyed in reverse order: the hub goes before Cur, and Cur before the
    // application object that was there first.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TCommandHub H;
    TGridWindows Windows;
    TPart* Part = nullptr;
};

} // namespace

// The frame's ListDataType tells which list a window ended up with, so a grid name tied to the
// wrong list would show here.
TEST_F(GridWindows, PartsAndBillsWindowsOpenOverTheirLists)
{
    H.ShowParts();
    ASSERT_NE(Windows.PartsForm, nullptr);
    EXPECT_EQ(Windows.PartsForm->Frame()->ListDataType(), dtParts);
    EXPECT_LE(Windows.PartsForm->minimumSizeHint().width(), 1600) << "its toolbar and buttons fit a screen";
    H.ShowBills();
    ASSERT_NE(Windows.BillsForm, nullptr);
    EXPECT_EQ(Windows.BillsForm->Frame()->ListDataType(), dtBills);
}

TEST_F(GridWindows, EachListWindowOpensOnceWithItsFramesSettings)
{
    H.ShowFeeEarners();
    ASSERT_NE(Windows.FeeEarnerForm, nullptr);
    TFeeEarnerForm* First = Windows.FeeEarnerForm;
    // A second request must find the open window through its slot instead of making another, which
    // is why the pointer is compared with First.
    H.ShowFeeEarners();
    EXPECT_EQ(Windows.FeeEarnerForm, First);
    EXPECT_EQ(First->CommonName(), QStringLiteral("Fee Earners Window"));
    EXPECT_EQ(First->Frame()->ListDataType(), dtFeeEarners);
    EXPECT_EQ(First->Frame()->GridRows(), Cur.Bill()->FeeEarners());
    ASSERT_NE(First->FormSettings(), nullptr);
    First->close();
    // No event loop runs in the test, so the deferred deletion that follows close() has to be
    // delivered by hand. Only then is the slot null and are the settings checked below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows.FeeEarnerForm, nullptr);
    // The grid's settings were kept under the frame's name.
    TWindowOptions* Stored = App.Options().GetFormOptions(QStringLiteral("Fee Earners Window"));
    ASSERT_NE(Stored, nullptr);
    EXPECT_NE(Stored->GetGridOptions(QStringLiteral("FeeEarnerGrid")), nullptr);

    H.ShowCounsel();
    ASSERT_NE(Windows.CounselForm, nullptr);
    EXPECT_EQ(Windows.CounselForm->Frame()->ListDataType(), dtCounsel);
    H.ShowProcSteps();
    ASSERT_NE(Windows.ProcForm, nullptr);
    EXPECT_EQ(Windows.ProcForm->CommonName(), QStringLiteral("Procedural Steps Window"));
    EXPECT_EQ(Windows.ProcForm->Frame()->ListDataType(), dtProcSteps);
}

// The steps window opened while the file has no part shows the steps of
// the first part the user adds in the parts window, without reopening.
TEST_F(GridWindows, TheStepsWindowOpenedBeforeAnyPartShowsTheFirstPartAdded)
{
    TkrDataList* Parts = Cur.Bill()->Parts();
    // Removes the fixture's only part. Part would dangle after this, so it is cleared, and the hub
    // is told so that the current part becomes null as well.
    Parts->Delete(0, true);
    Part = nullptr;
    H.CurrentBillPartsChanged();
    ASSERT_EQ(Cur.Part(), nullptr);
    H.ShowProcSteps();
    TProcForm* Steps = Windows.ProcForm;
    ASSERT_NE(Steps, nullptr);
    // Without a current part the frame has no list at all, which is a null GridRows and not an
    // empty list.
    EXPECT_EQ(Steps->Frame()->GridRows(), nullptr);

    H.ShowParts();
    ASSERT_NE(Windows.PartsForm, nullptr);
    Windows.PartsForm->Frame()->aAddItem->trigger();
    // Delivers what adding the part has posted before the new current part and the steps window
    // are checked.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(Parts->Count(), 1);
    auto* Added = static_cast<TPart*>(Parts->GetItem(0));
    ASSERT_EQ(Cur.Part(), Added);
    EXPECT_EQ(Steps->Frame()->GridRows(), Added->ProceduralSteps());
    // A step added to the part shows there as a row.
    Steps->Frame()->aAddItem->trigger();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Added->ProceduralSteps()->Count(), 1);
    // One step gives a count of 1, so RowCountR leaves the heading row out.
    EXPECT_EQ(Steps->Frame()->Grid()->RowCountR(), 1);
}

TEST_F(GridWindows, TheStepsWindowAddsOneInstrumentPerSelectedStep)
{
    for (const char* Name : {"Hearing", "Trial"}) {
        auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        Step->SetDescription(QString::fromLatin1(Name));
    }
    H.ShowProcSteps();
    TProcForm* Form = Windows.ProcForm;
    ASSERT_NE(Form, nullptr);
    TkrGrid* Frame = Form->Frame();
    // Multiple selection is switched on before rows are added to the selection, since the test
    // needs both steps selected together.
    Frame->aMultiSelect->trigger();
    // Rows 1 and 2 are the hearing and the trial, as data rows start at 1 below the heading.
    Frame->Grid()->AddToSelection(1);
    Frame->Grid()->AddToSelection(2);
    // The count is taken first, so the check holds whatever instruments a new bill starts with:
    // two selected steps must raise it by exactly two.
    const int Before = Cur.Bill()->CaseDetails()->Instruments()->Count();
    // Triggering the action instead of calling the click method also proves that the two are
    // connected.
    Form->AddasAssessmentInstrument1()->trigger();
    EXPECT_EQ(Cur.Bill()->CaseDetails()->Instruments()->Count(), Before + 2);
}

TEST_F(GridWindows, TheAssignmentCheckShowsEveryAssignmentAndReassignsWork)
{
    TWACheckForm Form;
    // The form is never shown in this test, so its show event does not run and the tables are
    // filled by a direct call.
    Form.Fill();
    QTableWidget* WA = Form.WorkAssignmentGrid();
    // A cell with no item reads as an empty string, so an expected empty text covers both a
    // missing item and an item without text.
    const auto Cell = [](QTableWidget* T, int R, int C) { return T->item(R, C) ? T->item(R, C)->text() : QString(); };
    EXPECT_EQ(Cell(WA, 0, 0), QStringLiteral("WA Idx"));
    EXPECT_EQ(Cell(WA, 0, 6), QStringLiteral("Sch Category"));
    const int Rows = Cur.Bill()->WorkAssignments()->Count();
    // Row 0 of the table holds the headings, hence one row more than there are assignments, and
    // never fewer than two. No assignments give 2 rows, one gives 2 and three give 4.
    EXPECT_EQ(WA->rowCount(), std::max(2, Rows + 1));
    // The row checks apply only if the bill has an assignment for its fee earner, so the test does
    // not depend on when assignments are made.
    if (Rows > 0) {
        EXPECT_EQ(Cell(WA, 1, 4), QStringLiteral("Alice Smith"));
        EXPECT_EQ(Cell(WA, 1, 5), QStringLiteral("Partner"));
        // A schedule category out of range shows nothing.
        EXPECT_EQ(Cell(WA, 1, 6), QString());
    }
    // No counsel: the header and an empty row.
    EXPECT_EQ(Form.CounselAssignmentGrid()->rowCount(), 2);
    EXPECT_EQ(Cell(Form.CounselAssignmentGrid(), 1, 0), QString());
    // The "All Parts" entry and the fixture's one part make two.
    EXPECT_EQ(Form.PartBox()->count(), 2);
    EXPECT_EQ(Form.PartBox()->currentText(), QStringLiteral("All Parts"));
    // An empty index: the conversion error, nothing moved.
    Form.ToBox()->setText(QStringLiteral("1"));
    EXPECT_FALSE(Form.Button1Click());
    EXPECT_EQ(Prompts.Messages.size(), 1);
}

namespace {

// The cases of one list run in order on the same cell, so Kept for refused text is the value the
// last accepted case left, or the starting value.
struct TypingCase
{
    const char* Typed;
    const char* Kept; // the value the row then shows
    QString Told;     // empty: no message
};

// Types each case's text into the cell of that kind in the grid's first row
// as a user does: moves there, selects the cell's text, types over it and
// presses Enter; then checks the message, the row's value and the cell.
void TypeIntoCells(TObjectGrid* G, int ColType, TGridRowItem* Row, TScriptedPrompt& Prompts,
                   std::initializer_list<TypingCase> Cases)
{
    // A failed ASSERT here leaves only this helper, not the test that called it, so the test goes
    // on to its next step.
    const int DCol = G->ColumnIndexD(ColType);
    ASSERT_GT(DCol, 0);
    for (const TypingCase& C : Cases) {
        SCOPED_TRACE(C.Typed);
        // Messages from earlier cases are dropped so that the comparison below sees only what this
        // case caused.
        Prompts.Messages.clear();
        G->MoveCurrentCell(DCol, 1, true);
        // The editor may appear only after events have run, so the test waits up to five seconds
        // for it before sending keys.
        ASSERT_TRUE(QTest::qWaitFor([G] { return G->EditorShowing(); }, 5000));
        G->GridEdit()->selectAll();
        QTest::keyClick(G->GridEdit(), Qt::Key_Backspace);
        QTest::keyClicks(G->GridEdit(), QString::fromUtf8(C.Typed));
        QTest::keyClick(G->GridEdit(), Qt::Key_Return);
        // A message can come after the Enter key has been handled, so it is waited for where one
        // is expected. Where none is expected the list is compared at once.
        if (!C.Told.isEmpty())
            EXPECT_TRUE(QTest::qWaitFor([&Prompts] { return !Prompts.Messages.isEmpty(); }, 5000));
        EXPECT_EQ(Prompts.Messages, C.Told.isEmpty() ? QStringList() : QStringList{C.Told});
        // The row and the cell are checked separately, because a refused text could leave the row
        // untouched and still stay visible in the grid.
        EXPECT_EQ(Row->DataString(ColType, false, false), QString::fromUtf8(C.Kept));
        EXPECT_EQ(G->CellsD(DCol, 1), QString::fromUtf8(C.Kept));
    }
}

} // namespace

TEST_F(GridWindows, TypedNumbersAreReadOrRefusedWithAMessageKeepingTheOldValue)
{
    const QString NotANumber = QStringLiteral("Sorry, only numbers are permitted.");
    Cur.Bill()->SetShowCLSIP(btAll);
    auto* Counsel = static_cast<TCounsel*>(Cur.Bill()->Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(QStringLiteral("Jane Counsel"));
    Counsel->SetCLS(false);
    // A percentage is held as a Currency, 25 per cent being 25 pounds. The three refused texts
    // below must all leave this value in place.
    Counsel->SetSuccessFeePercentage(Currency::FromPounds(25));
    H.ShowCounsel();
    ASSERT_NE(Windows.CounselForm, nullptr);
    // The window is shown and its events processed first, because the cell editor needs a visible
    // window to take keys.
    Windows.CounselForm->show();
    QCoreApplication::processEvents();
    // A trailing percent sign is accepted and dropped, so "12.5%" is stored as 12.5. Text that is
    // no number and numbers outside the limits are told apart by their messages.
    TypeIntoCells(Windows.CounselForm->Frame()->Grid(), cgcSuccessFeePercentage, Counsel, Prompts,
                  {
                      {"xyz", "25", NotANumber},
                      {"-50", "25", TypedNumberRangeMessage(kr::PercentageRule)},
                      {"99999999999", "25", TypedNumberRangeMessage(kr::PercentageRule)},
                      {"12.5%", "12.5", QString()},
                  });

    // The fee earners' enhancement cell takes typing.
    H.ShowFeeEarners();
    ASSERT_NE(Windows.FeeEarnerForm, nullptr);
    Windows.FeeEarnerForm->show();
    QCoreApplication::processEvents();
    auto* FE = static_cast<TFeeEarner*>(Cur.Bill()->FeeEarners()->GetItem(0));
    // The enhancement's upper limit is 200, so the 125 read from "12,5" is accepted, while 250 is
    // refused and leaves 125 in the cell.
    TypeIntoCells(Windows.FeeEarnerForm->Frame()->Grid(), cgcEnhancement, FE, Prompts,
                  {
                      {"30", "30", QString()},
                      {"lots", "30", NotANumber},
                      {"12,5", "125", QString()}, // the comma groups thousands
                      {"250", "125", TypedNumberRangeMessage(TEnhancementItem().TypedAmountRule())},
                  });
}

TEST_F(GridWindows, TheBillsSmallGridWindowsOpenOnceWithTheirCaptionsAndNames)
{
    struct Case
    {
        TkrWindowType Type;
        // A function and not a pointer, because the slot is still null when the table is built and
        // has to be read after the window is opened.
        QWidget* (*Form)(const TGridWindows&);
        const char* Caption;
        const char* Name;
        TkrDataType List;
        bool Budgeting;
    };
    // Categories come twice: the budget edition changes the caption to "Grades and Rates" but not
    // the name the settings are stored under, so both editions share them.
    const Case Cases[] = {
        {wtCategories, [](const TGridWindows& W) -> QWidget* { return W.CategoryForm; }, "Categories",
         "Categories Window", dtCategories, false},
        {wtPeriodicEnhancement, [](const TGridWindows& W) -> QWidget* { return W.PeriodicForm; },
         "Periodic Enhancement", "Periodic Enhancement Window", dtPeriodicEnh, false},
        {wtSuccessFees, [](const TGridWindows& W) -> QWidget* { return W.SuccessFeesForm; },
         "Additional Liabilities", "Additional Liabilities Window", dtSuccessFees, false},
        {wtSuccessFeeDisbs, [](const TGridWindows& W) -> QWidget* { return W.SuccessFeeDisbsForm; },
         "Additional Liability Disbursements", "Additional Liability Disbursements Window", dtSuccessFeeDisbs, false},
        {wtAssessmentInstruments, [](const TGridWindows& W) -> QWidget* { return W.AssessmentInstrumentsForm; },
         "Assessment Instruments", "Assessment Instruments Window", dtAssessmentInstruments, false},
        {wtPartyWork, [](const TGridWindows& W) -> QWidget* { return W.PartyWorkForm; }, "Party Work",
         "Party Work Window", dtPartyWork, false},
        {wtCategories, [](const TGridWindows& W) -> QWidget* { return W.CategoryForm; }, "Grades and Rates",
         "Categories Window", dtCategories, true},
    };
    for (const Case& C : Cases) {
        // Set before the window is opened, as the expected caption depends on the edition.
        App.SetBudgetEdition(C.Budgeting);
        ASSERT_TRUE(H.OpenWindow(C.Type)) << C.Caption;
        auto* First = static_cast<TGridListForm*>(C.Form(Windows));
        ASSERT_NE(First, nullptr) << C.Caption;
        ASSERT_TRUE(H.OpenWindow(C.Type));
        EXPECT_EQ(C.Form(Windows), First) << C.Caption;
        EXPECT_EQ(First->windowTitle(), QLatin1String(C.Caption));
        EXPECT_EQ(First->CommonName(), QLatin1String(C.Name));
        EXPECT_EQ(First->Frame()->ListDataType(), C.List) << C.Caption;
        // Destroying the window empties its slot, so the last case opens a new categories window
        // with the other caption instead of finding the first one.
        delete First;
    }
}

TEST_F(GridWindows, ThePartyWorkWindowsKeys)
{
    // Twelve parties, so that the digit 0 has a tenth row to go to and there are rows beyond the
    // digits' reach.
    for (int i = 0; i < 12; ++i)
        static_cast<TParty*>(Cur.Bill()->Parties()->Add(nullptr, -1))
            ->SetDescription(QStringLiteral("Party ") + QString::number(i + 1));
    QList<TkrWindowType> Opened;
    // These openers only record the type asked for, so the keys can be checked without any of the
    // party windows being opened. They refer to the local list and are of use only while this test
    // body runs.
    for (TkrWindowType Type : {wtPartyRateStandardEOs, wtPartyRateStandardLIs, wtPartyRateStandardLOs,
                               wtPartyRateStandardRLOs, wtPartyRateStandardTCs, wtPartyRate})
        H.RegisterOpener(Type, [&Opened, Type] { Opened << Type; });
    H.ShowPartyWork();
    TPartyWorkForm* Form = Windows.PartyWorkForm;
    ASSERT_NE(Form, nullptr);
    ASSERT_GE(Form->Frame()->Grid()->RowCountR(), 10);

    struct Case
    {
        // Letters are passed as their capitals, which are also their virtual key codes.
        int Key;
        int Shift;
        bool Handled;
        int Row; // -1: unchanged
        QList<TkrWindowType> Opens;
    };
    // Digit 3 goes to row 3 and 0 to row 10. Right Ctrl alone does not stop L from opening its
    // window, while the general Ctrl state leaves T unhandled. With the bill set to btIP, plain R
    // counts as handled yet opens nothing.
    const Case Cases[] = {
        {kr::vk0, 0, true, 10, {}},
        {kr::vk0 + 3, 0, true, 3, {}},
        {'E', 0, true, -1, {wtPartyRateStandardEOs}},
        {'L', kr::ssRightCtrl, true, -1, {wtPartyRateStandardLOs}},
        {'T', kr::ssCtrl, false, -1, {}},
        {'R', kr::ssRightCtrl | kr::ssRightShift, true, -1, {wtPartyRate}},
        {'R', 0, true, -1, {}},
    };
    Cur.Bill()->SetShowCLSIP(btIP);
    // The window was opened before the bill's setting changed, so its funding flags are refreshed
    // by hand before the keys are tried.
    Form->SetFundingFlags();
    for (const Case& C : Cases) {
        Opened.clear();
        const int Before = Form->Frame()->Grid()->CurrentRowD();
        // FormShortCut takes the key by reference and may change it, so it gets a copy and the
        // case table stays constant.
        int Key = C.Key;
        EXPECT_EQ(Form->FormShortCut(Key, C.Shift), C.Handled) << C.Key;
        EXPECT_EQ(Form->Frame()->Grid()->CurrentRowD(), C.Row < 0 ? Before : C.Row) << C.Key;
        EXPECT_EQ(std::vector<TkrWindowType>(Opened.begin(), Opened.end()),
                  std::vector<TkrWindowType>(C.Opens.begin(), C.Opens.end()))
            << C.Key;
    }
    // A double-click shows the party's details.
    Opened.clear();
    // Calls the grid's handler directly for the first data row, as a double-click there would.
    Form->Frame()->Grid()->OnDoubleClickCells(Form->Frame()->Grid(), 1, 1);
    EXPECT_EQ(Opened, QList<TkrWindowType>{wtPartyRate});
}

TEST_F(GridWindows, TheModalSuccessFeeDisbursementsWaitForTheModelessOne)
{
    H.ShowSuccessFeeDisbs();
    ASSERT_NE(Windows.SuccessFeeDisbsForm, nullptr);
    // While the modeless window is open the modal request is refused with false, and no modal
    // window is left behind.
    EXPECT_FALSE(H.ShowSuccessFeeDisbsModal({}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
