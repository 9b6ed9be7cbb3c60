// The claim window's counsel and experts, assessed costs and fixed-fee
// pages, offscreen over a bill of one part, each page in a small window of
// the test's that plays the claim window (it holds the claim, the updating
// flag and the enabling cycle): what the joint-expert table stores and
// records, the assessed-costs table and its buttons, and the fees the
// pages work out from seeded presets.

#include "legalaid/windows/claim1counselpages.h"
#include "legalaid/windows/claim1feepages.h"

#include "core/calc/fas.h"
#include "core/calc/feetables.h"
#include "core/framework/ui.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/court.h"
#include "core/model/matter.h"
#include "core/work/counsel.h"
#include "grid/wrappers/krcheckbox.h"
#include "grid/wrappers/krcombobox.h"
#include "grid/wrappers/kredit.h"
#include "grid/wrappers/krmemo.h"
#include "hub/tests/hubcasetest.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1ass.h"
#include "legalaid/claim1settings.h"
#include "legalaid/jointexperts.h"
#include "legalaid/windows/claim1feerules.h"
#include "legalaid/windows/claim1memo.h"
#include "reference/presets/presets.h"
#include "tests/support/testvalues.h"
#include "tests/support/transfertesting.h"
#include "tests/support/windowpicture.h"
#include "tests/support/windowwaits.h"
#include "windows/base/krmodeless.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <functional>

namespace {

// Plays the claim window: each page shows as the window shows a section
// (refreshed with the updating flag set, then enabled).
class TPagesWindow : public TkrModeless, public TClaim1PageHost
{
public:
    TPagesWindow()
    {
        // The pages are made as children of the stack and keep the window as their host. Pages()
        // returns the members as they stand, so all eight must be assigned before the loop that
        // adds them.
        auto* Layout = new QVBoxLayout(ClientArea());
        Stack = new QStackedWidget(ClientArea());
        Layout->addWidget(Stack);
        Counsel = new TClaim1CounselPage(*this, Stack);
        Assessed = new TClaim1AssessedPage(*this, Stack);
        Care2007 = new TClaim1CarePage(*this, true, Stack);
        Care2010 = new TClaim1CarePage(*this, false, Stack);
        OtherPublicLaw = new TClaim1OtherPublicLawPage(*this, Stack);
        Children = new TClaim1PrivateLawPage(*this, pltChildren, Stack);
        Finance = new TClaim1PrivateLawPage(*this, pltFinance, Stack);
        DomesticAbuse = new TClaim1PrivateLawPage(*this, pltDomesticAbuse, Stack);
        for (TClaim1Page* P : Pages())
            Stack->addWidget(P);
        // A control outside every page, to leave a page's controls for.
        Elsewhere = new QLineEdit(ClientArea());
        Layout->addWidget(Elsewhere);
        resize(1100, 800);
    }
    // The pages go first: they reach the host until they die.
    ~TPagesWindow() override { qDeleteAll(Pages()); }
    // Lists the pages for both the constructor and the destructor. A page left out here would be
    // neither added to the stack nor deleted ahead of the window.
    QList<TClaim1Page*> Pages() const
    {
        return {Counsel, Assessed, Care2007, Care2010, OtherPublicLaw, Children, Finance, DomesticAbuse};
    }

    // Looks the claim up through the current bill on each call and keeps no pointer. The result is
    // null when there is no bill, no case details, or when the details hold another kind of claim.
    TClaim1* Claim() const override
    {
        TBill* Bill = Current->Bill();
        return Bill && Bill->CaseDetails() ? dynamic_cast<TClaim1*>(Bill->CaseDetails()->CLAIM1()) : nullptr;
    }
    bool Updating() const override { return FUpdating; }
    void EnableClaimControls() override
    {
        // Counts the enabling cycles that come through the host. Show() calls EnablePage()
        // directly and adds nothing here, so a test can compare the count before and after a
        // single click.
        ++Enables;
        // Only the page on top is enabled again. The cast gives null for an empty stack.
        if (auto* Page = dynamic_cast<TClaim1Page*>(Stack->currentWidget()))
            Page->EnablePage();
    }
    // The order matters: the flag is up only while the page is filled, so that handlers asking
    // Updating() can tell filling from an edit. It is down again before the page is raised and
    // enabled. Tests also call this after changing the claim directly, to make the page read it
    // again.
    void Show(TClaim1Page* Page)
    {
        FUpdating = true;
        Page->RefreshPage();
        FUpdating = false;
        Stack->setCurrentWidget(Page);
        Page->EnablePage();
    }

    QStackedWidget* Stack = nullptr;
    TClaim1CounselPage* Counsel = nullptr;
    TClaim1AssessedPage* Assessed = nullptr;
    TClaim1CarePage* Care2007 = nullptr;
    TClaim1CarePage* Care2010 = nullptr;
    TClaim1OtherPublicLawPage* OtherPublicLaw = nullptr;
    TClaim1PrivateLawPage* Children = nullptr;
    TClaim1PrivateLawPage* Finance = nullptr;
    TClaim1PrivateLawPage* DomesticAbuse = nullptr;
    QLineEdit* Elsewhere = nullptr;
    int Enables = 0;

private:
    bool FUpdating = false;
};

// Puts a shown TPagesWindow over the base fixture's bill, with empty-handed presets that each test
// seeds itself. Tests drive the pages through focus and clicks, then compare three things: what
// the claim stores, what the page shows and what the journal recorded.
class Claim1Pages : public THubCaseTest
{
public:
    void SetUp() override
    {
        THubCaseTest::SetUp();
        // The presets are in place before the window is built, so the pages never work without
        // them.
        App.SetPresets(&Presets);
        W = new TPagesWindow;
        W->SetWindowType(wtClaim1);
        // The tests depend on focus moving between controls, which needs an active window. If the
        // window does not become active, the assertion stops the test before its body runs.
        ASSERT_TRUE(kr::test::ShowActive(*W));
    }
    void TearDown() override
    {
        // The window goes while the bill and the presets are still there, since its pages reach
        // both. The presets pointer is cleared next because it points into this fixture, and the
        // base is torn down last.
        delete W;
        App.SetPresets(nullptr);
        THubCaseTest::TearDown();
    }
    // Dereferences without a check, so the bill must hold a claim of this kind. Call it afresh
    // after an undo instead of keeping the reference, as the claim is looked up each time.
    TClaim1& Claim() const { return *W->Claim(); }
    // The bill's stored bytes. Taken before an edit and again after undoing it, they show whether
    // the undo restored everything that is written and not just the field a test looks at.
    QByteArray Body() const { return kr::test::WriteBody(*Cur.Bill()); }
    // The entries of a kind in the journal, newest first, by their new text.
    static QStringList Entries(TUndoType Kind)
    {
        QStringList Result;
        // The index runs from the newest entry, so first() on the result is the latest edit of
        // that kind. Null entries are skipped.
        for (int i = 0; i < kr::UserEdits().Count(); ++i)
            if (TUserEdit* E = kr::UserEditAt(i); E && E->UndoType() == Kind)
                Result << E->NewValue();
        return Result;
    }
    static void Click(TkrRadioGroup* Box, int Index)
    {
        // click() does not move the focus as a mouse press would, so the focus is moved first. The
        // control being left then finishes its edit before the new answer arrives. On a disabled
        // button click() does nothing.
        Box->Button(Index)->setFocus(Qt::OtherFocusReason);
        Box->Button(Index)->click();
    }
    static void Click(QAbstractButton* Box)
    {
        Box->setFocus(Qt::OtherFocusReason);
        Box->click();
    }
    void Type(QLineEdit* Box, const QString& Text) const
    {
        // The old text is selected and deleted explicitly because typing an empty string sends no
        // keys. Type(Box, "") thus leaves the box empty. The last step moves the focus away, as
        // the tests look at the stored value only after the box has been left.
        Box->setFocus(Qt::OtherFocusReason);
        Box->selectAll();
        Box->del();
        QTest::keyClicks(Box, Text);
        W->Elsewhere->setFocus(Qt::OtherFocusReason);
    }
    // Types into an expert cell as the table's editor leaves it.
    void SetExpertCell(int Row, int Col, const QString& Text) const
    {
        TkrAdvStringGrid* Grid = W->Counsel->JointExpertGrid();
        // The focus goes in before the text changes, because the table stores its rows when the
        // focus leaves it. The row must exist already: item() is used without a null check.
        Grid->setFocus(Qt::OtherFocusReason);
        Grid->item(Row, Col)->setText(Text);
    }
    // Reads what the table shows, which can differ from the claim until the table is left.
    QString ExpertCell(int Row, int Col) const { return W->Counsel->JointExpertGrid()->item(Row, Col)->text(); }
    // Adds the line straight to the claim, past the page and its buttons. A page already shown
    // does not list it until it is filled again. The amount is given as text, so no binary
    // fraction comes into it.
    TClaim1Ass* AddLine(TClaim1AssWorkType Type, const char* Net)
    {
        auto* Line = static_cast<TClaim1Ass*>(Claim().AssItems()->Add(nullptr, -1));
        Line->SetWorkType(Type);
        Line->SetNet(Money(Net));
        return Line;
    }
    // Column 0 is the kind of work, 1 the net amount and 2 the VAT. The arguments are row then
    // column, the reverse of ValidateCell().
    QString AssCell(int Row, int Col) const { return W->Assessed->AssessedGrid()->item(Row, Col)->text(); }

    // Owned here and lent to App by pointer from SetUp() to TearDown().
    TkrPresets Presets;
    TPagesWindow* W = nullptr;
};

} // namespace

// Joint experts ---------------------------------------------------------------------------

TEST_F(Claim1Pages, JointExpertsDropBlankRowsCloseUpAndKeepABar)
{
    W->Show(W->Counsel);
    TkrAdvStringGrid* Grid = W->Counsel->JointExpertGrid();
    // An empty claim still shows four rows, the fewest the table has in these tests.
    EXPECT_EQ(Grid->rowCount(), 4);
    EXPECT_FALSE(W->Counsel->InsertJEBtn()->isEnabled());
    EXPECT_FALSE(W->Counsel->DeleteCurrentJEBtn()->isEnabled());
    EXPECT_TRUE(W->Counsel->DeleteAllJEBtn()->isEnabled());

    // The spaces around the text are there to be trimmed on storing. The next cell holds a bar,
    // the character that separates the fields in the stored text, and must still come back as one
    // field.
    SetExpertCell(0, 0, QStringLiteral("  Psychiatrist "));
    SetExpertCell(0, 1, QStringLiteral("Smith | Jones"));
    EXPECT_TRUE(W->Counsel->InsertJEBtn()->isEnabled());
    // A row holding only spaces counts as blank, so it must not be stored as an expert between the
    // other two.
    for (int C = 0; C < 5; ++C)
        SetExpertCell(1, C, QStringLiteral("   "));
    SetExpertCell(2, 0, QStringLiteral("Surveyor"));
    SetExpertCell(2, 2, QStringLiteral("Jones & Co"));
    // Moving to "Insert" stores nothing: the buttons act on the table first.
    W->Counsel->InsertJEBtn()->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(Claim().JointExperts(), QString());
    EXPECT_TRUE(Entries(udJointExpert).isEmpty());

    // Back in the table and out of it, the rows are stored.
    Grid->setFocus(Qt::OtherFocusReason);
    W->Elsewhere->setFocus(Qt::OtherFocusReason);
    // Five fields for each expert, so two experts make ten. The surveyor was typed in row 2 but
    // starts at field 5, because the blank row is dropped, and "Jones & Co" in column 2 is field 5
    // + 2 = 7.
    EXPECT_EQ(kr::SplitJointExperts(Claim().JointExperts()),
              QStringList({"Psychiatrist", "Smith | Jones", "", "", "", "Surveyor", "", "Jones & Co", "", ""}));
    // Leaving the table makes one entry for the whole text, however many cells were changed.
    EXPECT_EQ(Entries(udJointExpert).size(), 1);
    // The trimmed text is put back in the cell at once, without the page being shown again.
    EXPECT_EQ(ExpertCell(0, 0), QStringLiteral("Psychiatrist"));
    EXPECT_FALSE(W->Counsel->DeleteAllJEBtn()->isEnabled());

    // Read back, the rows close up and one blank row follows.
    W->Show(W->Counsel);
    EXPECT_EQ(ExpertCell(0, 1), QStringLiteral("Smith | Jones"));
    EXPECT_EQ(ExpertCell(1, 0), QStringLiteral("Surveyor"));
    EXPECT_EQ(ExpertCell(1, 2), QStringLiteral("Jones & Co"));
    EXPECT_EQ(ExpertCell(2, 0), QString());
    // Two experts and the blank row after them make three, so the fourth comes from the minimum.
    EXPECT_EQ(Grid->rowCount(), 4);

    // A change of letter case alone is stored without an entry.
    SetExpertCell(1, 0, QStringLiteral("SURVEYOR"));
    W->Elsewhere->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(Claim().JointExperts().contains(QStringLiteral("SURVEYOR")));
    // The count stays at one although the stored text now differs, so such a change has no undo
    // step of its own.
    EXPECT_EQ(Entries(udJointExpert).size(), 1);
}

TEST_F(Claim1Pages, DeleteAllStoresAnEmptyTextOnceAndUndoBringsTheExpertsBack)
{
    // One expert whose five fields each end with a bar, the last one too.
    Claim().SetJointExperts(QStringLiteral("A|B|C|D|E|"));
    W->Show(W->Counsel);
    // Taken after the expert was set directly, so this is the state that a single undo must bring
    // back.
    const QByteArray Before = Body();
    W->Counsel->JointExpertGrid()->setFocus(Qt::OtherFocusReason);
    W->Counsel->DeleteAllJEBtn()->click();
    EXPECT_EQ(Claim().JointExperts(), QString());
    // One entry whose new text is empty: the deletion is recorded as a change of the whole text
    // and not expert by expert.
    EXPECT_EQ(Entries(udJointExpert), QStringList{QString()});
    EXPECT_EQ(W->Counsel->JointExpertGrid()->currentRow(), 0);
    // On an empty table nothing changes and nothing is recorded.
    W->Counsel->DeleteAllJEBtnClick();
    // The handler is called directly above because click() would do nothing on a disabled button
    // and the check would then prove nothing about the handler.
    EXPECT_EQ(Entries(udJointExpert).size(), 1);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Body(), Before);
    // The claim is fetched anew through the window after the undo.
    EXPECT_EQ(W->Claim()->JointExperts(), QStringLiteral("A|B|C|D|E|"));
}

TEST_F(Claim1Pages, DeleteCurrentAndInsertMoveTheRows)
{
    // Three experts with only the first field filled; the other four are empty but keep their
    // bars, so the fields still divide by five.
    Claim().SetJointExperts(QStringLiteral("A|||||B|||||C|||||"));
    W->Show(W->Counsel);
    TkrAdvStringGrid* Grid = W->Counsel->JointExpertGrid();
    // Three experts and one blank row. After the deletion below, two and a blank would make three,
    // and the minimum keeps the count at four.
    EXPECT_EQ(Grid->rowCount(), 4);
    Grid->setFocus(Qt::OtherFocusReason);
    Grid->setCurrentCell(1, 0);
    W->Counsel->DeleteCurrentJEBtn()->click();
    // Deleting a row stores at once, without leaving the table. Ten fields remain, with C moved up
    // to field 5.
    EXPECT_EQ(kr::SplitJointExperts(Claim().JointExperts()).join(u','), QStringLiteral("A,,,,,C,,,,"));
    EXPECT_EQ(Grid->rowCount(), 4);
    Grid->setCurrentCell(1, 0);
    W->Counsel->InsertJEBtn()->click();
    // The new row opens at the current row and pushes C down from row 1 to row 2.
    EXPECT_EQ(ExpertCell(1, 0), QString());
    EXPECT_EQ(ExpertCell(2, 0), QStringLiteral("C"));
    // The focus comes back from the button to the table, so that leaving the table later still
    // stores the rows.
    EXPECT_TRUE(Grid->hasFocus());
    // Inserting writes nothing until the table is left.
    EXPECT_EQ(kr::SplitJointExperts(Claim().JointExperts()).size(), 10);
}

TEST_F(Claim1Pages, TabInTheLastCellAndDownOnTheLastRowAddARow)
{
    W->Show(W->Counsel);
    TkrAdvStringGrid* Grid = W->Counsel->JointExpertGrid();
    Grid->setFocus(Qt::OtherFocusReason);
    // Row 3 and column 4 are the last cell of the four rows and five columns.
    Grid->setCurrentCell(3, 4);
    QTest::keyClick(Grid, Qt::Key_Tab);
    EXPECT_EQ(Grid->rowCount(), 5);
    // The cursor lands in the first cell of the added row, ready for the next expert.
    EXPECT_EQ(Grid->currentRow(), 4);
    EXPECT_EQ(Grid->currentColumn(), 0);
    // The cursor is on row 4, now the last one, so Down adds row 5 and moves there.
    QTest::keyClick(Grid, Qt::Key_Down);
    EXPECT_EQ(Grid->rowCount(), 6);
    EXPECT_EQ(Grid->currentRow(), 5);
    // Elsewhere Tab only moves on.
    Grid->setCurrentCell(0, 1);
    QTest::keyClick(Grid, Qt::Key_Tab);
    EXPECT_EQ(Grid->rowCount(), 6);
    EXPECT_EQ(Grid->currentColumn(), 2);
}

TEST_F(Claim1Pages, ASearchHitSelectsItsCellAndTheTextWithinIt)
{
    Claim().SetJointExperts(QStringLiteral("A|B|C|D|E|Surveyor|Father|Jones & Co|C9|25%|"));
    W->Show(W->Counsel);
    EXPECT_EQ(W->Counsel->IndexedControl(Claim1JointExpertsIndex), W->Counsel->JointExpertGrid());
    EXPECT_EQ(W->Counsel->IndexedControl(Claim1MOJReasonsIndex), W->Counsel->MOJStandardsJustificationBox());
    // Index 39 is a field of another page, and a page answers null for what it does not hold.
    EXPECT_EQ(W->Counsel->IndexedControl(39), nullptr);
    // The hit is a position in the stored text, here 26. Seven bars come before it, so it lies in
    // field 7: row 7 / 5 = 1 and column 7 % 5 = 2.
    const int At = int(Claim().JointExperts().indexOf(QStringLiteral("Jones")));
    W->Counsel->SelectJointExpertText(At, 5);
    TkrAdvStringGrid* Grid = W->Counsel->JointExpertGrid();
    // The second expert's "Solicitor".
    EXPECT_EQ(Grid->currentRow(), 1);
    EXPECT_EQ(Grid->currentColumn(), 2);
    // Selecting part of a cell needs its editor open, so the focus should be in a line edit inside
    // the table and not on the table itself.
    auto* Editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(Editor, nullptr);
    // The length limits the selection to five characters of "Jones & Co".
    EXPECT_EQ(Editor->selectedText(), QStringLiteral("Jones"));
}

TEST_F(Claim1Pages, TheReasonsFollowTheStandardsAnswerAndTheEscapeRunsTheEnabling)
{
    W->Show(W->Counsel);
    EXPECT_FALSE(W->Counsel->MOJStandardsJustificationBox()->isEnabled());
    // The answers stand in the order yes, no, unknown, as this click and the two on the boxes
    // below show. Only after the answer no does the reasons box open.
    Click(W->Counsel->MOJStandardsBox(), 1);
    EXPECT_EQ(Claim().MOJStandards(), cbNo);
    EXPECT_TRUE(W->Counsel->MOJStandardsJustificationBox()->isEnabled());
    TClaim1Memo* Reasons = W->Counsel->MOJStandardsJustificationBox();
    Reasons->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(Reasons, QStringLiteral("Only one available"));
    // The reasons reach the claim when their box is left.
    W->Elsewhere->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(Claim().MOJStandardsJustification(), QStringLiteral("Only one available"));
    const int Enables = W->Enables;
    Click(W->Counsel->FGFCaseEscapedBox(), 0);
    EXPECT_EQ(Claim().FGFCaseEscaped(), cbYes);
    // Exactly one cycle for the click. The count is taken just before it because the earlier
    // clicks may have run the enabling as well.
    EXPECT_EQ(W->Enables, Enables + 1);
    Click(W->Counsel->FGFCounselClaimsSubmittedBox(), 2);
    EXPECT_EQ(Claim().FGFCounselClaimsSubmitted(), cbUnknown);
}

// Assessed costs --------------------------------------------------------------------------

TEST_F(Claim1Pages, TheButtonsRecordTheirWordsAndDeletingTheLastLineDisablesTheTable)
{
    Claim().SetClaimType(cctCourt);
    W->Show(W->Assessed);
    TkrAdvStringGrid* Grid = W->Assessed->AssessedGrid();
    // With no lines the table still has one row, which is blank and stands for no item.
    EXPECT_EQ(Grid->rowCount(), 1);
    EXPECT_TRUE(Grid->isEnabled());
    // The bytes that the undo loop at the end of the test must reach again.
    const QByteArray Empty = Body();

    W->Assessed->NewAssCostsBtn()->click();
    ASSERT_EQ(Claim().AssItems()->Count(), 1);
    EXPECT_EQ(AssCell(0, 0), QStringLiteral("Profit Costs"));
    // Set on the line itself to mark it. The amount shows up in the table once the next button has
    // filled it again.
    static_cast<TClaim1Ass*>(Claim().AssItems()->GetItem(0))->SetNet(Money("10"));
    Grid->setCurrentCell(0, 1);
    W->Assessed->InsertAssCostsBtn()->click();
    ASSERT_EQ(Claim().AssItems()->Count(), 2);
    // Insert puts the new line at the current row, so the marked line moves from row 0 to row 1.
    // The cursor goes to the first cell of the new line.
    EXPECT_EQ(AssCell(1, 1), QStringLiteral("10.00"));
    EXPECT_EQ(Grid->currentRow(), 0);
    EXPECT_EQ(Grid->currentColumn(), 0);
    Grid->setCurrentCell(0, 2);
    W->Assessed->MoveDownAssCostsBtn()->click();
    // Moving the blank line down brings the marked one up to row 0. The cursor follows the moved
    // line to row 1 and keeps its column.
    EXPECT_EQ(AssCell(0, 1), QStringLiteral("10.00"));
    EXPECT_EQ(Grid->currentRow(), 1);
    EXPECT_EQ(Grid->currentColumn(), 2);
    W->Assessed->MoveUpAssCostsBtn()->click();
    EXPECT_EQ(AssCell(1, 1), QStringLiteral("10.00"));
    EXPECT_EQ(Grid->currentRow(), 0);
    // Moves past the ends do nothing and record nothing.
    W->Assessed->MoveUpAssCostsBtn()->click();
    // Newest first, and each entry's text is the button's word. The list has one "Move Up" for two
    // clicks, since the line was already at the top for the second.
    EXPECT_EQ(Entries(udAssessedCosts), QStringList({"Move Up", "Move Down", "Insert", "New"}));

    // No to the question changes nothing and records nothing.
    Prompts.Script({TPromptAnswer::No});
    W->Assessed->DeleteAssCostsBtn()->click();
    EXPECT_EQ(Prompts.Questions.last(), QStringLiteral("Are you sure you want to delete this assessed costs item?"));
    EXPECT_EQ(Claim().AssItems()->Count(), 2);
    EXPECT_EQ(Entries(udAssessedCosts).size(), 4);
    Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::Yes});
    W->Assessed->DeleteAssCostsBtn()->click();
    // The cursor is put back on the remaining line, as the delete button works on the current row.
    Grid->setCurrentCell(0, 0);
    W->Assessed->DeleteAssCostsBtn()->click();
    EXPECT_EQ(Claim().AssItems()->Count(), 0);
    EXPECT_EQ(Entries(udAssessedCosts).first(), QStringLiteral("Delete"));
    EXPECT_EQ(Grid->rowCount(), 1);
    EXPECT_EQ(AssCell(0, 0), QString());
    // Deleting the last line leaves the single blank row disabled. Showing the page again enables
    // it, as it was enabled at the start with no lines either.
    EXPECT_FALSE(Grid->isEnabled());
    W->Show(W->Assessed);
    EXPECT_TRUE(Grid->isEnabled());

    // Undo by undo, the claim's stored bytes come back.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(UndoUI->UndoNext());
    // Six steps: New, Insert, Move Down, Move Up and two deletions. Had the refused move or the
    // answer no been recorded, six undos would not get back this far.
    EXPECT_EQ(Body(), Empty);
}

TEST_F(Claim1Pages, TypedAmountsThatAreNoNumberKeepTheStoredOneAndEmptyIsZero)
{
    Claim().SetClaimType(cctCourt);
    AddLine(awtProfit, "50");
    W->Show(W->Assessed);
    TkrAdvStringGrid* Grid = W->Assessed->AssessedGrid();
    Grid->setFocus(Qt::OtherFocusReason);
    // ValidateCell() takes the column first and then the row, so this is the net amount of row 0.
    Grid->ValidateCell(1, 0, QStringLiteral("fifty"));
    EXPECT_EQ(Prompts.Messages.last(), QStringLiteral("Numbers only please."));
    EXPECT_EQ(W->Assessed->RowLine(0)->Net(), Money("50"));
    // The cell goes back to the stored amount, so the refused text does not stay on show.
    EXPECT_EQ(AssCell(0, 1), QStringLiteral("50.00"));
    // A pound sign and thousands commas are accepted. The cell then shows two decimals and no
    // comma: 1234.50.
    Grid->ValidateCell(2, 0, QStringLiteral("\u00A31,234.5"));
    EXPECT_EQ(AssCell(0, 2), QStringLiteral("1234.50"));
    Grid->ValidateCell(2, 0, QString());
    EXPECT_EQ(W->Assessed->RowLine(0)->Vat(), Currency());
    // Each edit is an entry of the table's.
    EXPECT_EQ(Entries(udStrGrid).size(), 3);

    // Retyping the type marks the file changed.
    UI->SetDataChangedFlag(false);
    Grid->ValidateCell(0, 0, QStringLiteral("Costs of Assessment"));
    EXPECT_EQ(W->Assessed->RowLine(0)->WorkType(), awtCofA);
    EXPECT_TRUE(UI->DataChangedFlag());

    // The counsel's cells too.
    auto* Counsel = static_cast<TCounsel*>(Cur.Bill()->Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(QStringLiteral("Miss Bright"));
    // Only counsel with this flag are listed in the page's counsel table.
    Counsel->SetCLS(true);
    Counsel->SetAssessedClaim1Costs(Money("300"));
    W->Show(W->Assessed);
    TkrAdvStringGrid* Counsels = W->Assessed->ColAssessedGrid();
    ASSERT_EQ(Counsels->rowCount(), 1);
    EXPECT_EQ(Counsels->item(0, 0)->text(), QStringLiteral("Miss Bright"));
    Counsels->setFocus(Qt::OtherFocusReason);
    Counsels->ValidateCell(1, 0, QStringLiteral("lots"));
    EXPECT_EQ(Prompts.Messages.last(), QStringLiteral("Numbers only please."));
    EXPECT_EQ(Counsel->AssessedClaim1Costs(), Money("300"));
    EXPECT_EQ(Counsels->item(0, 1)->text(), QStringLiteral("300.00"));
    Counsels->ValidateCell(2, 0, QString());
    // An empty amount is stored as zero here as well and shown as 0.00.
    EXPECT_EQ(Counsels->item(0, 2)->text(), QStringLiteral("0.00"));
}

TEST_F(Claim1Pages, TheTypeListFollowsTheFormAspectAndAutomaticDisbursements)
{
    Claim().SetClaimType(cctCourt);
    // The form type is set before the page is shown, since the list of kinds depends on it and on
    // the aspect chosen below.
    Claim().SetFormType(cftCCMS);
    W->Show(W->Assessed);
    TkrAdvComboBox* Aspect = W->Assessed->AssessedNatureOfProceedingsBox();
    Aspect->setFocus(Qt::OtherFocusReason);
    const int Enables = W->Enables;
    Aspect->setCurrentIndex(cnpChildren2010);
    EXPECT_EQ(Claim().AssessedNatureOfProceedings(), cnpChildren2010);
    // Choosing an aspect runs the enabling once.
    EXPECT_EQ(W->Enables, Enables + 1);
    EXPECT_TRUE(W->Assessed->TypeItems().contains(QStringLiteral("Advocacy (inc enhancement)")));
    EXPECT_TRUE(W->Assessed->TypeItems().contains(QStringLiteral("Enhancement")));
    Aspect->setCurrentIndex(cnpNonFamily);
    EXPECT_EQ(W->Assessed->TypeItems(),
              QStringList({"Profit Costs", "Costs of Assessment", "Expert Fees", "Other Disbursements"}));

    // Automatic disbursements: the two kinds leave the list and the
    // automatic lines' types cannot be retyped.
    TClaim1Ass* Expert = AddLine(awtExpert, "90");
    Expert->SetAuto(true);
    AddLine(awtProfit, "20");
    Click(W->Assessed->AssDisbsAutoBox());
    EXPECT_TRUE(Claim().AssDisbsAuto());
    // Expert fees and other disbursements are the two that leave the list.
    EXPECT_EQ(W->Assessed->TypeItems(), QStringList({"Profit Costs", "Costs of Assessment"}));
    // Row 0 is the automatic expert line and row 1 the profit costs typed by hand. The lock goes
    // by the line, so the second keeps its list.
    EXPECT_TRUE(W->Assessed->TypeLocked(0));
    EXPECT_FALSE(W->Assessed->TypeLocked(1));
    // The lock reaches the table as a cleared editable flag on the cell, so no editor opens there.
    EXPECT_FALSE(W->Assessed->AssessedGrid()->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(W->Assessed->AssessedGrid()->item(1, 0)->flags() & Qt::ItemIsEditable);
}

TEST_F(Claim1Pages, ShiftEnterSplitsATotalAndTheClaimRefillsTheShownPage)
{
    Claim().SetClaimType(cctCourt);
    // 120 stands for a total that includes VAT. Shift and Return divide it at 20 per cent: 120 /
    // 1.2 = 100 net, and the other 20 goes into the VAT column.
    AddLine(awtProfit, "120");
    W->Show(W->Assessed);
    TkrAdvStringGrid* Grid = W->Assessed->AssessedGrid();
    Grid->setFocus(Qt::OtherFocusReason);
    Grid->setCurrentCell(0, 1);
    QTest::keyClick(Grid, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(AssCell(0, 1), QStringLiteral("100.00"));
    EXPECT_EQ(AssCell(0, 2), QStringLiteral("20.00"));
    // The cursor stays on the amount that was split.
    EXPECT_EQ(Grid->currentRow(), 0);
    EXPECT_EQ(Grid->currentColumn(), 1);
    Grid->setCurrentCell(0, 2);
    QTest::keyClick(Grid, Qt::Key_Enter, Qt::ShiftModifier);
    // The same keys in the VAT column split nothing: the 20 stays as it is.
    EXPECT_EQ(W->Assessed->RowLine(0)->Vat(), Money("20"));

    // The claim reaches the page it shows without knowing the window.
    EXPECT_TRUE(LegalAidUI->ShowingAssessedCosts());
    AddLine(awtCofA, "5");
    // The line added above is in the claim only. This call goes through LegalAidUI to the page on
    // show and fills its table again, giving two rows.
    LegalAidUI->UpdateAssessedGrid();
    EXPECT_EQ(Grid->rowCount(), 2);
    W->Show(W->Counsel);
    EXPECT_FALSE(LegalAidUI->ShowingAssessedCosts());
}

TEST_F(Claim1Pages, CounselFeesAreTypedUnlessCalculatedAutomatically)
{
    Claim().SetClaimType(cctCourt);
    auto* Counsel = static_cast<TCounsel*>(Cur.Bill()->Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(QStringLiteral("Mr Able"));
    Counsel->SetCLS(true);
    auto* Private = static_cast<TCounsel*>(Cur.Bill()->Counsel()->Add(nullptr, -1));
    Private->SetDescription(QStringLiteral("Mr Private"));
    W->Show(W->Assessed);
    // The private counsel lacks the CLS flag and is left out, so only one of the two has a row.
    EXPECT_EQ(W->Assessed->ColAssessedGrid()->rowCount(), 1);
    EXPECT_TRUE(W->Assessed->ColAssessedGrid()->isEnabled());
    Click(W->Assessed->AssCounselAutoBox());
    EXPECT_TRUE(Claim().AssCounselAuto());
    // Automatic amounts are worked out, so the table for typing them is closed.
    EXPECT_FALSE(W->Assessed->ColAssessedGrid()->isEnabled());
    // Not assessed by the court: both tables are locked.
    Claim().SetClaimType(cctLSC);
    // This second click turns the automatic amounts off again. The table stays closed all the
    // same, now because of the claim type alone.
    Click(W->Assessed->AssCounselAutoBox());
    EXPECT_FALSE(W->Assessed->ColAssessedGrid()->isEnabled());
    W->Show(W->Assessed);
    EXPECT_FALSE(W->Assessed->AssessedGrid()->isEnabled());
}

// Fixed fees --------------------------------------------------------------------------------

TEST_F(Claim1Pages, CareFeesComeFromTheTableTheCaseNames)
{
    // Just two fees are seeded with different amounts, so the amount shows which entry the answers
    // led to.
    Presets.Care2007Fees().SetFee(kr::Claim1AFee::CO2W, Money("1500"));
    Presets.Care2007Fees().SetFee(kr::Claim1AFee::JHN, Money("2200"));
    W->Show(W->Care2007);
    TClaim1CarePage* P = W->Care2007;
    Click(P->ClientBox(), 0);
    Click(P->FinishedBox(), 1);
    Click(P->ActingBox(), 1);
    // Three of the four groups are answered. The fee stays at zero until the region is chosen as
    // well.
    EXPECT_EQ(Claim().Care2007Settings()->FixedFee(), Currency());
    Click(P->RegionBox(), 3);
    EXPECT_EQ(Claim().Care2007Settings()->FixedFee(), Money("1500"));
    // The threshold follows the fee that was worked out.
    EXPECT_EQ(Claim().Care2007Settings()->ThresholdFee(), Money("1500"));
    EXPECT_EQ(P->FixedFeeBox()->text(), QStringLiteral("1500.00"));
    Click(P->ClientBox(), 2);
    Click(P->FinishedBox(), 0);
    Click(P->RegionBox(), 1);
    // These answers lead to the second seeded entry. The steps between are not checked, since
    // other combinations may be met on the way.
    EXPECT_EQ(Claim().Care2007Settings()->FixedFee(), Money("2200"));
    Click(P->ActingBox(), 0);
    // For this entry the acting answer makes no difference, so changing it keeps the 2200.
    EXPECT_EQ(Claim().Care2007Settings()->FixedFee(), Money("2200"));
}

TEST_F(Claim1Pages, JoinedCareClientsTakeTheFeeOncePerClientBeforeTheFamilyCourtsJudges)
{
    Presets.Care2010Fees().SetFee(kr::Claim1AFee::JON, Money("1000"));
    TCaseDetails* Details = Cur.Bill()->CaseDetails();
    // The court belongs to a matter, so one is added if the case has none yet.
    if (!Details->Matter())
        Details->Matters()->Add(nullptr, -1);
    TMatter* Matter = Details->Matter();
    ASSERT_NE(Matter, nullptr);
    // Set before the page is shown, because the title and the answers of the finished group are
    // worded for the court when the page is filled.
    Matter->Court()->SetCourtType(ctFamilyCourt);
    W->Show(W->Care2010);
    TClaim1CarePage* P = W->Care2010;
    EXPECT_EQ(P->FinishedBox()->title(), QStringLiteral("Finished with"));
    EXPECT_EQ(P->FinishedBox()->Button(1)->text(), QStringLiteral("Circuit\\District\\Costs Judge"));
    Click(P->PresetsBox(), 0);
    Click(P->ClientBox(), 2);
    Click(P->RegionBox(), 1);
    Click(P->ActingBox(), 1);
    Click(P->FinishedBox(), 1);
    // No client has been added yet, and the fee is still taken once and not multiplied by zero.
    EXPECT_EQ(Claim().Care2010Settings()->FixedFee(), Money("1000"));
    // The parties go straight into the matter, which does not make the page work out its fee
    // again. The click on another finished answer does that: 3 x 1000 = 3000.
    for (int i = 0; i < 3; ++i)
        static_cast<TCaseParty*>(Matter->Parties()->Add(nullptr, -1))->SetIsClient(true);
    Click(P->FinishedBox(), 2);
    EXPECT_EQ(Claim().Care2010Settings()->FixedFee(), Money("3000"));
    EXPECT_EQ(Claim().Care2010Settings()->ThresholdFee(), Money("3000"));
}

TEST_F(Claim1Pages, PrivateLawFeesAddTheLevelsTheirShareAndTheSettlement)
{
    // The three tables get the same amounts, so that differences between the pages' results come
    // from their rules and not from the seeds.
    for (TPFLRSFees* T : {&Presets.PFLRSChildren2010Fees(), &Presets.PFLRSFinancial2010Fees(),
                          &Presets.PFLRSDomesticAbuse2010Fees()}) {
        T->SetFee(kr::PFLRSFee::HN3, Money("500"));
        T->SetFee(kr::PFLRSFee::HN4, Money("300"));
        T->SetFee(kr::PFLRSFee::HNS, Money("200"));
    }
    TClaim1PrivateLawPage* C = W->Children;
    W->Show(C);
    // An unanswered level is greyed.
    EXPECT_EQ(C->Level3Box()->checkState(), Qt::PartiallyChecked);
    Click(C->RegionBox(), 1);
    EXPECT_EQ(Claim().ProviderLocation(), cprrNonLondon);
    Click(C->FinishedBox(), 0);
    // The first click on a greyed level makes it yes. A further click makes it no and does not go
    // back to unanswered.
    Click(C->Level3Box());
    Click(C->Level4Box());
    Click(C->EnforcementBox());
    EXPECT_EQ(Claim().Children2010Settings()->Level3(), cbYes);
    // Both levels give 500 + 300, and enforcement adds half the level 4 fee: 800 + 150 = 950.
    EXPECT_EQ(Claim().Children2010Settings()->FixedFee(), Money("950"));
    EXPECT_EQ(Claim().Children2010Settings()->ThresholdFee(), Money("950"));
    Presets.PFLRSChildren2010Fees().SetFee(kr::PFLRSFee::HN4, Money("333.33"));
    Click(C->Level3Box());
    EXPECT_EQ(Claim().Children2010Settings()->Level3(), cbNo);
    // Only level 4 and enforcement are left: 333.33 x 1.5 = 499.995. The half penny is kept and
    // not rounded off.
    EXPECT_EQ(Claim().Children2010Settings()->FixedFee(), Money("499.995"));
    // The provider location does not set the region.
    Claim().SetProviderLocation(cprrLondon);
    W->Show(C);
    // The region was clicked as index 1 earlier and stays there although the claim now says
    // London. The link runs one way, from the region to the location.
    EXPECT_EQ(C->RegionBox()->ItemIndex(), 1);

    TClaim1PrivateLawPage* F = W->Finance;
    W->Show(F);
    Click(F->RegionBox(), 1);
    Click(F->FinishedBox(), 0);
    Click(F->Level3Box());
    Click(F->SettlementFeeBox());
    // The settlement fee and level 4 or enforcement exclude each other on the page: ticking the
    // settlement closes the other two, and ticking enforcement closes the settlement.
    EXPECT_FALSE(F->Level4Box()->isEnabled());
    EXPECT_FALSE(F->EnforcementBox()->isEnabled());
    Click(F->SettlementFeeBox());
    EXPECT_TRUE(F->Level4Box()->isEnabled());
    Click(F->EnforcementBox());
    EXPECT_FALSE(F->SettlementFeeBox()->isEnabled());
    // Enforcement adds half the level 4 fee even when level 4 is not ticked: 500 + 150 = 650.
    EXPECT_EQ(Claim().Finance2010Settings()->FixedFee(), Money("650"));
    // A stored claim may hold the settlement fee with enforcement: the fee
    // takes both, the threshold not the settlement.
    Claim().Finance2010Settings()->SetSettlementFee(cbYes);
    // Two clicks leave level 3 as it was, at yes. They are there only to have the fees worked out
    // again.
    Click(F->Level3Box());
    Click(F->Level3Box());
    // 500 for level 3, 150 for enforcement and 200 for the settlement make 850. Without the
    // settlement the threshold is 650.
    EXPECT_EQ(Claim().Finance2010Settings()->FixedFee(), Money("850"));
    EXPECT_EQ(Claim().Finance2010Settings()->ThresholdFee(), Money("650"));
    EXPECT_EQ(F->ThresholdFeeBox()->text(), QStringLiteral("650.00"));
    Type(F->ThresholdFeeBox(), QStringLiteral("700"));
    EXPECT_EQ(Claim().Finance2010Settings()->ThresholdFee(), Money("700"));
    // A typed threshold leaves the fee alone, and on this page a typed fee leaves the threshold
    // alone too.
    EXPECT_EQ(Claim().Finance2010Settings()->FixedFee(), Money("850"));
    Type(F->FixedFeeBox(), QStringLiteral("900"));
    EXPECT_EQ(Claim().Finance2010Settings()->FixedFee(), Money("900"));
    EXPECT_EQ(Claim().Finance2010Settings()->ThresholdFee(), Money("700"));
    // An empty fee is refused with a message and the stored 900 stays. The assessed costs table
    // differs: there an empty amount means zero.
    Type(F->FixedFeeBox(), QString());
    EXPECT_EQ(Prompts.Messages.last(), QStringLiteral("Numbers only, please."));
    EXPECT_EQ(Claim().Finance2010Settings()->FixedFee(), Money("900"));
    Type(F->PercentageBox(), QStringLiteral("17.5"));
    EXPECT_EQ(Claim().Finance2010Settings()->Percentage(), Money("17.5"));
    W->Show(F);
    // The percentage is shown without padding, as 17.5, where the fee boxes show two decimals.
    EXPECT_EQ(F->PercentageBox()->text(), QStringLiteral("17.5"));

    TClaim1PrivateLawPage* D = W->DomesticAbuse;
    W->Show(D);
    Click(D->RegionBox(), 1);
    Click(D->FinishedBox(), 0);
    Click(D->Level4Box());
    Click(D->EnforcementBox());
    // The pages do not share one enforcement rule. The children page's half share would give 300 +
    // 150 = 450 here, while this page expects 600.
    EXPECT_EQ(Claim().DomesticAbuse2010Settings()->FixedFee(), Money("600"));
    // A typed fee also becomes the threshold outside the finance page.
    Type(D->FixedFeeBox(), QStringLiteral("610"));
    EXPECT_EQ(Claim().DomesticAbuse2010Settings()->ThresholdFee(), Money("610"));
}

TEST_F(Claim1Pages, APresetsChangeAsksAboutTheBillsFASFeesWhereTheyChange)
{
    // The question is about FAS fees the bill really has, so the part gets the matching aspect and
    // a step with its FAS enabled.
    PartAt(0)->SetNatureOfProceedings(cnpCare2010);
    auto* Step = static_cast<TProceduralStep*>(PartAt(0)->ProceduralSteps()->Add(nullptr, -1));
    Step->FAS()->SetEnabled(true);
    // The starting presets are stored before the page is shown, so the first click is a change
    // from 2011 to 2014. That change asks nothing.
    Claim().Care2010Settings()->SetFixedFeePresets(ffp2011);
    W->Show(W->Care2010);
    Click(W->Care2010->PresetsBox(), 2);
    EXPECT_EQ(Claim().Care2010Settings()->FixedFeePresets(), ffp2014);
    EXPECT_TRUE(Prompts.Questions.isEmpty()) << Prompts.Questions.join(u'|').toStdString();
    Prompts.Script({TPromptAnswer::No});
    Click(W->Care2010->PresetsBox(), 0);
    // The size is asserted first because last() on an empty list is not allowed.
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions.last().startsWith(QStringLiteral("If you change the presets any FAS fees")));
    Prompts.Script({TPromptAnswer::No});
    Click(W->Care2010->PresetsBox(), 1);
    EXPECT_EQ(Prompts.Questions.size(), 2);

    // Children: whenever the bill has children FAS fees.
    // The part's own question about its FAS fees is answered No.
    Prompts.Script({TPromptAnswer::No});
    PartAt(0)->SetNatureOfProceedings(cnpChildren2010);
    // Makes sure the part took the new aspect. Otherwise the children checks below would fail for
    // a reason that has nothing to do with the page.
    ASSERT_EQ(PartAt(0)->NatureOfProceedings(), cnpChildren2010);
    // Drops the questions asked so far, the part's own among them, so that the count below covers
    // the two clicks alone.
    Prompts.Questions.clear();
    W->Show(W->Children);
    // One answer for each of the two clicks, as the children page asks in both directions.
    Prompts.Script({TPromptAnswer::No, TPromptAnswer::No});
    Click(W->Children->PresetsBox(), 1);
    Click(W->Children->PresetsBox(), 0);
    EXPECT_EQ(Prompts.Questions.size(), 2);
}

TEST_F(Claim1Pages, TheClientsGroupsFollowTheFormTypeAndTheOtherProviders)
{
    // The pages are of different classes, and a braced list in a range loop needs one common type,
    // hence the casts to the base.
    for (TClaim1FeePage* P : {static_cast<TClaim1FeePage*>(W->Care2007), static_cast<TClaim1FeePage*>(W->Care2010),
                              static_cast<TClaim1FeePage*>(W->Children), static_cast<TClaim1FeePage*>(W->Finance),
                              static_cast<TClaim1FeePage*>(W->DomesticAbuse)}) {
        W->Show(P);
        // isVisibleTo() asks whether the box would show if the window did, so it reports the
        // page's own hiding and not the state of the window.
        EXPECT_FALSE(P->NoOfClientsAtStartBox()->isVisibleTo(W)) << P->objectName().toStdString();
        EXPECT_FALSE(P->NoOfClientsRetainedBox()->isVisibleTo(W));
    }
    EXPECT_FALSE(W->Care2010->SolicitorFirstActingBox()->isVisibleTo(W));
    Claim().SetFormType(cftCCMS);
    TClaim1CarePage* P = W->Care2010;
    W->Show(P);
    EXPECT_TRUE(P->NoOfClientsAtStartBox()->isVisibleTo(W));
    EXPECT_TRUE(P->SolicitorFirstActingBox()->isVisibleTo(W));
    // The retained group is shown for a CCMS claim but stays closed until other providers are said
    // to have acted.
    EXPECT_FALSE(P->NoOfClientsRetainedBox()->isEnabled());
    EXPECT_EQ(P->NoOfClientsAtStartBox()->title(), QStringLiteral("No. of Clients represented"));
    Click(P->OtherProvidersActedBox());
    EXPECT_TRUE(Claim().Care2010Settings()->OtherProvidersActed());
    EXPECT_TRUE(P->NoOfClientsRetainedBox()->isEnabled());
    EXPECT_EQ(P->NoOfClientsAtStartBox()->title(),
              QStringLiteral("No. of Clients represented prior to change of solicitor"));
    Click(P->NoOfClientsAtStartBox(), 0);
    EXPECT_EQ(Claim().Care2010Settings()->NoOfClientsAtStart(), ccsOne);
    // The number retained cannot exceed the number at the start: with one client at the start the
    // second choice is closed, and choosing the second answer at the start opens it.
    EXPECT_FALSE(P->NoOfClientsRetainedBox()->Button(1)->isEnabled());
    Click(P->NoOfClientsAtStartBox(), 1);
    EXPECT_TRUE(P->NoOfClientsRetainedBox()->Button(1)->isEnabled());

    // The special Children Act panel.
    EXPECT_FALSE(P->SCALinkedCasesBox()->isEnabled());
    Click(P->SCABox());
    EXPECT_TRUE(Claim().Care2010Settings()->SCA());
    EXPECT_TRUE(P->SCALinkedCasesBox()->isEnabled());

    // Other public law: the rates only for a CCMS claim.
    W->Show(W->OtherPublicLaw);
    EXPECT_TRUE(W->OtherPublicLaw->FamilyRatesBox()->isEnabled());
    Click(W->OtherPublicLaw->FamilyRatesBox(), 1);
    EXPECT_TRUE(Claim().OtherPublicLaw2010Settings()->FamilyRates());
    Claim().SetFormType(cftClaim1);
    W->Show(W->OtherPublicLaw);
    EXPECT_FALSE(W->OtherPublicLaw->FamilyRatesBox()->isEnabled());
    // Closing the group for another form type keeps the answer on show, so it is not lost if the
    // claim goes back to CCMS.
    EXPECT_EQ(W->OtherPublicLaw->FamilyRatesBox()->ItemIndex(), 1);
}

TEST_F(Claim1Pages, TheNotesLinkShowsTheNoteLineByLine)
{
    W->Show(W->Care2010);
    // The signal is raised directly, which saves finding the link's place in the label for a mouse
    // click.
    emit W->Care2010->NotesLabel()->linkActivated(QStringLiteral("notes"));
    ASSERT_FALSE(Prompts.Messages.isEmpty());
    const QStringList Lines = Prompts.Messages.last().split(u'\n');
    // The care pages take the true variant of the note and the private law pages the false one, as
    // the finance page shows below.
    EXPECT_EQ(Lines, kr::OtherProvidersNoteLines(true));
    // The space at the end is part of the text and must stay for the comparison to hold.
    EXPECT_EQ(Lines[2], QStringLiteral("If you are completing a CCMS claim we believe that you should complete this "
                                       "section as follows: "));
    W->Show(W->Finance);
    emit W->Finance->NotesLabel()->linkActivated(QStringLiteral("notes"));
    EXPECT_EQ(Prompts.Messages.last().split(u'\n'), kr::OtherProvidersNoteLines(false));
}

TEST_F(Claim1Pages, EveryPageFitsTheSpaceOfTheSmallestWindowAndPicturesOfThemAreKept)
{
    // The claim window's smallest size leaves its pages about this much
    // beside the section list.
    W->setMinimumSize(0, 0);
    W->resize(760, 640);
    // The window system may apply the new size later, so the test waits for it before measuring
    // anything.
    ASSERT_TRUE(kr::test::WaitUntil([this] { return W->size() == QSize(760, 640); }));
    // A CCMS claim shows the client groups that other form types hide, so the pages are measured
    // with more on them.
    Claim().SetFormType(cftCCMS);
    const std::pair<TClaim1Page*, const char*> Shown[] = {
        {W->Counsel, "CounselExperts"}, {W->Assessed, "AssessedCosts"}, {W->Care2007, "Care2007"},
        {W->Care2010, "Care2011"}, {W->OtherPublicLaw, "OtherPublicLaw"}, {W->Children, "Children"},
        {W->Finance, "Finance"}, {W->DomesticAbuse, "DomesticAbuse"}};
    for (const auto& [Page, Name] : Shown) {
        W->Show(Page);
        // Lets the pending layout work finish, so that the positions checked and the picture kept
        // are those of the page now on top.
        QCoreApplication::processEvents();
        kr::test::ExpectNamedChildrenInside(*W, Name);
        EXPECT_TRUE(kr::test::KeepPicture(*W, QStringLiteral("claim1pages"), QLatin1String(Name)));
    }
}
