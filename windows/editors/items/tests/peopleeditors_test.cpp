// The fee earner, category and counsel edit windows on real bills: what
// each shows for several items, what OK writes (only what changed), the
// category a choice in the list adds at once, the typed amounts, both
// editions' layouts and the one journal entry per edit.
#include "windows/editors/items/editpeople.h"
#include "windows/editors/items/itemeditors.h"
#include "windows/editors/items/ratesforms.h"
#include "windows/editors/items/recordedit.h"

#include "hub/tests/hubcasetest.h"
#include "core/casefile/undohub.h"
#include "core/framework/shortcuts.h"
#include "core/model/category.h"
#include "core/model/rateclass.h"
#include "core/work/counsel.h"
#include "core/work/feeearner.h"
#include "reference/presets/presets.h"
#include "tests/support/transfertesting.h"
#include "tests/support/windowpicture.h"
#include "tests/support/windowwaits.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>

namespace {

// Drives the three edit windows on the bill held by the shared case test base and checks what
// reaches the model. A typical test adds items straight to the bill, opens a window on them with
// Open, works its controls and clicks OK or Cancel, then reads the items again by index. Tests
// about undo compare whole-bill snapshots from Body with the number of entries in kr::UserEdits.
// The edition and the shown features are shared state that the windows follow, so tests set them
// before they open a window.
class PeopleEditors : public THubCaseTest
{
protected:
    void SetUp() override
    {
        THubCaseTest::SetUp();
        // App gets a pointer to the fixture's own Presets, the same object the preset category
        // test reads, so the window's list and that test agree on what the first preset is.
        App.SetPresets(&Presets);
        kr::RegisterItemEditors(H);
    }
    void TearDown() override
    {
        // Several tests end with the budget edition still on. Switching it off here, while the
        // base is still set up, covers them even when a failed ASSERT ended the test early.
        App.SetBudgetEdition(false);
        THubCaseTest::TearDown();
    }
    // Comparing two of these snapshots catches a change in any written part of the bill, not only
    // in the field a test edited. Take one before the window opens if the test needs a starting
    // point.
    QByteArray Body() { return kr::test::WriteBody(*Cur.Bill()); }
    // Items added one after another are later read back at index 0, 1 and so on, so the order of
    // the calls matters to the tests. The item goes into the bill directly, without passing
    // through a window.
    TFeeEarner* AddFeeEarner(const QString& Name)
    {
        auto* F = static_cast<TFeeEarner*>(Cur.Bill()->FeeEarners()->Add(nullptr, -1));
        F->SetDescription(Name);
        return F;
    }
    TCategory* AddCategory(const QString& Name)
    {
        auto* C = static_cast<TCategory*>(Cur.Bill()->Categories()->Add(nullptr, -1));
        C->SetDescription(Name);
        return C;
    }
    TCounsel* AddCounsel(const QString& Name)
    {
        auto* C = static_cast<TCounsel*>(Cur.Bill()->Counsel()->Add(nullptr, -1));
        C->SetDescription(Name);
        return C;
    }
    template <class T>
    std::unique_ptr<T> Open(const QList<TkrObj*>& Objects, TkrDataType DataType)
    {
        // The data type is given before the objects, and both before the window is shown. show()
        // returns at once, so the test can work the controls itself; the caller owns the window,
        // which goes when the pointer leaves its scope.
        auto W = std::make_unique<T>();
        W->SetListDataType(DataType);
        W->SetObList(Objects);
        W->show();
        return W;
    }
    // These three look the item up in the bill on each call, so a check after OK, undo or redo
    // reads what the bill holds then and not a pointer taken earlier.
    TFeeEarner* FeeEarnerAt(int I) { return static_cast<TFeeEarner*>(Cur.Bill()->FeeEarners()->GetItem(I)); }
    TCategory* CategoryAt(int I) { return static_cast<TCategory*>(Cur.Bill()->Categories()->GetItem(I)); }
    TCounsel* CounselAt(int I) { return static_cast<TCounsel*>(Cur.Bill()->Counsel()->GetItem(I)); }
    // A choice in a category list, as the user makes it.
    static void Choose(TEditFeeEarnerWindow& W, QComboBox* Box, const QString& Text)
    {
        const int Index = Box->findText(Text);
        // findText gives -1 for a text that is not in the list. The ASSERT leaves only this
        // helper, not the calling test, which goes on to its own checks.
        ASSERT_GE(Index, 0) << Text.toStdString();
        Box->setCurrentIndex(Index);
        // Qt sends no activated signal for an index set from code, so the window's handler is
        // called by hand. The first argument tells it which of the two category lists was used.
        W.CategoryBoxDropUp(Box == W.SchCategoryBox(), Index);
    }

    TkrPresets Presets;
};

} // namespace

TEST_F(PeopleEditors, EachWindowOpensFromTheEditWindowTableWithItsCaption)
{
    // One item of each kind is enough, as the captions under test all end in "(1 item)".
    AddFeeEarner(QStringLiteral("Ann Able"));
    AddCategory(QStringLiteral("Partner"));
    AddCounsel(QStringLiteral("Ms Jones"));
    TBill* Bill = Cur.Bill();
    struct Case
    {
        TkrDataType DataType;
        TkrObj* Item;
        bool Budgeting;
        QString Caption;
    };
    // The two dtCategories rows use the same item and differ only in the edition, which turns
    // "Edit Categories" into "Edit Grades and Rates".
    const Case Cases[] = {
        {dtFeeEarners, static_cast<TkrObj*>(Bill->FeeEarners()->GetItem(0)), false,
         QStringLiteral("Edit Fee Earners (1 item)")},
        {dtCategories, static_cast<TkrObj*>(Bill->Categories()->GetItem(0)), false,
         QStringLiteral("Edit Categories (1 item)")},
        {dtCategories, static_cast<TkrObj*>(Bill->Categories()->GetItem(0)), true,
         QStringLiteral("Edit Grades and Rates (1 item)")},
        {dtCounsel, static_cast<TkrObj*>(Bill->Counsel()->GetItem(0)), false, QStringLiteral("Edit Counsel (1 item)")},
    };
    for (const Case& C : Cases) {
        App.SetBudgetEdition(C.Budgeting);
        // The window is made from the hub's table by data type and not by its class as in Open, so
        // a wrong table entry shows up here as a null window or a wrong caption.
        std::unique_ptr<TkrEditWindow> W = kr::CreateEditWindow(TCommandHub::GetEditWindow(C.DataType), nullptr);
        ASSERT_NE(W, nullptr) << C.Caption.toStdString();
        W->SetListDataType(C.DataType);
        W->SetObList({C.Item});
        W->show();
        EXPECT_EQ(W->windowTitle(), C.Caption);
        W->reject();
    }
}

TEST_F(PeopleEditors, MixedFeeEarnersKeepTheirOwnValuesUntilAControlChanges)
{
    TFeeEarner* A = AddFeeEarner(QStringLiteral("Ann Able"));
    TFeeEarner* B = AddFeeEarner(QStringLiteral("Bob Baker"));
    // Only the first of the two is excluded, which gives the check box a mixed state to show; the
    // differing names do the same for the description.
    A->SetExcluded(true);
    {
        auto W = Open<TEditFeeEarnerWindow>({A, B}, dtFeeEarners);
        EXPECT_TRUE(W->DescBox()->text().isEmpty());
        EXPECT_EQ(W->ExcludedBox()->checkState(), Qt::PartiallyChecked);
        // OK with nothing touched. The empty description and the half-checked box stand for
        // "values differ" and must not be written to the items as values.
        W->OKBtn()->click();
    }
    EXPECT_EQ(FeeEarnerAt(0)->Description(), QStringLiteral("Ann Able"));
    EXPECT_EQ(FeeEarnerAt(1)->Description(), QStringLiteral("Bob Baker"));
    EXPECT_TRUE(FeeEarnerAt(0)->Excluded());
    EXPECT_FALSE(FeeEarnerAt(1)->Excluded());
    {
        auto W = Open<TEditFeeEarnerWindow>({FeeEarnerAt(0), FeeEarnerAt(1)}, dtFeeEarners);
        // One click takes the box from mixed to checked. That counts as a change, so OK now writes
        // it to both items, including the one that was already excluded.
        W->ExcludedBox()->click();
        EXPECT_EQ(W->ExcludedBox()->checkState(), Qt::Checked);
        W->DescBox()->setText(QStringLiteral("Trainee"));
        W->OKBtn()->click();
    }
    for (int I = 0; I < 2; ++I) {
        EXPECT_TRUE(FeeEarnerAt(I)->Excluded());
        // Only the start of the text is compared, so the test still holds if something follows the
        // name when two fee earners are given the same one.
        EXPECT_TRUE(FeeEarnerAt(I)->Description().startsWith(QStringLiteral("Trainee")));
    }
}

TEST_F(PeopleEditors, AnAsteriskInTheInitialsIsRefusedAndLeavesACaret)
{
    TFeeEarner* A = AddFeeEarner(QStringLiteral("Ann Able"));
    auto W = Open<TEditFeeEarnerWindow>({A}, dtFeeEarners);
    W->InitialsBox()->setText(QStringLiteral("A*A"));
    W->OKBtn()->click();
    // Comparing the whole list also proves that the message came once and that no other message
    // was shown.
    EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral("Sorry, the asterisk character is not allowed here.")});
    // The initials are still stored after the message, with the asterisk replaced: "A*A" becomes
    // "A^A", not an empty text or the old value.
    EXPECT_EQ(FeeEarnerAt(0)->Initials(), QStringLiteral("A^A"));
}

TEST_F(PeopleEditors, APresetCategoryIsAddedAtOnceAsAnEditOfItsOwnAndStaysAfterCancel)
{
    AddFeeEarner(QStringLiteral("Ann Able"));
    // Without at least one preset the next line would have no first item to read, so the test
    // stops here.
    ASSERT_FALSE(Presets.Categories().IsEmpty());
    const QString Preset = Presets.Categories().Items(0)->Description();
    // Cleared after the fee earner is added and before the window opens, so that the count of 1
    // further down can come only from the choice in the list.
    kr::UserEdits().Clear();
    const QByteArray Before = Body();
    {
        auto W = Open<TEditFeeEarnerWindow>({FeeEarnerAt(0)}, dtFeeEarners);
        // The two fixed entries come first in the list, ahead of the names that can be chosen.
        EXPECT_EQ(W->CategoryBox()->itemText(0), QStringLiteral("Unassigned"));
        EXPECT_EQ(W->CategoryBox()->itemText(1), QStringLiteral("New"));
        Choose(*W, W->CategoryBox(), Preset);
        EXPECT_GE(Cur.Bill()->CategoryIndex(Preset), 0);
        EXPECT_EQ(kr::ShownListText(W->CategoryBox()), Preset);
        W->CancelBtn()->click();
    }
    // Kept by Cancel, as one entry that undo takes back whole.
    EXPECT_GE(Cur.Bill()->CategoryIndex(Preset), 0);
    // Cancel drops the choice for the fee earner, who is unassigned again, while the category
    // itself stays in the bill.
    EXPECT_EQ(FeeEarnerAt(0)->CategoryName(), QStringLiteral("Unassigned"));
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    const QByteArray Added = Body();
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Body(), Before);
    ASSERT_TRUE(UndoUI->RedoNext());
    EXPECT_EQ(Body(), Added);
}

TEST_F(PeopleEditors, NewAsksForTheNameAndAnUnansweredQuestionRecordsNothing)
{
    AddFeeEarner(QStringLiteral("Ann Able"));
    kr::UserEdits().Clear();
    QStringList Asked;
    QString Answer;
    // Stands in for the question box. It notes each question and replies with Answer; an empty
    // Answer returns false, as if the user had closed the box without a name. Both variables are
    // captured by reference, so the test can change the reply between two choices.
    H.SetInputQuery([&](const QString& Caption, const QString& Prompt, QString& Value) {
        Asked << Caption + QStringLiteral(": ") + Prompt;
        Value = Answer;
        return !Answer.isEmpty();
    });
    for (const bool Budgeting : {false, true}) {
        App.SetBudgetEdition(Budgeting);
        Answer.clear();
        auto W = Open<TEditFeeEarnerWindow>({FeeEarnerAt(0)}, dtFeeEarners);
        EXPECT_EQ(W->CategoryLabel()->text(), Budgeting ? QStringLiteral("Grade") : QStringLiteral("Category"));
        Choose(*W, W->CategoryBox(), QStringLiteral("New"));
        // The journal is not cleared between the editions. Drafting starts at 0 and ends at 2, so
        // budgeting starts at 2; an unanswered question must leave the number where it was.
        EXPECT_EQ(kr::UserEdits().Count(), Budgeting ? 2 : 0);
        Answer = Budgeting ? QStringLiteral("Grade B") : QStringLiteral("Costs Clerk");
        Choose(*W, W->CategoryBox(), QStringLiteral("New"));
        // Read before OK is clicked: the new category is already on the fee earner in the bill,
        // not just in the window.
        EXPECT_EQ(FeeEarnerAt(0)->CategoryName(), Answer);
        EXPECT_EQ(W->CategoryBox()->currentText(), Answer);
        // The change and then the window's own OK: two entries.
        W->OKBtn()->click();
        EXPECT_EQ(kr::UserEdits().Count(), Budgeting ? 4 : 2);
    }
    // Four questions, two for each edition, because the unanswered one is asked as well. The
    // wording changes from category to grade with the edition.
    EXPECT_EQ(Asked, (QStringList{QStringLiteral("New Category: Enter a name for the new category"),
                                  QStringLiteral("New Category: Enter a name for the new category"),
                                  QStringLiteral("New Grade: Enter a name for the new grade"),
                                  QStringLiteral("New Grade: Enter a name for the new grade")}));
}

TEST_F(PeopleEditors, CategoryWindowFollowsTheEditionAndLeavesTheCOPLettersSettingOutsideThatMode)
{
    TCategory* K = AddCategory(QStringLiteral("Partner"));
    // A value that differs from the "When not zero" chosen for the other boxes below, so that a
    // wrong write to this rate class can be seen.
    K->SetRateDisplayStr(rcRLO, QStringLiteral("Never"));
    {
        auto W = Open<TEditCategoryWindow>({K}, dtCategories);
        EXPECT_TRUE(W->RateDisplayBox(TEditCategoryWindow::dbRLO)->isVisible());
    }
    // Inter partes features only: no Court of Protection work.
    Cur.Bill()->SetShowCLSIP(btIP);
    // Declared outside the block because the drafting window is gone by the time the budgeting
    // window's height is compared with it.
    int DraftingHeight = 0;
    {
        auto W = Open<TEditCategoryWindow>({K}, dtCategories);
        DraftingHeight = W->height();
        EXPECT_TRUE(W->Desc2Box()->isVisible());
        EXPECT_TRUE(W->DisplayBox()->isVisible());
        EXPECT_FALSE(W->BudgetRatesBox()->isVisible());
        EXPECT_FALSE(W->RateDisplayBox(TEditCategoryWindow::dbRLO)->isVisible());
        EXPECT_EQ(W->DisplayBox()->count(), 3);
        EXPECT_EQ(W->RateDisplayBox(TEditCategoryWindow::dbLO)->count(), 5);
        // Fills the display boxes except the hidden one. OK should then write these and leave the
        // rate class behind the hidden box alone.
        for (int I = 0; I < TEditCategoryWindow::dbCount; ++I)
            if (I != TEditCategoryWindow::dbRLO)
                W->RateDisplayBox(static_cast<TEditCategoryWindow::TDisplayBox>(I))->setCurrentText(
                    QStringLiteral("When not zero"));
        W->OKBtn()->click();
    }
    TCategory* Edited = static_cast<TCategory*>(Cur.Bill()->Categories()->GetItem(0));
    EXPECT_EQ(Edited->RateDisplayStr(rcLO), QStringLiteral("When not zero"));
    // Still the value set at the start, so the hidden box wrote nothing over it.
    EXPECT_EQ(Edited->RateDisplayStr(rcRLO), QStringLiteral("Never"));
    // All features are shown again, so what is hidden from here on is due to the budget edition
    // and not to the narrower feature set.
    Cur.Bill()->SetShowCLSIP(btAll);

    App.SetBudgetEdition(true);
    auto W = Open<TEditCategoryWindow>({Edited}, dtCategories);
    EXPECT_TRUE(W->DescBox()->isVisible());
    EXPECT_TRUE(W->BudgetRatesBox()->isVisible());
    EXPECT_TRUE(W->ExcludedBox()->isVisible());
    EXPECT_TRUE(W->DrawAttentionBox()->isVisible());
    for (QWidget* Hidden : QList<QWidget*>{W->Desc2Box(), W->Desc3Box(), W->DisplayBox(), W->LTMIDBox(), W->CLSBox(),
                                           W->RateDisplayBox(TEditCategoryWindow::dbPreparation)})
        EXPECT_FALSE(Hidden->isVisible()) << Hidden->objectName().toStdString();
    // Size and minimum size are both checked, as the budgeting layout has a fixed small window
    // that must not be able to shrink below its rows.
    EXPECT_EQ(W->size(), QSize(280, 170));
    EXPECT_EQ(W->minimumSize(), QSize(280, 170));
    EXPECT_LT(W->height(), DraftingHeight);
}

TEST_F(PeopleEditors, ATypedAmountThatIsNoAmountWritesNothing)
{
    AddCategory(QStringLiteral("Partner"));
    AddCounsel(QStringLiteral("Ms Jones"));
    struct Case
    {
        const char* Name;
        bool Budgeting;
        // Each function casts the window to the class it expects, so it may only be given the
        // window that belongs to its row.
        std::function<void(TkrEditWindow&)> Type;
    };
    const Case Cases[] = {
        {"category rate", true,
         [](TkrEditWindow& W) { static_cast<TEditCategoryWindow&>(W).BudgetRatesBox()->setText("12a"); }},
        {"counsel rate", true,
         [](TkrEditWindow& W) { static_cast<TEditCounselWindow&>(W).BudgetRatesBox()->setText("abc"); }},
        {"success fee percentage", false,
         [](TkrEditWindow& W) { static_cast<TEditCounselWindow&>(W).SuccessFeePercentageBox()->setText("ten"); }},
        {"success fee VAT", false,
         [](TkrEditWindow& W) { static_cast<TEditCounselWindow&>(W).SFVatRateBox()->setEditText("none"); }},
    };
    for (const Case& C : Cases) {
        App.SetBudgetEdition(C.Budgeting);
        Prompts.Messages.clear();
        const QByteArray Before = Body();
        // The start of the name picks the window class, so it is more than a label for failures: a
        // category row renamed to start otherwise would get a counsel window and the cast in its
        // function would be wrong.
        const bool Category = QByteArray(C.Name).startsWith("category");
        std::unique_ptr<TkrEditWindow> W;
        if (Category)
            W = Open<TEditCategoryWindow>({CategoryAt(0)}, dtCategories);
        else
            W = Open<TEditCounselWindow>({CounselAt(0)}, dtCounsel);
        C.Type(*W);
        W->OKBtn()->click();
        EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral("That is not a valid amount")}) << C.Name;
        // The window stays open after the refused OK, with the typed text there to be corrected.
        EXPECT_TRUE(W->isVisible()) << C.Name;
        EXPECT_EQ(Body(), Before) << C.Name;
        // Nothing clears the journal in this test, so the zero also shows that adding items
        // directly makes no entry and that the earlier rows left none behind.
        EXPECT_EQ(kr::UserEdits().Count(), 0) << C.Name;
        W->reject();
    }
}

TEST_F(PeopleEditors, AsPartIsStoredAsMinusOneAndShownAgain)
{
    AddCounsel(QStringLiteral("Ms Jones"));
    {
        auto W = Open<TEditCounselWindow>({CounselAt(0)}, dtCounsel);
        EXPECT_EQ(W->SFVatRateBox()->count(), 5);
        W->SFVatRateBox()->setCurrentText(QStringLiteral("As Part"));
        W->SuccessFeePercentageBox()->setText(QStringLiteral("12.5"));
        W->OKBtn()->click();
    }
    // "As Part" is a choice and not a rate, so it is kept as minus one pound in the rate field.
    EXPECT_EQ(CounselAt(0)->SFVatRate(), Currency::FromPounds(-1));
    EXPECT_EQ(CounselAt(0)->SuccessFeePercentageStr(), QStringLiteral("12.5"));
    // A new window has to read the values back from the bill, so minus one must turn into the
    // words "As Part" again and not show as a number.
    auto W = Open<TEditCounselWindow>({CounselAt(0)}, dtCounsel);
    EXPECT_EQ(W->SFVatRateBox()->currentText(), QStringLiteral("As Part"));
    EXPECT_EQ(W->SuccessFeePercentageBox()->text(), QStringLiteral("12.5"));
}

TEST_F(PeopleEditors, CounselLayoutFollowsTheEditionAndTheFeaturesShown)
{
    TCounsel* A = AddCounsel(QStringLiteral("Ms Jones"));
    TCounsel* B = AddCounsel(QStringLiteral("Mr Smith"));
    A->SetLeader(true);
    {
        auto W = Open<TEditCounselWindow>({A, B}, dtCounsel);
        EXPECT_EQ(W->LeaderBox()->checkState(), Qt::PartiallyChecked);
        EXPECT_TRUE(W->SFPanel()->isVisible());
        EXPECT_TRUE(W->RatesBtn()->isVisible());
        EXPECT_FALSE(W->BudgetRatesBox()->isVisible());
        // The leader box is still mixed at this point, so OK must leave one counsel a leader and
        // the other not.
        W->OKBtn()->click();
    }
    EXPECT_TRUE(CounselAt(0)->Leader());
    EXPECT_FALSE(CounselAt(1)->Leader());
    // Only legal-aid features: no success fee, and OK leaves it alone.
    Cur.Bill()->SetShowCLSIP(btCLS);
    // Set on the model while the success fee panel is hidden, so the window has a stored value
    // that it does not show and must not clear.
    CounselAt(0)->SetSuccessFeePercentageStr(QStringLiteral("20"));
    {
        auto W = Open<TEditCounselWindow>({CounselAt(0)}, dtCounsel);
        EXPECT_FALSE(W->SFPanel()->isVisible());
        EXPECT_TRUE(W->CLSBox()->isVisible());
        EXPECT_TRUE(W->FGFBox()->isVisible());
        W->OKBtn()->click();
    }
    EXPECT_EQ(CounselAt(0)->SuccessFeePercentageStr(), QStringLiteral("20"));
    Cur.Bill()->SetShowCLSIP(btAll);
}

TEST_F(PeopleEditors, BudgetRateCompletesEachCounselsRateClasses)
{
    App.SetBudgetEdition(true);
    AddCounsel(QStringLiteral("Ms Jones"));
    AddCounsel(QStringLiteral("Mr Smith"));
    auto W = Open<TEditCounselWindow>({CounselAt(0), CounselAt(1)}, dtCounsel);
    EXPECT_TRUE(W->BudgetRatesBox()->isVisible());
    for (QWidget* Hidden : QList<QWidget*>{W->FurtherInfoBox(), W->RatesBtn(), W->SFPanel(), W->AccountNumberBox(),
                                           W->FGFBox(), W->CLSBox(), W->LTMIDBox()})
        EXPECT_FALSE(Hidden->isVisible()) << Hidden->objectName().toStdString();
    // One typed rate goes to both counsel. It is stored as the preparation rate, so 150 reads back
    // as 150.00, and the other rate classes are filled in along with it.
    W->BudgetRatesBox()->setText(QStringLiteral("150"));
    W->OKBtn()->click();
    for (int I = 0; I < 2; ++I) {
        TCounselRates* R = CounselAt(I)->Rates();
        EXPECT_EQ(R->Preparation()->AmountStr(), QStringLiteral("150.00"));
        // For these classes the test asks only that they are no longer zero; it does not fix the
        // amounts.
        EXPECT_NE(R->LO()->AmountStr(), QStringLiteral("0.00")) << I;
        EXPECT_NE(R->Advocacy()->AmountStr(), QStringLiteral("0.00")) << I;
    }
}

TEST_F(PeopleEditors, TheRatesWindowsEntryAndCounselsAreUndoneEachOnItsOwn)
{
    AddCounsel(QStringLiteral("Ms Jones"));
    kr::UserEdits().Clear();
    const QByteArray Start = Body();
    QByteArray AfterRates;
    {
        auto W = Open<TEditCounselWindow>({CounselAt(0)}, dtCounsel);
        // The rates window is modal, so the click below does not return until it closes. The timer
        // is set first and fires inside that window's own event loop, where it can type the rate
        // and click OK.
        QTimer::singleShot(0, [] {
            auto* Rates = qobject_cast<TEditCounselRatesForm*>(QApplication::activeModalWidget());
            ASSERT_NE(Rates, nullptr);
            Rates->ValueBox()->item(Rates->RowOf(QStringLiteral("Preparation")), 1)->setText(QStringLiteral("80"));
            Rates->OKBtn()->click();
        });
        W->RatesBtn()->click();
        // Taken while the counsel window is still open: the rates are already in the bill and do
        // not wait for that window's OK.
        AfterRates = Body();
        EXPECT_NE(AfterRates, Start);
        W->DescBox()->setText(QStringLiteral("Ms Jones KC"));
        W->OKBtn()->click();
    }
    const QByteArray Final = Body();
    ASSERT_EQ(kr::UserEdits().Count(), 2);
    ASSERT_TRUE(UndoUI->UndoNext());
    // The first undo takes back only the new description. The rate of 80.00 remains until the
    // second undo returns the bill to its start.
    EXPECT_EQ(Body(), AfterRates);
    EXPECT_EQ(CounselAt(0)->Rates()->Preparation()->AmountStr(), QStringLiteral("80.00"));
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Body(), Start);
    ASSERT_TRUE(UndoUI->RedoNext());
    EXPECT_EQ(Body(), AfterRates);
    ASSERT_TRUE(UndoUI->RedoNext());
    EXPECT_EQ(Body(), Final);
}

TEST_F(PeopleEditors, EachOKIsOneEntryThatUndoTakesBackWhole)
{
    AddFeeEarner(QStringLiteral("Ann Able"));
    AddCategory(QStringLiteral("Partner"));
    AddCounsel(QStringLiteral("Ms Jones"));
    struct Case
    {
        const char* Name;
        // Opens a window, changes two controls and hands the window back still open, so the loop
        // below does the OK for all three kinds. The items are looked up when the function runs,
        // not when the table is built.
        std::function<std::unique_ptr<TkrEditWindow>()> Edit;
    };
    const Case Cases[] = {
        {"fee earner",
         [this] {
             auto W = Open<TEditFeeEarnerWindow>({FeeEarnerAt(0)}, dtFeeEarners);
             W->DescBox()->setText(QStringLiteral("Ann Able-Baker"));
             W->DrawAttentionBox()->click();
             return std::unique_ptr<TkrEditWindow>(std::move(W));
         }},
        {"category",
         [this] {
             auto W = Open<TEditCategoryWindow>({CategoryAt(0)}, dtCategories);
             W->Desc2Box()->setText(QStringLiteral("Grade A"));
             W->CLSItem(1)->click();
             return std::unique_ptr<TkrEditWindow>(std::move(W));
         }},
        {"counsel",
         [this] {
             auto W = Open<TEditCounselWindow>({CounselAt(0)}, dtCounsel);
             W->LTMIDBox()->setText(QStringLiteral("L42"));
             W->SFLocationBox()->setCurrentIndex(2);
             return std::unique_ptr<TkrEditWindow>(std::move(W));
         }},
    };
    for (const Case& C : Cases) {
        // Cleared for each row, so the count of 1 belongs to that row's OK alone even though two
        // controls were changed.
        kr::UserEdits().Clear();
        const QByteArray Before = Body();
        auto W = C.Edit();
        W->OKBtn()->click();
        const QByteArray After = Body();
        // Proves that the edit did change the bill; otherwise the undo and redo comparisons below
        // would pass without testing anything.
        EXPECT_NE(After, Before) << C.Name;
        EXPECT_EQ(kr::UserEdits().Count(), 1) << C.Name;
        ASSERT_TRUE(UndoUI->UndoNext()) << C.Name;
        EXPECT_EQ(Body(), Before) << C.Name;
        ASSERT_TRUE(UndoUI->RedoNext()) << C.Name;
        EXPECT_EQ(Body(), After) << C.Name;
    }
}

TEST_F(PeopleEditors, TheAbbreviationKeyRefusesSeveralItems)
{
    AddFeeEarner(QStringLiteral("A"));
    AddFeeEarner(QStringLiteral("B"));
    AddCategory(QStringLiteral("C"));
    AddCategory(QStringLiteral("D"));
    AddCounsel(QStringLiteral("E"));
    AddCounsel(QStringLiteral("F"));
    TBill* Bill = Cur.Bill();
    // Takes the first two items of a list, the smallest selection that the abbreviation key has to
    // refuse.
    const auto Two = [](TkrList* List) {
        return QList<TkrObj*>{static_cast<TkrObj*>(List->GetItem(0)), static_cast<TkrObj*>(List->GetItem(1))};
    };
    std::unique_ptr<TkrEditWindow> Windows[] = {
        Open<TEditFeeEarnerWindow>(Two(Bill->FeeEarners()), dtFeeEarners),
        Open<TEditCategoryWindow>(Two(Bill->Categories()), dtCategories),
        Open<TEditCounselWindow>(Two(Bill->Counsel()), dtCounsel),
    };
    for (auto& W : Windows) {
        int Key = 'X';
        // True means the window took the key as its own, even though all it does with several
        // items is show a message.
        EXPECT_TRUE(W->FormShortCut(Key, kr::ssRightShift | kr::ssRightCtrl));
    }
    // The messages follow the order of the windows in the array, one for each.
    EXPECT_EQ(Prompts.Messages, (QStringList{QStringLiteral("Sorry, this function cannot work on multiple fee earners"),
                                             QStringLiteral("Sorry, this function cannot work on multiple categories"),
                                             QStringLiteral("Sorry, this function cannot work on multiple counsel")}));
}

// The fee earner and category windows as the user sees them in both editions,
// kept as pictures in the test output: every box shown lies inside the window
// (the budgeting category window's fixed size still holds its rows).
TEST_F(PeopleEditors, BothEditionsShowEveryBoxInsideTheWindowAndKeepAPicture)
{
    AddCategory(QStringLiteral("Partner"));
    TFeeEarner* F = AddFeeEarner(QStringLiteral("Ann Able"));
    F->SetInitials(QStringLiteral("AA"));
    for (const bool Budgeting : {false, true}) {
        App.SetBudgetEdition(Budgeting);
        const QString Edition = Budgeting ? QStringLiteral("budgeting") : QStringLiteral("drafting");
        // The edition is part of both the failure label and the picture's name, for example
        // "category-drafting", so the pictures of the two editions do not replace each other. A
        // window that never gets exposed ends only this check, not the whole test.
        const auto Check = [&](TkrEditWindow& W, const QString& Name) {
            ASSERT_TRUE(kr::test::ShowExposed(W)) << Name.toStdString();
            kr::test::ExpectNamedChildrenInside(W, (Name + QLatin1Char(' ') + Edition).toStdString());
            EXPECT_TRUE(kr::test::KeepPicture(W, QStringLiteral("editors"), Name + QLatin1Char('-') + Edition));
        };
        auto FeeEarner = Open<TEditFeeEarnerWindow>({F}, dtFeeEarners);
        Check(*FeeEarner, QStringLiteral("fee-earner"));
        auto Category = Open<TEditCategoryWindow>({CategoryAt(0)}, dtCategories);
        Check(*Category, QStringLiteral("category"));
    }
}
