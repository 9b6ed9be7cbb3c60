/*
 * Runs two pages of a legal-aid claim window: one for the counsel answers and the joint-expert
 * table, the other for assessed costs and counsel's fees. Both pages ask the host for the claim
 * when they need it, and it can be null. The joint-expert table is loaded from a single text and
 * written back as one when the focus leaves it or rows are deleted. The assessed tables instead
 * pass each checked cell straight to its line or counsel, then show what that object kept. The
 * buttons above the assessed lines record an undo entry, change the claim's list and redraw the
 * table from it.
 */
#include "legalaid/windows/claim1counselpages.h"

#include "core/bill/bill.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "core/framework/prompt.h"
#include "core/work/counsel.h"
#include "grid/wrappers/krcheckbox.h"
#include "grid/wrappers/krcombobox.h"
#include "grid/wrappers/krmemo.h"
#include "hub/commandhub.h"
#include "hub/picklists.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1ass.h"
#include "legalaid/jointexperts.h"
#include "legalaid/windows/claim1heading.h"
#include "legalaid/windows/claim1memo.h"
#include "windows/base/krform.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// The joint-expert table always shows four rows below its header.
constexpr int JointExpertMinRows = 4;

// An answer's position here is cast to TClaim1Bool and back with no lookup, so the order of these
// texts must match the values of that enumeration.
const QStringList& CounselAnswers()
{
    static const QStringList Items{QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Unknown")};
    return Items;
}


TkrRadioGroup* AnswerBox(const char* Name, const QString& Caption, QWidget* Parent)
{
    auto* Box = new TkrRadioGroup(Caption, Parent);
    Box->setObjectName(QLatin1String(Name));
    Box->SetItems(CounselAnswers());
    return Box;
}

// A QTableWidget cell that was never given an item returns null; it reads as empty text here, so
// RowBlank counts it as blank.
QString CellText(const QTableWidget* Grid, int Row, int Col)
{
    const QTableWidgetItem* Item = Grid->item(Row, Col);
    return Item ? Item->text() : QString();
}

// Creates the item on first use, after which the grid owns it. The flags are set again on each
// call, so writing a read-only cell without the last argument makes it editable.
void SetCell(QTableWidget* Grid, int Row, int Col, const QString& Text, bool Editable = true)
{
    QTableWidgetItem* Item = Grid->item(Row, Col);
    if (!Item) {
        Item = new QTableWidgetItem;
        Grid->setItem(Row, Col, Item);
    }
    Item->setText(Text);
    Qt::ItemFlags Flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Editable)
        Flags |= Qt::ItemIsEditable;
    Item->setFlags(Flags);
}

// Tab or Right in the last cell, or Down on the last row, adds a row and
// goes to its first cell.
class TJointExpertGrid final : public TkrAdvStringGrid
{
public:
    using TkrAdvStringGrid::TkrAdvStringGrid;

protected:
    // The view asks this method where a key should lead, so the new row must exist before its
    // index is returned. With four rows, Tab in the last column of row 3 adds row 4 and returns
    // its column 0. With no current cell both tests are false and the base class decides.
    QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) override
    {
        const QModelIndex Current = currentIndex();
        const bool LastRow = Current.isValid() && Current.row() == rowCount() - 1;
        const bool LastCol = Current.isValid() && Current.column() == columnCount() - 1;
        if (LastRow && (Action == MoveDown || (LastCol && (Action == MoveNext || Action == MoveRight)))) {
            const int Row = rowCount();
            setRowCount(Row + 1);
            // Adding a row creates no items by itself, and SelectJointExpertText hands a cell's
            // item to editItem, so the new cells get empty ones.
            for (int C = 0; C < columnCount(); ++C)
                SetCell(this, Row, C, QString());
            return model()->index(Row, 0);
        }
        return TkrAdvStringGrid::moveCursor(Action, Modifiers);
    }
};

// The "Type" column's pick list; an automatic line's type has no editor.
class TTypeDelegate final : public QStyledItemDelegate
{
public:
    // The grid is made the parent because a Qt view does not take ownership of a delegate set on
    // it.
    TTypeDelegate(TClaim1AssessedPage& Page, TkrAdvStringGrid* Grid)
        : QStyledItemDelegate(Grid), FPage(Page), FGrid(Grid)
    {
    }
    // Returning null makes the view open no editor. The blank row shown for an empty list has no
    // line behind it, so it is refused too. The choices are read from the page at each opening and
    // so match its latest redraw.
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem&, const QModelIndex& Index) const override
    {
        if (!FPage.RowLine(Index.row()) || FPage.TypeLocked(Index.row()))
            return nullptr;
        auto* Combo = new QComboBox(Parent);
        Combo->addItems(FPage.TypeItems());
        return Combo;
    }
    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override
    {
        if (auto* Combo = qobject_cast<QComboBox*>(Editor))
            Combo->setCurrentText(Index.data().toString());
    }
    // The choice goes through the grid's ValidateCell, with the column before the row, and is not
    // written to the model here.
    void setModelData(QWidget* Editor, QAbstractItemModel*, const QModelIndex& Index) const override
    {
        if (auto* Combo = qobject_cast<QComboBox*>(Editor))
            FGrid->ValidateCell(Index.column(), Index.row(), Combo->currentText());
    }

private:
    TClaim1AssessedPage& FPage;
    TkrAdvStringGrid* FGrid;
};

// Shift+Enter on the assessed-costs table, in a cell or its editor.
class TShiftEnterFilter final : public QObject
{
public:
    TShiftEnterFilter(TClaim1AssessedPage& Page, TkrAdvStringGrid* Grid) : QObject(Grid), FPage(Page), FGrid(Grid)
    {
    }
    // Returning false passes the event on to its usual handling, while true uses it up, so the
    // grid or editor does not also act on a Shift+Enter that has been handled. Both the main
    // Return key and the keypad Enter count.
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::KeyPress)
            return false;
        const auto* Key = static_cast<QKeyEvent*>(Event);
        if ((Key->key() != Qt::Key_Return && Key->key() != Qt::Key_Enter)
            || !(Key->modifiers() & Qt::ShiftModifier))
            return false;
        if (auto* Editor = qobject_cast<QWidget*>(Watched); Editor && Editor != FGrid) {
            // The typed text is the cell's first.
            QAbstractItemDelegate* Delegate = FGrid->itemDelegateForIndex(FGrid->currentIndex());
            // commitData makes the view take over the editor's text, so it has to come before
            // closeEditor. Both come before SplitCurrentCell, which reads the cell and then
            // redraws the table.
            Q_EMIT Delegate->commitData(Editor);
            Q_EMIT Delegate->closeEditor(Editor, QAbstractItemDelegate::NoHint);
        }
        FPage.SplitCurrentCell();
        return true;
    }

private:
    TClaim1AssessedPage& FPage;
    TkrAdvStringGrid* FGrid;
};

} // namespace

// Counsel & Experts ----------------------------------------------------------------------

TClaim1CounselPage::TClaim1CounselPage(TClaim1PageHost& aHost, QWidget* Parent) : TClaim1Page(aHost, Parent)
{
    setObjectName(QStringLiteral("CounselPage"));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Claim1PageHeading(QStringLiteral("Counsel & Experts"), this));

    auto* Answers3 = new QHBoxLayout;
    FClaimsSubmittedBox =
        AnswerBox("FGFCounselClaimsSubmittedBox", QStringLiteral("Have all claims by Counsel been paid?"), this);
    FCaseEscapedBox = AnswerBox("FGFCaseEscapedBox", QStringLiteral("Has case escaped FGF scheme?"), this);
    FMOJStandardsBox = AnswerBox("MOJStandardsBox", QStringLiteral("Experts Meet MOJ Standards?"), this);
    for (TkrRadioGroup* Box : {FClaimsSubmittedBox, FCaseEscapedBox, FMOJStandardsBox})
        Answers3->addWidget(Box, 0, Qt::AlignTop);
    Answers3->addStretch(1);
    Layout->addLayout(Answers3);

    FReasonsLabel = new QLabel(QStringLiteral("Reasons:"), this);
    FReasonsLabel->setObjectName(QStringLiteral("MOJReasonsLabel"));
    FReasonsBox = new TClaim1Memo(this);
    FReasonsBox->setObjectName(QStringLiteral("MOJStandardsJustificationBox"));
    FReasonsBox->SetCaption(QStringLiteral("Reasons:"));
    FReasonsBox->setMaximumHeight(90);
    FReasonsLabel->setBuddy(FReasonsBox);
    Layout->addWidget(FReasonsLabel);
    Layout->addWidget(FReasonsBox);

    auto* ExpertsLabel = new QLabel(QStringLiteral("Joint Experts:"), this);
    Layout->addWidget(ExpertsLabel);
    auto* GridRow = new QHBoxLayout;
    FGrid = new TJointExpertGrid(JointExpertMinRows, kr::JointExpertCells, this);
    FGrid->setObjectName(QStringLiteral("JointExpertGrid"));
    FGrid->setHorizontalHeaderLabels({QStringLiteral("Expert Type"), QStringLiteral("Party Name"),
                                      QStringLiteral("Solicitor"), QStringLiteral("Certificate Ref"),
                                      QStringLiteral("Apportioned %")});
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Tab reaches moveCursor as MoveNext only while this is on, and TJointExpertGrid relies on
    // that to add a row after the last cell.
    FGrid->setTabKeyNavigation(true);
    FGrid->verticalHeader()->hide();
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    ExpertsLabel->setBuddy(FGrid);
    GridRow->addWidget(FGrid, 1);
    auto* Buttons = new QVBoxLayout;
    FInsertBtn = new QPushButton(QStringLiteral("Insert"), this);
    FInsertBtn->setObjectName(QStringLiteral("InsertJEBtn"));
    FDeleteCurrentBtn = new QPushButton(QStringLiteral("Delete Current"), this);
    FDeleteCurrentBtn->setObjectName(QStringLiteral("DeleteCurrentJEBtn"));
    FDeleteAllBtn = new QPushButton(QStringLiteral("Delete All"), this);
    FDeleteAllBtn->setObjectName(QStringLiteral("DeleteAllJEBtn"));
    for (QPushButton* B : {FInsertBtn, FDeleteCurrentBtn, FDeleteAllBtn})
        Buttons->addWidget(B);
    Buttons->addStretch(1);
    GridRow->addLayout(Buttons);
    Layout->addLayout(GridRow, 1);
    // These two act on the table's current row, so they wait until GridFocusChanged sees the focus
    // enter the table.
    FInsertBtn->setEnabled(false);
    FDeleteCurrentBtn->setEnabled(false);

    // The claim is fetched at the time of the click and not captured, so the handler keeps working
    // if the host changes its claim. A negative index means no answer is chosen and must not be
    // cast to TClaim1Bool.
    const auto OnAnswer = [this](TkrRadioGroup* Box, void (TClaim1::*Setter)(TClaim1Bool)) {
        Box->OnClick = [this, Box, Setter] {
            if (TClaim1* Claim = Host().Claim(); Claim && Box->ItemIndex() >= 0)
                (Claim->*Setter)(TClaim1Bool(Box->ItemIndex()));
        };
    };
    OnAnswer(FClaimsSubmittedBox, &TClaim1::SetFGFCounselClaimsSubmitted);
    // Unlike the box before it, this one also has the host set its claim controls again, once the
    // claim has taken the new answer.
    FCaseEscapedBox->OnClick = [this] {
        TClaim1* Claim = Host().Claim();
        if (!Claim || FCaseEscapedBox->ItemIndex() < 0)
            return;
        Claim->SetFGFCaseEscaped(TClaim1Bool(FCaseEscapedBox->ItemIndex()));
        Host().EnableClaimControls();
    };
    // EnablePage reads the answer from the claim and not from the box, so the setter has to run
    // first.
    FMOJStandardsBox->OnClick = [this] {
        TClaim1* Claim = Host().Claim();
        if (!Claim || FMOJStandardsBox->ItemIndex() < 0)
            return;
        Claim->SetMOJStandards(TClaim1Bool(FMOJStandardsBox->ItemIndex()));
        EnablePage();
    };
    FReasonsBox->OnExit = [this] {
        TClaim1* Claim = Host().Claim();
        if (!Claim)
            return;
        Claim->SetMOJStandardsJustification(FReasonsBox->toPlainText());
        // The claim may keep a text that differs from what was typed, so it is read back. The box
        // is rewritten only on a difference, since setPlainText resets the cursor and the box's
        // own undo history.
        if (FReasonsBox->toPlainText() != Claim->MOJStandardsJustification())
            FReasonsBox->setPlainText(Claim->MOJStandardsJustification());
    };
    connect(FInsertBtn, &QPushButton::clicked, this, [this] { InsertJEBtnClick(); });
    connect(FDeleteCurrentBtn, &QPushButton::clicked, this, [this] { DeleteCurrentJEBtnClick(); });
    connect(FDeleteAllBtn, &QPushButton::clicked, this, [this] { DeleteAllJEBtnClick(); });
    FFocusHook = connect(qApp, &QApplication::focusChanged, this,
                         [this](QWidget* Old, QWidget* Now) { GridFocusChanged(Old, Now); });
}

// The application object outlives the page, and Qt drops the connection by itself only in the
// QObject destructor. Without this line a focus change during destruction could call
// GridFocusChanged on a page whose members are already gone.
TClaim1CounselPage::~TClaim1CounselPage() { disconnect(FFocusHook); }

bool TClaim1CounselPage::Updating() const { return FUpdating || Host().Updating(); }

void TClaim1CounselPage::RefreshCounselAndExperts()
{
    TClaim1* Claim = Host().Claim();
    if (!Claim)
        return;
    // The earlier value is put back at the end instead of false, so a refresh inside another one
    // does not end the outer one's updating state too soon.
    const bool Was = FUpdating;
    FUpdating = true;
    FClaimsSubmittedBox->SetItemIndex(int(Claim->FGFCounselClaimsSubmitted()));
    FCaseEscapedBox->SetItemIndex(int(Claim->FGFCaseEscaped()));
    FMOJStandardsBox->SetItemIndex(int(Claim->MOJStandards()));
    if (FReasonsBox->toPlainText() != Claim->MOJStandardsJustification())
        FReasonsBox->setPlainText(Claim->MOJStandardsJustification());
    LoadJointExperts();
    FUpdating = Was;
    EnablePage();
}

// The reasons apply only to a "No" on MOJ standards; for the other answers, or with no claim, the
// box and its label are disabled.
void TClaim1CounselPage::EnablePage()
{
    const TClaim1* Claim = Host().Claim();
    const bool Reasons = Claim && Claim->MOJStandards() == cbNo;
    FReasonsBox->setEnabled(Reasons);
    FReasonsLabel->setEnabled(Reasons);
}

// Finds the control that belongs to one of the two indexes this page knows; other indexes give
// null, which the caller has to expect.
QWidget* TClaim1CounselPage::IndexedControl(int Index)
{
    switch (Index) {
    case Claim1MOJReasonsIndex: return FReasonsBox;
    case Claim1JointExpertsIndex: return FGrid;
    default: return nullptr;
    }
}

void TClaim1CounselPage::ClearRow(int Row)
{
    for (int C = 0; C < kr::JointExpertCells; ++C)
        SetCell(FGrid, Row, C, QString());
}

// Cells holding nothing but spaces count as blank, so such a row is neither stored nor kept at the
// end of the table after a deletion.
bool TClaim1CounselPage::RowBlank(int Row) const
{
    for (int C = 0; C < kr::JointExpertCells; ++C)
        if (!CellText(FGrid, Row, C).trimmed().isEmpty())
            return false;
    return true;
}

// Rebuilds the table from the claim's text. It is first cut back to four cleared rows, so nothing
// from an earlier claim remains, and that is also how it stays when there is no claim.
void TClaim1CounselPage::LoadJointExperts()
{
    const TClaim1* Claim = Host().Claim();
    // Filling cells would otherwise send the table's change signals as if the user had typed.
    const QSignalBlocker Block(FGrid);
    FGrid->setRowCount(JointExpertMinRows);
    for (int R = 0; R < JointExpertMinRows; ++R)
        ClearRow(R);
    if (!Claim)
        return;
    const QStringList Cells = kr::SplitJointExperts(Claim->JointExperts());
    for (qsizetype I = 0; I < Cells.size(); ++I) {
        // Taking five cells to a row, as the headings do, cell 17 goes to row 3, column 2. Row 3
        // is the last of the four starting rows, so the table grows to five and row 4 stays blank
        // for the next entry.
        const int Row = int(I / kr::JointExpertCells);
        // One blank row always follows the last one filled.
        if (Row >= FGrid->rowCount() - 1) {
            const int Old = FGrid->rowCount();
            FGrid->setRowCount(Row + 2);
            for (int R = Old; R < FGrid->rowCount(); ++R)
                ClearRow(R);
        }
        SetCell(FGrid, Row, int(I % kr::JointExpertCells), Cells[I]);
    }
}

// Writes the whole table to the claim as one text. Blank rows are left out of that text but stay
// on screen, so a gap between two experts closes at the next load.
void TClaim1CounselPage::StoreJointExperts()
{
    TClaim1* Claim = Host().Claim();
    if (!Claim)
        return;
    QStringList Cells;
    for (int R = 0; R < FGrid->rowCount(); ++R) {
        for (int C = 0; C < kr::JointExpertCells; ++C) {
            const QString Text = CellText(FGrid, R, C);
            // The trimmed text is put back into the cell too, so the table shows what is stored.
            if (Text.trimmed() != Text)
                SetCell(FGrid, R, C, Text.trimmed());
        }
        if (RowBlank(R))
            continue;
        for (int C = 0; C < kr::JointExpertCells; ++C)
            Cells << CellText(FGrid, R, C);
    }
    // The comparison below ignores letter case: changing "smith" to "Smith" is stored but makes no
    // undo entry.
    const QString Old = Claim->JointExperts();
    const QString New = kr::JoinJointExperts(Cells);
    // The entry holds the claim as it was, so it comes before the change.
    if (Old.compare(New, Qt::CaseInsensitive) != 0)
        UndoUI->CreateUserEdit(udJointExpert, Old, New, wtClaim1);
    Claim->SetJointExperts(New);
    // Storing normally means that the focus has left the table. The delete handlers store while
    // the user is still working there, so they call GiveGridFocus afterwards to turn the buttons
    // on again.
    SetButtonsEnabled(false);
}

void TClaim1CounselPage::SetButtonsEnabled(bool Value)
{
    for (QPushButton* B : {FInsertBtn, FDeleteCurrentBtn, FDeleteAllBtn})
        B->setEnabled(Value);
}

// Runs for each focus change in the application and picks out the moves into and out of the table.
// A cell's editor is a descendant of the grid, so it counts as inside.
void TClaim1CounselPage::GridFocusChanged(QWidget* Old, QWidget* Now)
{
    const auto InGrid = [this](const QWidget* W) { return W && (W == FGrid || FGrid->isAncestorOf(W)); };
    if (InGrid(Now) && !InGrid(Old)) {
        SetButtonsEnabled(true);
        return;
    }
    // Moving between a cell and its editor stays inside the table, and moves elsewhere in the
    // program never touched it; neither may store.
    if (!InGrid(Old) || InGrid(Now))
        return;
    // The buttons act on the table first and give it the focus back.
    if (Now == FInsertBtn || Now == FDeleteCurrentBtn || Now == FDeleteAllBtn)
        return;
    // Leaving the window (no focus here any more) stores too.
    StoreJointExperts();
}

// Puts an empty row above the current one and returns to the table. Nothing is stored here: the
// row reaches the claim when the focus leaves the table, and only if it has been filled in.
void TClaim1CounselPage::InsertJEBtnClick()
{
    // With no current cell currentRow is -1, which becomes 0. The inner max keeps the upper bound
    // from falling below the lower one in an empty table, which std::clamp does not allow.
    const int Row = std::clamp(FGrid->currentRow(), 0, std::max(0, FGrid->rowCount() - 1));
    FGrid->insertRow(Row);
    ClearRow(Row);
    FGrid->setCurrentCell(Row, std::max(0, FGrid->currentColumn()));
    GiveGridFocus();
}

void TClaim1CounselPage::GiveGridFocus()
{
    FGrid->setFocus(Qt::OtherFocusReason);
    // Storing disabled the buttons; the table keeps the focus, so they are
    // its again.
    const QWidget* Focus = QApplication::focusWidget();
    // The focus is checked and not assumed, because setFocus does not take effect at once in a
    // window that is not active. If the table already had the focus, no change is reported, so
    // GridFocusChanged would not enable the buttons.
    SetButtonsEnabled(Focus && (Focus == FGrid || FGrid->isAncestorOf(Focus)));
}

// Removes the current row and tidies the end of the table. If five filled rows and a blank one
// lose a filled row, the trailing blank is removed too, leaving four, and one fresh blank makes
// five. If two filled rows remain, the table is padded to the minimum of four.
void TClaim1CounselPage::DeleteCurrentJEBtnClick()
{
    if (FGrid->rowCount() > 0 && FGrid->currentRow() >= 0)
        FGrid->removeRow(FGrid->currentRow());
    // This stops at the last row with text, so blank rows between filled ones are kept.
    while (FGrid->rowCount() >= 1 && RowBlank(FGrid->rowCount() - 1))
        FGrid->removeRow(FGrid->rowCount() - 1);
    const int Old = FGrid->rowCount();
    FGrid->setRowCount(std::max(Old + 1, JointExpertMinRows));
    for (int R = Old; R < FGrid->rowCount(); ++R)
        ClearRow(R);
    // The move of the focus from the table to the button did not store, so it is done here.
    // GiveGridFocus must follow, as storing disables the buttons.
    StoreJointExperts();
    GiveGridFocus();
}

// After this the four remaining rows are blank, so StoreJointExperts joins an empty list of cells.
void TClaim1CounselPage::DeleteAllJEBtnClick()
{
    FGrid->setRowCount(JointExpertMinRows);
    for (int R = 0; R < JointExpertMinRows; ++R)
        ClearRow(R);
    FGrid->setCurrentCell(0, 0);
    StoreJointExperts();
    GiveGridFocus();
}

// Opens the cell that holds a given stretch of the claim's joint-expert text and selects that
// stretch in its editor. The row is worked out from the claim's text, so it fits the table as
// LoadJointExperts fills it.
void TClaim1CounselPage::SelectJointExpertText(int Start, int Length)
{
    const TClaim1* Claim = Host().Claim();
    if (!Claim)
        return;
    const QString Text = Claim->JointExperts();
    const kr::TJointExpertPlace From = kr::JointExpertPlaceAt(Text, Start);
    // A negative length is taken as zero, so the end never lies before the start.
    const kr::TJointExpertPlace To = kr::JointExpertPlaceAt(Text, Start + std::max(0, Length));
    const int Row = From.Cell / kr::JointExpertCells;
    const int Col = From.Cell % kr::JointExpertCells;
    if (Row >= FGrid->rowCount())
        return;
    FGrid->setCurrentCell(Row, Col);
    FGrid->setFocus(Qt::OtherFocusReason);
    FGrid->editItem(FGrid->item(Row, Col));
    // editItem does not return the editor, so it is looked for under the viewport; line edits that
    // are hidden are passed over.
    for (QLineEdit* Editor : FGrid->viewport()->findChildren<QLineEdit*>()) {
        if (!Editor->isVisibleTo(FGrid))
            continue;
        // A negative offset selects the whole cell. From offset 3 to offset 8 of the same cell, 5
        // characters are selected. If the end lies in another cell, the selection runs to the end
        // of this one: 9 characters of a 12-character text from offset 3.
        if (From.Offset < 0)
            Editor->selectAll();
        else
            Editor->setSelection(From.Offset, To.Cell == From.Cell && To.Offset >= From.Offset
                                                  ? To.Offset - From.Offset
                                                  : Editor->text().size() - From.Offset);
    }
}

// Assessed Costs -------------------------------------------------------------------------

TClaim1AssessedPage::TClaim1AssessedPage(TClaim1PageHost& aHost, QWidget* Parent) : TClaim1Page(aHost, Parent)
{
    setObjectName(QStringLiteral("AssessedPage"));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Claim1PageHeading(QStringLiteral("Assessed Costs"), this));

    auto* AspectRow = new QHBoxLayout;
    auto* AspectLabel = new QLabel(QStringLiteral("Aspect (for Assessed Costs)"), this);
    FAspectBox = new TkrAdvComboBox(this);
    FAspectBox->setObjectName(QStringLiteral("AssessedNatureOfProceedingsBox"));
    FAspectBox->SetLabelCaption(AspectLabel->text());
    AspectLabel->setBuddy(FAspectBox);
    AspectRow->addWidget(AspectLabel);
    AspectRow->addWidget(FAspectBox);
    AspectRow->addStretch(1);
    Layout->addLayout(AspectRow);

    FDisbsAutoBox = new TkrCheckBox(QStringLiteral("Calculate disbursements automatically"), this);
    FDisbsAutoBox->setObjectName(QStringLiteral("AssDisbsAutoBox"));
    Layout->addWidget(FDisbsAutoBox);

    auto* Tools = new QHBoxLayout;
    const auto Tool = [this, Tools](const char* Name, const QString& Caption, const QString& Hint) {
        auto* B = new QToolButton(this);
        B->setObjectName(QLatin1String(Name));
        B->setText(Caption);
        B->setToolTip(Hint);
        // A tool button by default takes the focus from Tab but not from a click. With StrongFocus
        // a click also takes it from an open cell editor, whose text is then committed before the
        // button acts on the list.
        B->setFocusPolicy(Qt::StrongFocus);
        Tools->addWidget(B);
        return B;
    };
    FNewBtn = Tool("NewAssCostsBtn", QStringLiteral("New"), QStringLiteral("Add an assessed costs item"));
    FInsertBtn = Tool("InsertAssCostsBtn", QStringLiteral("Insert"), QStringLiteral("Insert an assessed costs item"));
    FMoveUpBtn =
        Tool("MoveUpAssCostsBtn", QStringLiteral("Move Up"), QStringLiteral("Move selected assessed costs item up"));
    FMoveDownBtn = Tool("MoveDownAssCostsBtn", QStringLiteral("Move Down"),
                        QStringLiteral("Move selected Assessed costs item down"));
    FDeleteBtn =
        Tool("DeleteAssCostsBtn", QStringLiteral("Delete"), QStringLiteral("Delete selected assessed costs item"));
    Tools->addStretch(1);
    Layout->addLayout(Tools);

    FGrid = new TkrAdvStringGrid(1, 3, this);
    FGrid->setObjectName(QStringLiteral("AssessedGrid"));
    FGrid->setHorizontalHeaderLabels({QStringLiteral("Type"), QStringLiteral("Net"), QStringLiteral("VAT")});
    FGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    // Just the "Type" column gets the pick list; the amount columns keep the grid's usual text
    // editor.
    FGrid->setItemDelegateForColumn(0, new TTypeDelegate(*this, FGrid));
    FGrid->verticalHeader()->hide();
    Layout->addWidget(FGrid, 2);

    auto* CounselLabel = new QLabel(QStringLiteral("Counsel's Fees:"), this);
    FCounselAutoBox = new TkrCheckBox(QStringLiteral("Calculate automatically"), this);
    FCounselAutoBox->setObjectName(QStringLiteral("AssCounselAutoBox"));
    auto* CounselRow = new QHBoxLayout;
    CounselRow->addWidget(CounselLabel);
    CounselRow->addWidget(FCounselAutoBox);
    CounselRow->addStretch(1);
    Layout->addLayout(CounselRow);
    FCounselGrid = new TkrAdvStringGrid(0, 3, this);
    FCounselGrid->setObjectName(QStringLiteral("ColAssessedGrid"));
    FCounselGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Counsel Name"), QStringLiteral("Net"), QStringLiteral("VAT")});
    FCounselGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    FCounselGrid->verticalHeader()->hide();
    FCounselGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FCounselGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                  | QAbstractItemView::AnyKeyPressed);
    Layout->addWidget(FCounselGrid, 1);

    FAspectBox->OnChange = [this] { AspectChange(); };
    // clicked does not fire for setChecked, so ticking the box during a refresh does not come back
    // here. The claim takes the value first, because ApplyAssDisbsAuto sets the box from the
    // claim.
    connect(FDisbsAutoBox, &QCheckBox::clicked, this, [this] {
        TClaim1* Claim = Host().Claim();
        if (!Claim || Updating())
            return;
        Claim->SetAssDisbsAuto(FDisbsAutoBox->isChecked());
        ApplyAssDisbsAuto();
    });
    connect(FCounselAutoBox, &QCheckBox::clicked, this, [this] { AssCounselAutoClick(); });
    connect(FNewBtn, &QToolButton::clicked, this, [this] { NewAssCostsBtnClick(); });
    connect(FInsertBtn, &QToolButton::clicked, this, [this] { InsertAssCostsBtnClick(); });
    connect(FMoveUpBtn, &QToolButton::clicked, this, [this] { MoveUpAssCostsBtnClick(); });
    connect(FMoveDownBtn, &QToolButton::clicked, this, [this] { MoveDownAssCostsBtnClick(); });
    connect(FDeleteBtn, &QToolButton::clicked, this, [this] { DeleteAssCostsBtnClick(); });
    FGrid->OnCellValidate = [this](int Col, int Row, QString& Value, bool& Valid) {
        CellValidate(Col, Row, Value, Valid);
    };
    FCounselGrid->OnCellValidate = [this](int Col, int Row, QString& Value, bool& Valid) {
        CounselCellValidate(Col, Row, Value, Valid);
    };
    auto* Filter = new TShiftEnterFilter(*this, FGrid);
    FGrid->installEventFilter(Filter);
    // A cell's editor hears the key first.
    FFocusHook = connect(qApp, &QApplication::focusChanged, this, [this, Filter](QWidget*, QWidget* Now) {
        // Qt calls the filter installed last first, so Shift+Enter is seen here before the
        // delegate's own filter can take it as a plain Enter. Installing the same filter again on
        // an editor only moves it and does not make it run twice.
        if (Now && Now != FGrid && FGrid->viewport()->isAncestorOf(Now))
            Now->installEventFilter(Filter);
    });
    // Done last, so that a call to the page through this registration finds its controls built.
    SetAssessedCostsView(this);
}

TClaim1AssessedPage::~TClaim1AssessedPage()
{
    // As on the other page, the focus hook must go before the members do, and the registration
    // made at the end of the constructor is withdrawn with it.
    disconnect(FFocusHook);
    ClearAssessedCostsView(this);
}

bool TClaim1AssessedPage::Updating() const { return FUpdating || Host().Updating(); }

// In a stacked widget the page counts as showing when it is the current one, even if something
// further out hides the stack. With any other parent, its own visibility decides. A hidden window
// means no in both cases.
bool TClaim1AssessedPage::ShowingAssessedCosts() const
{
    if (!window()->isVisible())
        return false;
    if (const auto* Stack = qobject_cast<const QStackedWidget*>(parentWidget()))
        return Stack->currentWidget() == this;
    return isVisible();
}

// A window that is closing is left alone, so no refresh is started while it is being taken down.
void TClaim1AssessedPage::OnUpdateAssessedCosts()
{
    if (const auto* Form = qobject_cast<const TkrForm*>(window()); Form && Form->Closing())
        return;
    RefreshPage();
}

void TClaim1AssessedPage::RefreshAssessedCosts()
{
    TClaim1* Claim = Host().Claim();
    if (!Claim)
        return;
    const bool Was = FUpdating;
    FUpdating = true;
    {
        const QSignalBlocker Block(FAspectBox);
        // The list of aspects is filled once, on the first refresh that has a claim.
        if (FAspectBox->count() == 0)
            FAspectBox->addItems(kr::GetNAtureOfProceedings());
        // The item index is the numeric value of TNatureOfProceedings, and AspectChange casts it
        // back, so the order of the items has to match the enumeration.
        FAspectBox->setCurrentIndex(int(Claim->AssessedNatureOfProceedings()));
        FAspectBox->RememberText();
    }
    FDisbsAutoBox->setChecked(Claim->AssDisbsAuto());
    UpdateAssessedGrid();
    RefreshCounselGrid();
    FUpdating = Was;
}

void TClaim1AssessedPage::EnablePage()
{
    const TClaim1* Claim = Host().Claim();
    const bool Wanted = Claim && Claim->WantCostsFromAssessedGrid();
    FGrid->setEnabled(Wanted);
    // Calculated counsel amounts are not for typing, so this table also needs its automatic box to
    // be off.
    FCounselGrid->setEnabled(Wanted && !FCounselAutoBox->isChecked());
}

// Expert and other disbursement lines are locked while they are calculated. This reads the check
// box and not the claim, so the box must be brought up to date before rows are drawn.
bool TClaim1AssessedPage::TypeLocked(int Row) const
{
    const TClaim1Ass* Line = RowLine(Row);
    return Line && FDisbsAutoBox->isChecked()
           && (Line->WorkType() == awtExpert || Line->WorkType() == awtOtherDisbs);
}

// Table row and list position are the same number here. For an empty list the table still shows
// one row, and that row gives null, which keeps edits and splits from reaching a line that does
// not exist.
TClaim1Ass* TClaim1AssessedPage::RowLine(int Row) const
{
    const TClaim1* Claim = Host().Claim();
    if (!Claim || Row < 0 || Row >= Claim->AssItems()->Count())
        return nullptr;
    return dynamic_cast<TClaim1Ass*>(Claim->AssItems()->GetItem(Row));
}

// The table leaves out some counsel, so a row number is not a position in the bill's list. If
// counsel 0 is left out and 1 and 2 are shown, table row 0 stands for counsel 1.
TCounsel* TClaim1AssessedPage::RowCounsel(int Row) const
{
    const QTableWidgetItem* Item = FCounselGrid->item(Row, 0);
    TClaim1* Claim = Host().Claim();
    const auto* Bill = Claim ? dynamic_cast<const TBill*>(Claim->FindOwner(u"TBill")) : nullptr;
    if (!Item || !Bill)
        return nullptr;
    // The row carries its counsel's place in the bill's list.
    const int Index = Item->data(Qt::UserRole).toInt();
    // The list may have changed since the table was filled, so the remembered place is checked
    // against its present length.
    return Index >= 0 && Index < Bill->Counsel()->Count() ? dynamic_cast<TCounsel*>(Bill->Counsel()->GetItem(Index))
                                                          : nullptr;
}

// Brings the check box, the type choices and the rows into line with the claim, in that order,
// since the rows depend on the box through TypeLocked.
void TClaim1AssessedPage::UpdateAssessedGrid()
{
    TClaim1* Claim = Host().Claim();
    if (!Claim)
        return;
    {
        const QSignalBlocker Block(FDisbsAutoBox);
        FDisbsAutoBox->setChecked(Claim->AssDisbsAuto());
    }
    // The disbursements are updated before the lines are counted and drawn, so the table shows the
    // result.
    if (Claim->AssDisbsAuto())
        Claim->UpdateAssDisbs(false, false);
    FTypeItems = QStringList{QStringLiteral("Profit Costs")};
    const TNatureOfProceedings Aspect = Claim->AssessedNatureOfProceedings();
    // The aspect test is a range over the enumeration, both ends included, so the order of its
    // values matters. For form types other than CCMS the aspect has no effect on this test.
    if (Claim->CLAIM1A()
        || (Claim->FormType() == cftCCMS && Aspect >= cnpCare2007 && Aspect <= cnpDomesticAbuse2010))
        FTypeItems << QStringLiteral("Advocacy (inc enhancement)") << QStringLiteral("Enhancement");
    FTypeItems << QStringLiteral("Costs of Assessment");
    // While disbursements are calculated, the user may not pick their two types for a line.
    if (!Claim->AssDisbsAuto())
        FTypeItems << QStringLiteral("Expert Fees") << QStringLiteral("Other Disbursements");

    const QSignalBlocker Block(FGrid);
    // Painting is held back until all rows are set; each way through the code below must reach the
    // line that turns it on again.
    FGrid->setUpdatesEnabled(false);
    TkrList* Lines = Claim->AssItems();
    FGrid->setRowCount(std::max(1, Lines->Count()));
    // An empty list shows a single blank, read-only row in a disabled table, not a bare header.
    if (Lines->Count() == 0) {
        for (int C = 0; C < 3; ++C)
            SetCell(FGrid, 0, C, QString(), false);
        FGrid->setEnabled(false);
    } else {
        FGrid->setEnabled(Claim->WantCostsFromAssessedGrid());
        for (int R = 0; R < Lines->Count(); ++R) {
            const auto* Line = dynamic_cast<const TClaim1Ass*>(Lines->GetItem(R));
            if (!Line)
                continue;
            SetCell(FGrid, R, 0, Line->WorkTypeStr(), !TypeLocked(R));
            SetCell(FGrid, R, 1, Line->NetStr());
            SetCell(FGrid, R, 2, Line->VatStr());
        }
    }
    FGrid->setUpdatesEnabled(true);
}

// Lists the counsel of the claim's bill for whom CLS is true. Without a claim, or with a claim
// that has no owning bill, the table is left as it is.
void TClaim1AssessedPage::RefreshCounselGrid()
{
    TClaim1* Claim = Host().Claim();
    auto* Bill = Claim ? dynamic_cast<TBill*>(Claim->FindOwner(u"TBill")) : nullptr;
    if (!Claim || !Bill)
        return;
    {
        const QSignalBlocker Block(FCounselAutoBox);
        FCounselAutoBox->setChecked(Claim->AssCounselAuto());
    }
    // The amounts are calculated before the rows are read, or the table would show the previous
    // ones.
    if (Claim->AssCounselAuto())
        Bill->CalcAssessedCounsel();
    const QSignalBlocker Block(FCounselGrid);
    FCounselGrid->setRowCount(0);
    for (int I = 0; I < Bill->Counsel()->Count(); ++I) {
        const auto* Counsel = dynamic_cast<const TCounsel*>(Bill->Counsel()->GetItem(I));
        if (!Counsel || !Counsel->CLS())
            continue;
        const int Row = FCounselGrid->rowCount();
        FCounselGrid->setRowCount(Row + 1);
        SetCell(FCounselGrid, Row, 0, Counsel->Description(), false);
        // The place in the bill's full list, I, is stored and not the table row, because skipped
        // counsel make the two differ. RowCounsel depends on it.
        FCounselGrid->item(Row, 0)->setData(Qt::UserRole, I);
        SetCell(FCounselGrid, Row, 1, Counsel->AssessedClaim1CostsStr());
        SetCell(FCounselGrid, Row, 2, Counsel->AssessedClaim1VatStr());
    }
}

// Takes the chosen aspect into the claim. The table is redrawn afterwards because the aspect can
// add or remove types from the pick list, and UpdateAssessedGrid reads it from the claim.
void TClaim1AssessedPage::AspectChange()
{
    TClaim1* Claim = Host().Claim();
    if (!Claim || Updating())
        return;
    if (FAspectBox->currentIndex() >= 0)
        Claim->SetAssessedNatureOfProceedings(TNatureOfProceedings(FAspectBox->currentIndex()));
    Host().EnableClaimControls();
    UpdateAssessedGrid();
}

// Carries out the claim's present setting for automatic disbursements, whoever changed it. The box
// is set with its signals blocked, and the table is redrawn last so that it shows the updated
// lines.
void TClaim1AssessedPage::ApplyAssDisbsAuto()
{
    TClaim1* Claim = Host().Claim();
    if (!Claim)
        return;
    {
        const QSignalBlocker Block(FDisbsAutoBox);
        FDisbsAutoBox->setChecked(Claim->AssDisbsAuto());
    }
    Claim->UpdateAssDisbs(!Updating(), true);
    UpdateAssessedGrid();
}

// The claim must have the new setting before RefreshCounselGrid runs, since that sets the box from
// the claim and decides there whether to calculate.
void TClaim1AssessedPage::AssCounselAutoClick()
{
    TClaim1* Claim = Host().Claim();
    if (!Claim || Updating())
        return;
    Claim->SetAssCounselAuto(FCounselAutoBox->isChecked());
    RefreshCounselGrid();
    FCounselGrid->setEnabled(Claim->ASsessedCosts() && !FCounselAutoBox->isChecked());
}

namespace {
void CounselNumbersOnly() { Prompt().ShowMessage(LegalAidNumbersOnlyMessage(), TPromptKind::Information); }
} // namespace

// Takes an edited cell into its line. Value goes in as the typed text and comes back as the line's
// own text, so the cell shows what was kept. A refused amount brings up the message but still
// leaves Valid true; only a row without a line is turned down.
void TClaim1AssessedPage::CellValidate(int Col, int Row, QString& Value, bool& Valid)
{
    TClaim1Ass* Line = RowLine(Row);
    if (!Line) {
        Valid = false;
        return;
    }
    Valid = true;
    switch (Col) {
    case 0:
        Line->SetWorkTypeStr(Value);
        Value = Line->WorkTypeStr();
        break;
    case 1:
        if (!Line->SetNetStr(Value))
            CounselNumbersOnly();
        Value = Line->NetStr();
        break;
    default:
        if (!Line->SetVatStr(Value))
            CounselNumbersOnly();
        Value = Line->VatStr();
        break;
    }
}

// Does the same for counsel's fees, where the name column cannot be edited. The number is checked
// here, before a setter is called, so that the user gets the message.
void TClaim1AssessedPage::CounselCellValidate(int Col, int Row, QString& Value, bool& Valid)
{
    TCounsel* Counsel = RowCounsel(Row);
    if (!Counsel || Col == 0) {
        Valid = false;
        return;
    }
    Valid = true;
    // The counsel's setters keep the amount for a text that is no number;
    // the message is the window's.
    Currency Amount;
    if (!LegalAidReadMoney(Value, Amount))
        CounselNumbersOnly();
    else if (Col == 1)
        Counsel->SetAssessedClaim1CostsStr(Value.trimmed().isEmpty() ? QStringLiteral("0") : Value);
    else
        Counsel->SetAssessedClaim1VatStr(Value.trimmed().isEmpty() ? QStringLiteral("0") : Value);
    Value = Col == 1 ? Counsel->AssessedClaim1CostsStr() : Counsel->AssessedClaim1VatStr();
}

// Handles Shift+Enter. In the net column the amount is split into net and VAT, and both are
// stored; in the VAT column the VAT is worked out from the row's net. Other columns, a row without
// a line or a missing hub do nothing.
void TClaim1AssessedPage::SplitCurrentCell()
{
    const int Row = FGrid->currentRow();
    const int Col = FGrid->currentColumn();
    TClaim1Ass* Line = RowLine(Row);
    TCommandHub* Hub = InstalledHub();
    if (!Line || !Hub || (Col != 1 && Col != 2))
        return;
    // Column 1 is read in both cases: when the cursor is in the VAT column, the net beside it is
    // still the basis.
    const QString Typed = CellText(FGrid, Row, 1);
    if (Col == 1) {
        QString Net, Vat;
        // If the split fails, the line keeps both of its amounts and no message is shown.
        if (Hub->SplitVat(Typed, Net, Vat)) {
            Line->SetNetStr(Net);
            Line->SetVatStr(Vat);
        }
    } else {
        Currency Amount;
        if (LegalAidReadMoney(Typed, Amount))
            Line->SetVatStr(Hub->VatOn(Typed));
        else
            CounselNumbersOnly();
    }
    Refill(Row, Col);
}

// Records the undo entry for a change to the list, so it must be called just before the change.
// Callers put it last among their checks, so a refused action leaves no entry behind.
bool TClaim1AssessedPage::BeginChange(const char* Word)
{
    if (!Host().Claim())
        return false;
    UndoUI->CreateUserEdit(udAssessedCosts, QString(), QLatin1String(Word), wtFiles);
    return true;
}

// Redraws the table from the list and then puts the cursor on the given cell. A row outside the
// redrawn table is ignored, and a column of -1, meaning no current cell, becomes 0.
void TClaim1AssessedPage::Refill(int Row, int Col)
{
    UpdateAssessedGrid();
    if (Row >= 0 && Row < FGrid->rowCount())
        FGrid->setCurrentCell(Row, std::max(0, Col));
}

void TClaim1AssessedPage::NewAssCostsBtnClick()
{
    if (!BeginChange("New"))
        return;
    TkrList* Lines = Host().Claim()->AssItems();
    Lines->Add(nullptr, -1);
    // The count is read after the addition, so the cursor goes to the last line: with three lines
    // before, that is row 3.
    Refill(Lines->Count() - 1, 0);
}

void TClaim1AssessedPage::InsertAssCostsBtnClick()
{
    const int Row = FGrid->currentRow();
    TClaim1* Claim = Host().Claim();
    if (!Claim || Row < 0 || !BeginChange("Insert"))
        return;
    // The position is limited to the length of the list. On an empty list the blank row may be
    // current as row 0, and the new line then goes in at position 0.
    Claim->AssItems()->Add(nullptr, std::min(Row, Claim->AssItems()->Count()));
    Refill(Row, 0);
}

void TClaim1AssessedPage::MoveUpAssCostsBtnClick()
{
    const int Row = FGrid->currentRow();
    const int Col = FGrid->currentColumn();
    TClaim1* Claim = Host().Claim();
    // Row 0 has nothing above it. The check against the count also turns away the blank row of an
    // empty list.
    if (!Claim || Row < 1 || Row >= Claim->AssItems()->Count() || !BeginChange("Move Up"))
        return;
    Claim->AssItems()->SwapItems(Row, Row - 1);
    // The cursor moves with the line, so pressing the button again moves the same line on: from
    // row 2 to 1, then to 0.
    Refill(Row - 1, Col);
}

void TClaim1AssessedPage::MoveDownAssCostsBtnClick()
{
    const int Row = FGrid->currentRow();
    const int Col = FGrid->currentColumn();
    TClaim1* Claim = Host().Claim();
    // The last line has nothing below it: with three lines, row 2 gives 3, which is not below the
    // count, so nothing is recorded or swapped.
    if (!Claim || Row < 0 || Row + 1 >= Claim->AssItems()->Count() || !BeginChange("Move Down"))
        return;
    Claim->AssItems()->SwapItems(Row, Row + 1);
    Refill(Row + 1, Col);
}

void TClaim1AssessedPage::DeleteAssCostsBtnClick()
{
    const int Row = FGrid->currentRow();
    TClaim1* Claim = Host().Claim();
    if (!Claim || Row < 0 || Row >= Claim->AssItems()->Count())
        return;
    // "No" is passed as the last argument too, and an answer other than "Yes" leaves the list
    // alone.
    if (Prompt().Ask(QStringLiteral("Are you sure you want to delete this assessed costs item?"),
                     TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
        != TPromptAnswer::Yes)
        return;
    // The entry is made only after the user has agreed, so a cancelled deletion adds nothing to
    // undo.
    if (!BeginChange("Delete"))
        return;
    Claim->AssItems()->Delete(Row, true);
    Refill(std::min(Row, FGrid->rowCount() - 1), FGrid->currentColumn());
}
