/*
 * The memo follows its own focus events, while the grid listens to the application's focusChanged,
 * since a cell editor taking the focus is no leaving. An ended cell edit goes from the delegate to
 * ValidateCell, which fills the fields the Change functions return, reports, lets the window
 * validate, and then updates the entry and stores the cell. The remembered texts are not renewed
 * by a stored edit, so two edits of one cell in one visit both report the text on entry.
 */
#include "grid/wrappers/krmemo.h"

#include "grid/wrappers/changereport.h"
#include "grid/wrappers/kredit.h"

#include "core/casefile/useredit.h"

#include <QtGui/QFocusEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyledItemDelegate>

// TkrMemo ------------------------------------------------------------------------------

TkrMemo::TkrMemo(QWidget* Parent) : QPlainTextEdit(Parent) {}

void TkrMemo::focusInEvent(QFocusEvent* Event)
{
    if (kr::CountsAsEnterOrLeave(Event))
        FOldText = toPlainText();
    QPlainTextEdit::focusInEvent(Event);
}

void TkrMemo::focusOutEvent(QFocusEvent* Event)
{
    if (kr::CountsAsEnterOrLeave(Event))
        ControlExit();
    QPlainTextEdit::focusOutEvent(Event);
}

void TkrMemo::ControlExit()
{
    // The memo remembers again only when next entered.
    if (toPlainText() != FOldText)
        kr::ReportChange(this, false);
    if (OnExit)
        OnExit();
}

// TkrAdvStringGrid ---------------------------------------------------------------------

namespace {

// Ends a cell edit through the grid's validation.
class TValidatingDelegate final : public QStyledItemDelegate
{
public:
    TValidatingDelegate(TkrAdvStringGrid* Grid) : QStyledItemDelegate(Grid), FGrid(Grid) {}

    void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override
    {
        auto* Line = qobject_cast<QLineEdit*>(Editor);
        if (!Line || !FGrid->OnCellValidate) {
            QStyledItemDelegate::setModelData(Editor, Model, Index);
            return;
        }
        // ValidateCell writes the item itself. Calling the base class as well would store the raw
        // text over the validated one.
        FGrid->ValidateCell(Index.column(), Index.row(), Line->text());
    }

private:
    TkrAdvStringGrid* FGrid;
};

} // namespace

TkrAdvStringGrid::TkrAdvStringGrid(QWidget* Parent) : QTableWidget(Parent)
{
    Setup();
}

TkrAdvStringGrid::TkrAdvStringGrid(int Rows, int Columns, QWidget* Parent) : QTableWidget(Rows, Columns, Parent)
{
    Setup();
}

void TkrAdvStringGrid::Setup()
{
    setItemDelegate(new TValidatingDelegate(this));
    // The grid is entered when the focus comes to it or its cell editor
    // from outside both; the editor giving the focus back is no entry.
    FFocusHook = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Now) {
        // Now is null when the focus leaves the application, so coming back counts as a new entry.
        const bool Inside = Now && (Now == this || isAncestorOf(Now));
        if (Inside && !FInside)
            Remember();
        FInside = Inside;
    });
}

TkrAdvStringGrid::~TkrAdvStringGrid() { disconnect(FFocusHook); }

void TkrAdvStringGrid::Remember()
{
    // Takes the table's present size and blanks every text first, so cells without an item count
    // as empty.
    FOldText.assign(static_cast<size_t>(columnCount()), std::vector<QString>(static_cast<size_t>(rowCount())));
    for (int C = 0; C < columnCount(); ++C)
        for (int R = 0; R < rowCount(); ++R)
            if (const QTableWidgetItem* Cell = item(R, C))
                FOldText[static_cast<size_t>(C)][static_cast<size_t>(R)] = Cell->text();
}

QString TkrAdvStringGrid::RememberedText(int Col, int Row) const
{
    // The table may have grown since it was entered, so the bounds are those of the remembered
    // texts.
    if (Col < 0 || Row < 0 || static_cast<size_t>(Col) >= FOldText.size())
        return QString();
    const std::vector<QString>& Column = FOldText[static_cast<size_t>(Col)];
    return static_cast<size_t>(Row) < Column.size() ? Column[static_cast<size_t>(Row)] : QString();
}

bool TkrAdvStringGrid::ValidateCell(int Col, int Row, QString Value)
{
    bool Valid = true;
    if (OnCellValidate) {
        // Column 1, row 0 gives "C2 R1". These three fields must be set before ReportChange, which
        // gets them through the Change functions.
        FCellPosition = QStringLiteral("C%1 R%2").arg(Col + 1).arg(Row + 1);
        FOldValue = RememberedText(Col, Row);
        FNewValue = Value;
        const kr::TChangeReport Report = kr::ReportChange(this, true);
        // The handler may alter Value after the report, so the entry is given the final text
        // below, even when the cell is refused.
        OnCellValidate(Col, Row, Value, Valid);
        if (Report.FormFound && Report.Answer)
            kr::ReportEntryValue(kr::ReceivingWindow(this), Report.Answer, Value);
    }
    if (!Valid)
        return false;
    QTableWidgetItem* Cell = item(Row, Col);
    if (!Cell) {
        Cell = new QTableWidgetItem;
        setItem(Row, Col, Cell);
    }
    Cell->setText(Value);
    return true;
}

// The kinds of entry the controls make.
TUndoType TkrMemo::ChangeKind() const { return udAdvEdit; }
TUndoType TkrAdvStringGrid::ChangeKind() const { return udStrGrid; }
