// In-cell editing and the keyboard of the object grid.
#include "grid/control/grideditors.h"
#include "grid/control/objectgrid.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace {

// The channels are taken from the low byte upwards, red first. If ResolveSystemColour leaves it as
// it is, the default selection colour 0x00FEF4EE becomes red 238, green 244, blue 254.
QColor ObjectGridEditColour(TColor C)
{
    C = kr::ResolveSystemColour(C);
    return QColor(int(C & 0xFF), int((C >> 8) & 0xFF), int((C >> 16) & 0xFF));
}

// The text is centred vertically in every case. Left alignment is also the answer for a value that
// is neither right nor centre.
Qt::Alignment ObjectGridEditAlignment(TAlignment A)
{
    switch (A) {
    case taRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Works on a copy of the widget's palette, so the other roles keep their colours. Base is the
// background of text fields and Button that of button-like controls such as a list-only combo, so
// one helper serves the different editors.
void ObjectGridSetColour(QWidget* W, const QColor& C)
{
    QPalette Pal = W->palette();
    Pal.setColor(QPalette::Base, C);
    Pal.setColor(QPalette::Button, C);
    W->setPalette(Pal);
}

// Where the caret goes in an editor that opens on a cell. A data cell is
// reached, not yet edited: its whole text is selected, so that what is typed
// replaces it, as in a figure's cell. The filter row keeps its column's caret.
TCaretPosition OpeningCaret(const TGridColItem* Col, int DRow)
{
    return DRow == -1 ? Col->CaretPosition() : cpSelectAll;
}

} // namespace

// Refuses during an update, and in multi-select mode unless the filter row is being edited. Only
// then is the owner asked, always about the current cell, even when the editor in question is the
// filter row's.
bool TObjectGrid::CanEditShow()
{
    if (IsUpdating())
        return false;
    if (FMultiSelectMode && !StatusRowEditorActive())
        return false;
    bool CanEdit = true;
    if (OnCanEditCell)
        OnCanEditCell(this, CurrentColumnObject(), CurrentRowObject(), CanEdit);
    // This question has a side effect: when the owner refuses, the grid takes the focus so that
    // keys still reach it. The focus brings focusInEvent, ShowEditor and this method round once
    // more, but by then hasFocus is true and the chain ends.
    if (!CanEdit && !hasFocus())
        setFocus(Qt::OtherFocusReason);
    return CanEdit;
}

// The owner has the last word on the text, so it can differ from what CellsD gives. Line breaks
// are left as they are; callers that fill a single-line editor or compare with one turn them into
// pilcrows themselves.
QString TObjectGrid::GetEditText(int DCol, int DRow)
{
    QString Value = CellsD(DCol, DRow);
    if (OnGetEditText)
        OnGetEditText(this, DCol, DRow, Value);
    return Value;
}

bool TObjectGrid::EditorSelectsAll() const
{
    return FEditCtrl && FEditCol && FEditCol->CaretPosition() == cpSelectAll;
}

// A filter row editor does not count, so callers may take true to mean that a data cell is being
// edited.
bool TObjectGrid::EditorShowing() const
{
    return FEditCtrl != nullptr && !StatusRowEditorActive();
}

// The editor's descendants count as well, because the focus inside an editable combo may sit on
// its inner line edit and not on the combo.
bool TObjectGrid::IsActiveControl() const
{
    QWidget* Focus = QApplication::focusWidget();
    return Focus && (Focus == this || Focus == viewport() || (FEditCtrl && (Focus == FEditCtrl || FEditCtrl->isAncestorOf(Focus))));
}

// Does nothing to an editor that is already open. A caller that wants it filled again must call
// HideEditor first, as focusInEvent and EditButtonClick do. During an update the request is only
// noted in FShowEditorPending.
void TObjectGrid::ShowEditor()
{
    if (IsUpdating()) {
        FShowEditorPending = true;
        return;
    }
    if (!CanEditShow() || FEditCtrl)
        return;
    // With the view's first cell still at 0 while the current cell lies beyond it, the view is
    // moved to the current cell before the editor's rectangle is worked out.
    if ((FCurrent.Y > 0 && FTopLeft.Y <= 0) || (FCurrent.X > 0 && FTopLeft.X <= 0))
        MoveTopLeft(FCurrent.X, FCurrent.Y);
    if (StatusRowEditorActive())
        ShowEditorAt(FStatusRowEditorDCol, -1, false);
    else
        ShowEditorAt(FCurrent.X, FCurrent.Y, false);
}

// Shared by the plain editor and the one with a button. HoldEditRow must have run before, since
// FEditOb is compared below. Inset moves the left edge and narrows the width by the same amount: a
// box 100 wide with an inset of 5 gives an editor 95 wide that still ends at the box's right edge.
void TObjectGrid::PlaceTextEditor(TGridEdit* Edit, QRect Box, const QString& Text, TGridColItem* Col, int DCol,
                                  int DRow, bool Restore, int Inset)
{
    Edit->setFont(CellFont(Col));
    Edit->setEnabled(true);
    Edit->setAlignment(ObjectGridEditAlignment(Col->Alignment()));
    Edit->setGeometry(Box.left() + Inset, Box.top(), std::max(1, Box.width() - Inset), Box.height());
    Edit->SetOldText(Text);
    Edit->setText(Text);
    Edit->setModified(false);
    ObjectGridSetColour(Edit, ObjectGridEditColour(FSelectionColour));
    const int Len = int(Text.size());
    // The caret comes back only in the same cell, holding the same row object, with a selection
    // remembered. FLastCursorOb is compared as an address and not followed. The filter row matches
    // too: its row is -1 and both objects are null, so reopening a filter column keeps its caret.
    if (Restore && FLastCursorStart >= 0 && DCol == FLastCursorCol && DRow == FLastCursorRow
        && FEditOb == FLastCursorOb) {
        // The text may be shorter than when the selection was remembered. With 8 to 12 remembered
        // and 10 characters now, 8 to 10 is selected.
        const int S = std::clamp(FLastCursorStart, 0, Len);
        const int E = std::clamp(FLastCursorEnd, 0, Len);
        Edit->setSelection(S, E - S);
        if (E == S)
            Edit->setCursorPosition(S);
    } else {
        // A selection remembered for another cell, or not wanted by the caller, is forgotten here,
        // so that it cannot come back on a later opening.
        FLastCursorStart = -1;
        FLastCursorEnd = -1;
        switch (OpeningCaret(Col, DRow)) {
        case cpEnd:
            Edit->setCursorPosition(Len);
            break;
        case cpSelectAll:
            Edit->selectAll();
            break;
        default:
            Edit->setCursorPosition(0);
            break;
        }
    }
}

// Works in three steps: find the box and the editor kind, fill the one shared widget of that kind,
// then show it and record it in FEditCtrl. Quiet opens without taking the focus, without needing
// an active window and without clearing FEditorDeactivated. The widgets are reused from cell to
// cell, so each branch must set again whatever a previous cell may have left.
void TObjectGrid::ShowEditorAt(int DCol, int DRow, bool Quiet)
{
    // SetEditText stores nothing while this flag is set, so opening an editor has to clear it.
    if (!Quiet)
        FEditorDeactivated = false;
    // FHiding is set while an editor is being closed or its text stored, and an opening asked for
    // from within that is dropped. Row 0 is the header and takes no editor; -1 is the filter row.
    if (FHiding || FReadOnly || DCol <= 0 || !(DRow > 0 || DRow == -1))
        return;
    // The filter row can be edited with no rows in the grid, otherwise a filter that matches
    // nothing could not be changed.
    if (!(RowCountR() > 0 || DRow == -1))
        return;
    if (!Quiet && !window()->isActiveWindow())
        return;
    TGridColItem* Col = ColumnSettingsD(DCol);
    if (!Col)
        return;
    QRect Box;
    TEditorType Kind;
    if (DRow == -1) {
        // From here on StatusRowEditorActive answers true, which HideEditor, SaveCurrentCell and
        // KeyDown go by. The box takes its left and right from the column's header cell and its
        // height from the strip at the bottom of the viewport.
        FStatusRowEditorDCol = DCol;
        const QRect Column = CellRect(DCol, 0);
        Box = QRect(QPoint(Column.left(), viewport()->height() - StatusRowHeight()),
                    QPoint(Column.right(), viewport()->height() - 1));
        viewport()->update(Box);
        // The whole strip has been marked for repainting; only the editor itself is made 3 pixels
        // lower.
        Box.setBottom(Box.bottom() - 3);
        // Filter cells use the plain editor whatever the column's own editor is, except that the
        // column of type 1 gets none; Alt+Down opens a menu there instead.
        Kind = Col->ColType() == 1 ? edNone : edNormal;
    } else {
        // Opening a data cell ends filter editing.
        FStatusRowEditorDCol = -1;
        Box = CellRect(DCol, DRow);
        if (Box.isEmpty())
            return;
        InvalidateCell(DCol, DRow);
        Kind = Col->Editor();
    }
    const int W = Box.width();
    const int H = Box.height();
    FGridState = gsNormal;
    FEditCtrl = nullptr;
    // This comes before the editor is filled, because PlaceTextEditor compares the held row and
    // the spin limits are asked for it. The filter row holds no row; a data row without an object
    // ends the opening.
    HoldEditRow(DRow == -1 ? nullptr : RowObjectD(DRow));
    if (!FEditOb && DRow != -1)
        return;
    FEditCol = Col;
    QWidget* Placed = nullptr;
    const QFont Font = CellFont(Col);
    switch (Kind) {
    case edNone:
        // With no editor to show no row is held, and the grid itself takes the focus so that keys
        // go on working. FEditCtrl stays null.
        HoldEditRow(nullptr);
        if (!Quiet)
            setFocus(Qt::OtherFocusReason);
        break;
    case edNormal: {
        FEditMode = true;
        QString Text = DRow == -1 ? (OnGetFilterString ? OnGetFilterString(this, Col) : QString())
                                  : GetEditText(DCol, DRow);
        // A single-line editor cannot show line breaks, so they are edited as pilcrows.
        // SetEditText turns them back before the text is stored.
        Text = PilcrowFromLineBreaks(Text, true);
        // A single-line editor over the cell's text area; it centres its
        // line itself.
        const QRect EBox(Box.left(), Box.top() + 1, W, H - 2);
        FGridEdit->Items().clear();
        if (OnGetEditItems)
            OnGetEditItems(this, Col, FGridEdit->Items());
        PlaceTextEditor(FGridEdit, EBox, Text, Col, DCol, DRow, true, 5);
        Placed = FGridEdit;
        break;
    }
    case edComboEdit:
    case edComboList: {
        FEditMode = true;
        FEditCombo->setFont(Font);
        FEditCombo->setEnabled(true);
        // One combo serves all combo columns, so the hints and the code length are reset first. A
        // column whose owner gives no hint then does not inherit the previous column's.
        FEditCombo->SetAllowDropDownHints(false);
        FEditCombo->SetAcceptCode(0, 0);
        if (OnGetComboDropDownHint) {
            bool Allow = false;
            const int Length = OnGetComboDropDownHint(this, Col, Allow);
            FEditCombo->SetAllowDropDownHints(Allow);
            FEditCombo->SetAcceptCode(Col->ColType(), Length);
        }
        FEditCombo->hidePopup();
        FEditCombo->setEditable(Kind == edComboEdit);
        FEditCombo->setGeometry(Box.left(), Box.top(), W, H);
        QStringList Items;
        if (OnGetComboItems)
            OnGetComboItems(this, Col, Items);
        {
            // Signals are blocked so that clearing, filling and selecting are not taken for a
            // choice made by the user.
            const QSignalBlocker Block(FEditCombo);
            FEditCombo->clear();
            FEditCombo->addItems(Items);
            const QString Text = GetEditText(DCol, DRow);
            FEditCombo->SetOldText(Text);
            // A text that is not among the items gives index -1. In a list-only combo that means
            // no item is chosen, and HideEditorAt then leaves the stored value alone.
            FEditCombo->setCurrentIndex(int(Items.indexOf(Text)));
            // Set after the index, because a change of index puts the item's text into the edit
            // field.
            if (Kind == edComboEdit)
                FEditCombo->setEditText(Text);
        }
        ObjectGridSetColour(FEditCombo, ObjectGridEditColour(FSelectionColour));
        Placed = FEditCombo;
        break;
    }
    case edButton:
        FEditMode = true;
        FGridButton->setFont(Font);
        // One pixel larger on each side, so the button covers the cell's edges: a cell of 100 by
        // 20 gets a button of 102 by 22.
        FGridButton->setGeometry(Box.left() - 1, Box.top() - 1, W + 2, H + 2);
        FGridButton->setText(QStringLiteral("edit..."));
        FGridButton->setEnabled(true);
        Placed = FGridButton;
        break;
    case edBtnEdit: {
        FEditMode = true;
        const QString Text = GetEditText(DCol, DRow);
        // No selection is restored here, so this editor opens with its whole text selected each
        // time.
        PlaceTextEditor(FEditButton, QRect(Box.left(), Box.top() + 1, W, H - 2), Text, Col, DCol, DRow, false, 4);
        Placed = FEditButton;
        break;
    }
    case edSpinEdit: {
        FEditMode = true;
        FSpinEdit->setFont(Font);
        FSpinEdit->setEnabled(true);
        // Without an answer from the owner the range runs from 0 to the largest int. The limits
        // are set before the text, so they already hold when it arrives.
        int SMin = 0;
        int SMax = 2147483647;
        if (OnGetSpinLimits)
            OnGetSpinLimits(this, FEditOb, Col->ColType(), SMin, SMax);
        FSpinEdit->SetMinValue(SMin);
        FSpinEdit->SetMaxValue(SMax);
        const QString Text = GetEditText(DCol, DRow);
        FSpinEdit->setAlignment(ObjectGridEditAlignment(Col->Alignment()));
        FSpinEdit->setGeometry(Box.left() + 5, Box.top(), std::max(1, W - 5), H);
        FSpinEdit->setText(Text);
        FSpinEdit->SetOldText(Text);
        ObjectGridSetColour(FSpinEdit, ObjectGridEditColour(FSelectionColour));
        FSpinEdit->selectAll();
        Placed = FSpinEdit;
        break;
    }
    }
    if (Placed) {
        Placed->show();
        Placed->raise();
        if (!Quiet)
            Placed->setFocus(Qt::OtherFocusReason);
        // Set only after the focus has moved. Taking the focus from the grid runs focusOutEvent
        // and with it HideEditor, which would close the editor just being opened if FEditCtrl
        // already named it.
        FEditCtrl = Placed;
        if (Placed == FEditCombo) {
            FEditCombo->SizeDropDownWidth();
            if (Kind == edComboEdit) {
                // The whole text by its own length, once the edit field has
                // the focus (taking it would reset the selection).
                FEditCombo->SetEditSelection(0, int(FEditCombo->currentText().size()));
            }
        }
        if (Placed == FEditButton && OnGetEditReadOnly)
            FEditButton->setReadOnly(OnGetEditReadOnly(this, Col));
        else if (Placed == FEditButton)
            FEditButton->setReadOnly(false);
    }
    // Filter editing is recorded as the plain kind whatever the column's editor is; HideEditorAt
    // reads this field to choose the widget it takes the text from.
    FEditControl = StatusRowEditorActive() ? edNormal : Kind;
}

// Closes the open editor and stores its text. FStatusRowEditorDCol is left as it is, so a
// ShowEditor that follows opens the same filter cell again. Leaving the filter row takes an
// explicit -1, as KeyDown does on Ctrl+PageUp.
void TObjectGrid::HideEditor()
{
    if (FEditCtrl) {
        if (StatusRowEditorActive())
            HideEditorAt(FStatusRowEditorDCol, -1);
        else
            HideEditorAt(FCurrent.X, FCurrent.Y);
    } else if (StatusRowEditorActive()) {
        viewport()->update(QRect(0, viewport()->height() - StatusRowHeight(), viewport()->width(), StatusRowHeight()));
    }
}

// The order matters: read the text, hide the widget, store the text, and only then let go of
// FEditCtrl and the row. SetEditText still needs the held row to tell whether the text may be
// stored.
void TObjectGrid::HideEditorAt(int DCol, int DRow)
{
    if (FHiding)
        return;
    FHiding = true;
    // Clears the flag on every way out, the early return below included. It is created after the
    // test above, so a nested call that returns there does not clear the outer call's flag.
    struct Release
    {
        bool& Flag;
        ~Release() { Flag = false; }
    } Guard{FHiding};
    const bool StatusRow = StatusRowEditorActive();
    TGridColItem* Col = ColumnSettingsD(StatusRow ? FStatusRowEditorDCol : DCol);
    if (!Col)
        return;
    // Asked before anything is hidden, since a widget loses the focus when it is hidden.
    const bool HadFocus = FEditCtrl && FEditCtrl->hasFocus();
    QString Text;
    if (FEditMode) {
        FEditMode = false;
        switch (FEditControl) {
        case edNormal: {
            FLastCursorRow = DRow;
            FLastCursorCol = DCol;
            // With nothing selected, start and end both take the caret's position, so one pair of
            // numbers remembers either state for PlaceTextEditor.
            const int SelStart = FGridEdit->hasSelectedText() ? FGridEdit->selectionStart() : FGridEdit->cursorPosition();
            const int SelEnd = FGridEdit->hasSelectedText() ? FGridEdit->selectionEnd() : FGridEdit->cursorPosition();
            FLastCursorStart = SelStart;
            FLastCursorEnd = SelEnd;
            FLastCursorOb = FEditOb;
            Text = FGridEdit->text();
            // SetEditText changes Text into what was really stored. This copy keeps what was
            // typed, so the two can be compared afterwards.
            FLastText = Text;
            FGridEdit->CloseUp(false);
            FGridEdit->hide();
            FGridEdit->setEnabled(false);
            if (StatusRow) {
                viewport()->update(QRect(CellRect(DCol, 0).left(), viewport()->height() - StatusRowHeight(),
                                         Col->Width() + 1, StatusRowHeight()));
                if (OnSetFilterString)
                    OnSetFilterString(this, Col, Text);
            } else {
                SetEditText(DCol, DRow, Text);
                if (Text != FLastText && FLastCursorStart >= 0) {
                    // The stored value grew or shrank before the caret: move
                    // the remembered selection with it, kept within the text.
                    const int Keep = FLastCursorStart + 1;
                    // With "12" typed, the caret at 2 and "12.50" stored, "12 " differs from "12."
                    // and the caret moves by 3 to 5. The exception is a caret at the end of the
                    // typed text where the stored text goes on with a space: "ab" stored as "ab c"
                    // leaves the caret at 2.
                    if (FLastText.left(Keep) + QLatin1Char(' ') != Text.left(Keep)) {
                        const int Diff = int(Text.size() - FLastText.size());
                        FLastCursorStart = std::clamp(FLastCursorStart + Diff, 0, int(Text.size()));
                        FLastCursorEnd = std::clamp(FLastCursorEnd + Diff, 0, int(Text.size()));
                    }
                }
            }
            break;
        }
        case edComboEdit:
        case edComboList: {
            Text = FEditCombo->currentText();
            const int Index = FEditCombo->currentIndex();
            FEditCombo->hidePopup();
            FEditCombo->hide();
            FEditCombo->setEnabled(false);
            FEditCombo->SetAllowDropDownHints(false);
            FEditCombo->SetAcceptCode(0, 0);
            // In a list-only combo without a chosen item there is nothing to store. An editable
            // combo stores its text whether or not it is among the items.
            if (FEditControl == edComboEdit || Index >= 0)
                SetEditText(DCol, DRow, Text);
            break;
        }
        case edButton:
            FGridButton->hide();
            FGridButton->setEnabled(false);
            break;
        case edBtnEdit:
            Text = FEditButton->text();
            FEditButton->hide();
            FEditButton->setEnabled(false);
            // FDisableEditControl keeps the text of this editor and of the spin editor from being
            // stored on closing.
            if (!FDisableEditControl)
                SetEditText(DCol, DRow, Text);
            break;
        case edSpinEdit:
            Text = FSpinEdit->text();
            FSpinEdit->hide();
            FSpinEdit->setEnabled(false);
            if (!FDisableEditControl)
                SetEditText(DCol, DRow, Text);
            break;
        default:
            break;
        }
    }
    FEditCtrl = nullptr;
    HoldEditRow(nullptr);
    InvalidateCell(DCol, DRow);
    // The focus stays with the grid when its editor goes.
    if (HadFocus)
        setFocus(Qt::OtherFocusReason);
}

// Takes the row together with the stamps that EditRow compares later. A null row clears them all.
// When the owner names no member list, the stamp of the grid's own list is the only one checked.
void TObjectGrid::HoldEditRow(TGridRowItem* Row)
{
    FEditOb = Row;
    FEditRows = Row ? FRows : nullptr;
    FEditRowsStamp = FEditRows ? FEditRows->MembershipStamp() : 0;
    FEditMembers = Row && OnGetMemberList ? OnGetMemberList(this) : nullptr;
    FEditMembersStamp = FEditMembers ? FEditMembers->MembershipStamp() : 0;
}

TGridRowItem* TObjectGrid::EditRow()
{
    if (!FEditOb)
        return nullptr;
    // Only list pointers and stamps are compared; the row itself is not touched, as it may no
    // longer exist. On a mismatch the hold is dropped for good, so later calls also get null.
    const bool Held = FRows && FRows == FEditRows && FRows->MembershipStamp() == FEditRowsStamp &&
                      (!FEditMembers || FEditMembers->MembershipStamp() == FEditMembersStamp);
    if (!Held)
        HoldEditRow(nullptr);
    return FEditOb;
}

// Text goes in as typed and comes back as stored. It is not stored when the editor has been
// deactivated, when the held row may be gone, or when another row now stands at DRow.
void TObjectGrid::SetEditText(int DCol, int DRow, QString& Text)
{
    if (FEditorDeactivated || !FRows || !EditRow())
        return;
    Text = LineBreaksFromPilcrow(Text, true);
    TGridColItem* Col = ColumnSettingsD(DCol);
    TGridRowItem* Row = RowObjectD(DRow);
    // The text typed for one row never lands in another.
    if (!Col || !Row || Row != FEditOb)
        return;
    const QString OldText = CachedText(Row, Col, true, false);
    bool Handled = false;
    // A changed text goes to the owner if it listens; otherwise SaveData stores it and the result
    // is read back, since the stored form may differ from the typed one.
    if (OnSetEditText && Text != OldText) {
        // While the owner stores the text, FHiding keeps its handler from opening, closing or
        // saving an editor in the middle of it. The old value is put back, not false, because
        // HideEditorAt calls this with the flag already set.
        const bool Was = FHiding;
        FHiding = true;
        Handled = OnSetEditText(this, Col, Row, OldText, Text);
        FHiding = Was;
    } else {
        SaveData(FEditOb, Col, Text);
        Text = CachedText(Row, Col, true, false);
    }
    // Compared again after storing, so a text that ends up as it was leaves no undo entry. An
    // owner that returned true is taken to have dealt with undo itself.
    if (Text != OldText) {
        if (!Handled && OnSaveForUndo)
            OnSaveForUndo(this, gudTextChange, Row, Col, OldText, Text);
        // In expanded mode a text can change its row's height. All rows below then move, so the
        // repaint runs from this row down; at equal height it is not needed. The cached height is
        // compared without its sign.
        if (FExpanded) {
            const int Before = std::abs(Row->GetRowHeightCache(this));
            Row->ClearRowHeightCache();
            if (RowHeightD(DRow) != Before)
                InvalidateRowsFrom(DRow);
        }
    }
}

// On deactivation the filter, combo, button-edit and spin editors are closed, which stores their
// text. In the other cases the text is stored with the editor left open; a plain cell editor thus
// stays open even when deactivated.
void TObjectGrid::SaveCurrentCell(bool Deactivated)
{
    if (FEditCtrl && !FHiding) {
        TGridColItem* Col = CurrentColumnObject();
        if (Col) {
            const bool Closing = StatusRowEditorActive() || FEditControl == edComboEdit
                                 || FEditControl == edComboList || FEditControl == edBtnEdit
                                 || FEditControl == edSpinEdit;
            if (Deactivated && Closing) {
                HideEditor();
            } else if (!StatusRowEditorActive() && FEditMode) {
                QString Text;
                bool Take = true;
                switch (FEditControl) {
                case edNormal:
                    Text = FGridEdit->text();
                    break;
                case edComboEdit:
                    Text = FEditCombo->currentText();
                    break;
                case edComboList:
                    Text = FEditCombo->currentText();
                    Take = FEditCombo->currentIndex() >= 0;
                    break;
                case edBtnEdit:
                    Text = FEditButton->text();
                    break;
                case edSpinEdit:
                    Text = FSpinEdit->text();
                    break;
                default:
                    Take = false;
                    break;
                }
                if (Take) {
                    // SetEditText overwrites Text and turns pilcrows into line breaks, so the
                    // typed form is kept for the comparison below.
                    const QString Typed = Text;
                    SetEditText(FCurrent.X, FCurrent.Y, Text);
                    const QString Stored = PilcrowFromLineBreaks(GetEditText(FCurrent.X, FCurrent.Y), true);
                    // If "07" was typed and "7" is what the cell now gives, the open editor is
                    // changed to "7". Equal texts are left alone, because setText would move the
                    // caret to the end.
                    if (Stored != Typed && FEditControl == edNormal && !FEditorDeactivated) {
                        FGridEdit->setText(Stored);
                        FGridEdit->SetOldText(Stored);
                    }
                }
            }
        }
    }
    // Set last, because SetEditText would refuse the text if the flag were already up. Once set,
    // it stops further storing until ShowEditorAt or ActivateEditor clears it.
    FEditorDeactivated = Deactivated;
}

void TObjectGrid::ActivateEditor()
{
    if (!FEditCtrl || !FEditCtrl->isEnabled() || !FEditCtrl->isVisible()) {
        FEditorDeactivated = false;
        ShowEditor();
    } else if (CanEditShow()) {
        // Posted, so the window acts on it only after the current event has been dealt with. The
        // event queue owns the object and deletes it.
        QCoreApplication::postEvent(window(), new TRefocusEditorEvent(this));
    }
    FEditorDeactivated = false;
}

// Fills the open editor from the row itself, going past the text cache and OnGetEditText. The
// filter editor holds no row and is therefore left untouched.
void TObjectGrid::ReloadEditText()
{
    if (!FEditMode || !FEditCtrl || !EditRow() || !FEditCol)
        return;
    const QString Text = FEditOb->DataStringZB(FEditCol->ColType(), true, false, BlankZeros(FEditCol->ColType()));
    switch (FEditCol->Editor()) {
    case edNormal:
        FGridEdit->setText(PilcrowFromLineBreaks(Text, true));
        break;
    case edComboEdit:
        FEditCombo->setEditText(Text);
        FEditCombo->setCurrentIndex(FEditCombo->findText(Text));
        break;
    case edComboList:
        FEditCombo->setCurrentIndex(FEditCombo->findText(Text));
        break;
    case edBtnEdit:
        FEditButton->setText(Text);
        break;
    case edSpinEdit:
        FSpinEdit->setText(Text);
        break;
    default:
        break;
    }
}

// Positions outside the text are brought into it: 2 to 99 in a text of 5 characters selects the
// last 3. This works only on an editor that is itself a line edit, so combos are left as they are.
void TObjectGrid::SelectEditorText(int StartChar, int EndChar)
{
    ShowEditor();
    if (auto* Edit = qobject_cast<QLineEdit*>(FEditCtrl)) {
        const int Len = int(Edit->text().size());
        const int S = std::clamp(StartChar, 0, Len);
        const int E = std::clamp(EndChar, 0, Len);
        Edit->setSelection(S, E - S);
    }
}

void TObjectGrid::EditInPlace()
{
    if (!FEditCtrl || !FEditCol)
        return;
    QLineEdit* Edit = FEditCtrl == FEditCombo ? FEditCombo->lineEdit() : qobject_cast<QLineEdit*>(FEditCtrl);
    if (!Edit || !Edit->isVisible())
        return;
    Edit->deselect();
    // Only a column whose caret belongs at the beginning gets 0. One that selects all its text
    // gets the caret at the end here, since in-place editing must not replace the text.
    Edit->setCursorPosition(FEditCol->CaretPosition() == cpBeginning ? 0 : int(Edit->text().size()));
}

void TObjectGrid::AddChar(QChar Char)
{
    if (FEditCtrl == FGridEdit || FEditCtrl == FEditCombo || FEditCtrl == FEditButton) {
        // A character chosen for a cell only reached goes into its text, as
        // F2 would have it, rather than over the whole of it; in a column
        // that selects its text on opening it replaces the text as typing does.
        QLineEdit* Edit = FEditCtrl == FEditCombo ? FEditCombo->lineEdit() : qobject_cast<QLineEdit*>(FEditCtrl);
        // A fully selected text means the cell has only been reached. With "abc" selected and a
        // column whose caret goes to the end, adding "x" gives "abcx"; in a select-all column it
        // gives "x".
        if (Edit && FEditCol && FEditCol->CaretPosition() != cpSelectAll && !Edit->text().isEmpty()
            && Edit->selectedText() == Edit->text())
            EditInPlace();
        // The key code is 0 and only the text counts, so the editor takes the character through
        // its normal typing path. The event is handled before sendEvent returns, which is why it
        // can live on the stack.
        QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, QString(Char));
        QCoreApplication::sendEvent(FEditCtrl, &Press);
    }
}

void TObjectGrid::ButtonClick(QObject* Sender)
{
    if (OnButtonClick)
        OnButtonClick(Sender, FCurrent.X, FCurrent.Y, CurrentColumnObject());
}

void TObjectGrid::EditButtonClick(QObject* Sender)
{
    // What was typed into the cell is stored before the detail editing
    // opens: that editing hides the cell editor without storing, and the
    // editor then shows the row's value again.
    if (FEditCtrl == FEditButton && FEditMode && FEditButton->isVisible() && !FEditButton->isReadOnly()
        && FEditButton->text() != FEditButton->OldText()) {
        SaveCurrentCell(false);
        // Recording the change may close the editor; the detail editing
        // finds it open, as the key or the click left it.
        if (!EditorShowing())
            ShowEditor();
    }
    if (OnEditButtonClick)
        OnEditButtonClick(Sender, FCurrent.X, FCurrent.Y, CurrentColumnObject());
    if (EditorShowing()) {
        // EditRow is asked afresh because the owner's editing may have removed the row. The cache
        // is cleared and the editor closed and opened again, since ShowEditor alone leaves an open
        // editor as it is.
        if (TGridRowItem* Row = EditRow())
            Row->ClearDataInternal(-1);
        HideEditor();
        ShowEditor();
    }
}

// Tells the owner which item was chosen. If the owner sets ValidateNow, an editable combo takes
// over the item's text and the grid moves on as if Tab had been pressed.
void TObjectGrid::DoComboCloseUp()
{
    if (!OnComboCloseUp)
        return;
    bool ValidateNow = false;
    OnComboCloseUp(FEditCombo, CurrentColumnObject(), CurrentRowObject(), FEditCombo->currentIndex(),
                   FEditCombo->currentText(), ValidateNow);
    if (ValidateNow) {
        const int Index = FEditCombo->currentIndex();
        if (Index >= 0 && Index < FEditCombo->count() && FEditCombo->isEditable())
            FEditCombo->setEditText(FEditCombo->itemText(Index));
        SetNextColumn();
    }
}

bool TObjectGrid::LookupCode(int ColType, const QString& Code, QString& DecodedString)
{
    const bool Result = OnLookupComboKeyCode && OnLookupComboKeyCode(ColType, Code, DecodedString);
    if (!Result)
        DecodedString.clear();
    return Result;
}

// Goes through KeyDown, so OnKeyDown sees the key, the last column wraps to the next row, and in
// the filter row the filter editor moves instead.
void TObjectGrid::SetNextColumn()
{
    int Key = Qt::Key_Tab;
    KeyDown(Key, Qt::NoModifier);
}

// Returns -1 unless a hidden column had to be shown; then it returns the new total column width,
// so the caller can react to it. A row out of range becomes the first one.
int TObjectGrid::SelectCellForHighlight(int RRow, int ColType)
{
    if (RowCountR() == 0)
        return -1;
    if (!FRows->IndexInRange(RRow))
        RRow = 0;
    TGridColItem* Col = ColumnSettingsT(ColType);
    int Result = -1;
    if (Col) {
        // The editor is closed before the column appears, because display positions count only
        // visible columns and may shift. For the same reason the position is looked up only
        // afterwards.
        HideEditor();
        if (Col->Hidden(this)) {
            Col->SetTempVisible(true);
            UpdateGridSize();
            ResetRowHeights();
            Result = ColumnsWidthD();
            UpdateGrid();
        }
    }
    const int DCol = ColumnIndexD(ColType);
    if (DCol < 0)
        return Result;
    if (Col && Col->Editor() != edNone) {
        SetMultiSelectMode(false);
        ShowEditor();
    }
    GoToCell(DCol, RRow + 1);
    return Result;
}

bool TObjectGrid::NonTextInput()
{
    return IsActiveControl() && FEditCtrl && (FEditControl == edComboList || FEditControl == edButton);
}

// The widget is chosen by the current column's kind and not by FEditCtrl, so the answer belongs to
// the cell only while its editor is open.
QString TObjectGrid::EditorText() const
{
    TGridColItem* Col = CurrentColumnObject();
    if (!Col)
        return QString();
    switch (Col->Editor()) {
    case edNormal:
        return FGridEdit->text();
    case edComboEdit:
    case edComboList:
        return FEditCombo->currentText();
    case edButton:
        return FGridButton->text();
    case edBtnEdit:
        return FEditButton->text();
    case edSpinEdit:
        return FSpinEdit->text();
    default:
        return QString();
    }
}

QString TObjectGrid::SelectedText() const
{
    if (auto* Edit = qobject_cast<QLineEdit*>(FEditCtrl))
        return Edit->selectedText();
    if (FEditCtrl == FEditCombo && FEditCombo->lineEdit())
        return FEditCombo->lineEdit()->selectedText();
    return QString();
}

// Inserting replaces the selected text; with nothing selected, the value goes in at the caret.
void TObjectGrid::SetSelectedText(const QString& Value)
{
    if (auto* Edit = qobject_cast<QLineEdit*>(FEditCtrl))
        Edit->insert(Value);
    else if (FEditCtrl == FEditCombo && FEditCombo->lineEdit())
        FEditCombo->lineEdit()->insert(Value);
}

int TObjectGrid::SelectedLength() const
{
    return int(SelectedText().size());
}

// Measures the display text as one line, with pilcrows for line breaks. In a column 100 wide with
// a margin of 6, a text of up to 94 pixels fits. An empty or missing cell counts as fitting.
bool TObjectGrid::CellTextFits(int DCol, int DRow, int Margin)
{
    TGridColItem* Col = ColumnSettingsD(DCol);
    TGridRowItem* Row = RowObjectD(DRow);
    if (!Col || !Row)
        return true;
    const QString Text = PilcrowFromLineBreaks(CachedText(Row, Col, false, false), true);
    if (Text.isEmpty())
        return true;
    return QFontMetrics(CellFont(Col)).horizontalAdvance(Text) <= Col->Width() - Margin;
}

// --- Focus ---------------------------------------------------------------------

void TObjectGrid::focusInEvent(QFocusEvent* E)
{
    // No repaint of the whole grid for a focus change: the cells that show
    // the focus are repainted by the editor's placing.
    E->accept();
    // An editor handing the focus back to the grid keeps its text open.
    if (FHiding)
        return;
    // Closed first, because ShowEditor does nothing while an editor is open; this way the editor
    // is placed and filled anew for the current cell.
    HideEditor();
    ShowEditor();
}

void TObjectGrid::focusOutEvent(QFocusEvent* E)
{
    E->accept();
    // A pop-up or a change of window takes the focus only for a time, so the editor stays open. On
    // any other loss its text is stored and it is closed.
    if (E->reason() == Qt::PopupFocusReason || E->reason() == Qt::ActiveWindowFocusReason)
        return;
    HideEditor();
}

bool TObjectGrid::focusNextPrevChild(bool)
{
    // Tab and Shift+Tab are the grid's own keys.
    return false;
}

void TObjectGrid::Leave(bool Forward)
{
    // The next (or previous) control that takes the focus by Tab, outside the
    // grid and its editors.
    QWidget* W = this;
    // The walk ends when it comes back to the grid. The step limit keeps it finite even if the
    // chain never does.
    for (int Guard = 0; Guard < 1000; ++Guard) {
        W = Forward ? W->nextInFocusChain() : W->previousInFocusChain();
        if (!W || W == this)
            return;
        if (isAncestorOf(W) || !W->isVisibleTo(window()) || !W->isEnabled() || !(W->focusPolicy() & Qt::TabFocus)
            || W->window() != window())
            continue;
        W->setFocus(Forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

// --- Keys ------------------------------------------------------------------------

void TObjectGrid::DeliverTypedKey(QKeyEvent* E)
{
    // A printable character typed on the grid opens the editor and reaches
    // it at once, ahead of any later key.
    ShowEditor();
    // A button takes no text, so the character is not passed on to it.
    if (FEditCtrl && FEditCtrl != FGridButton) {
        QWidget* Target = FEditCtrl;
        if (FEditCtrl == FEditCombo && FEditCombo->lineEdit() && FEditCombo->isEditable())
            Target = FEditCombo;
        QKeyEvent Copy(E->type(), E->key(), E->modifiers(), E->text(), E->isAutoRepeat(), ushort(E->count()));
        QCoreApplication::sendEvent(Target, &Copy);
    }
}

void TObjectGrid::keyPressEvent(QKeyEvent* E)
{
    // A modifier pressed on its own is no key of the grid's (it would end a
    // keyboard range made by holding Shift).
    switch (E->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return;
    default:
        break;
    }
    const QString Text = E->text();
    // Backspace counts as printable because it edits text too. Ctrl and Alt combinations are
    // commands and go to KeyDown.
    const bool Printable = !Text.isEmpty() && (Text[0].isPrint() || Text[0] == u'\b')
                           && !(E->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    int Key = E->key();
    // Key_Home to Key_PageDown is an unbroken run of Qt key codes that takes in Home, End, the
    // four arrows and both page keys.
    const bool Navigation = Key == Qt::Key_Tab || Key == Qt::Key_Backtab || Key == Qt::Key_Return
                            || Key == Qt::Key_Enter || (Key >= Qt::Key_Home && Key <= Qt::Key_PageDown);
    if (Printable && !Navigation && Key != Qt::Key_Escape) {
        // No editor opens in these modes. In multi-select mode the owner still hears of the
        // character; in a read-only grid it is dropped.
        if (FReadOnly || FMultiSelectMode) {
            if (!FReadOnly && OnKeyPress) {
                QChar Ch = Text[0];
                OnKeyPress(this, Ch);
            }
            return;
        }
        DeliverTypedKey(E);
        return;
    }
    if (Key == Qt::Key_F2 && !(E->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        // On the grid itself: the current cell's editor, edited in place.
        if (FReadOnly || FMultiSelectMode)
            return;
        DeliverTypedKey(E);
        if (FEditCtrl)
            FEditCtrl->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Qt reports Shift+Tab as a key of its own. KeyDown knows only Tab, so the key is renamed and
    // Shift is added below in case it is not among the modifiers.
    if (Key == Qt::Key_Backtab)
        Key = Qt::Key_Tab;
    Qt::KeyboardModifiers Mods = E->modifiers();
    if (E->key() == Qt::Key_Backtab)
        Mods |= Qt::ShiftModifier;
    KeyDown(Key, Mods);
    // Non-printing characters such as Escape reach the owner here, after the grid has handled the
    // key.
    if (!Text.isEmpty() && !Printable && OnKeyPress && !Navigation) {
        QChar Ch = Text[0];
        OnKeyPress(this, Ch);
    }
}

void TObjectGrid::MoveFilterEditor(int Delta)
{
    const int Next = FStatusRowEditorDCol + Delta;
    if (Next >= 1 && Next <= ColCountD() - 1) {
        // Closing comes first, because HideEditorAt takes the column to store for from
        // FStatusRowEditorDCol, which OpenFilterEditor overwrites. Past the first or last column
        // nothing happens; there is no wrapping.
        HideEditor();
        OpenFilterEditor(Next);
    }
}

void TObjectGrid::ShowFilterEditor(int DCol)
{
    if (!FShowFilter || DCol <= 0 || DCol >= ColCountD())
        return;
    HideEditor();
    OpenFilterEditor(DCol);
}

// Expects the previous editor to be closed. It calls ShowEditorAt directly, so neither
// OnCanEditCell nor multi-select mode can keep the filter editor from opening.
void TObjectGrid::OpenFilterEditor(int DCol)
{
    FStatusRowEditorDCol = DCol;
    ShowEditorAt(DCol, -1, false);
    viewport()->update();
}

// FSelectionDelta is the signed distance from the current row, which stays put, to the moving end
// of the range. Growing toggles the next row, shrinking the end row. From row 5, Down twice adds 6
// and 7 (delta 2), Up twice removes 7 and 6 (delta 0), and a third Up adds 4 (delta -1).
void TObjectGrid::ToggleKeyboardRange(bool Up)
{
    // A new range starts from the current row alone, so an earlier selection of several rows is
    // dropped first.
    if (FSelectionDelta == 0 && FSelectedRows.size() > 1) {
        ClearSelection(false);
        AddToSelection(FCurrent.Y);
    }
    int Toggle = 0;
    if (Up) {
        if (FCurrent.Y + FSelectionDelta <= 1)
            return;
        Toggle = FSelectionDelta > 0 ? FCurrent.Y + FSelectionDelta : FCurrent.Y + FSelectionDelta - 1;
        --FSelectionDelta;
    } else {
        if (FCurrent.Y + FSelectionDelta >= RowCountD() - 1)
            return;
        Toggle = FSelectionDelta < 0 ? FCurrent.Y + FSelectionDelta : FCurrent.Y + FSelectionDelta + 1;
        ++FSelectionDelta;
    }
    if (RowSelected(Toggle))
        RemoveFromSelection(Toggle);
    else
        AddToSelection(Toggle);
    ScrollInView(1, Toggle);
}

// The branches mostly work out a wished-for cell and view, which are clamped and applied together
// further down. The order of the branches matters: the special Ctrl and Alt keys come before the
// branches that swallow the rest. The owner sees the key first and can cancel it by setting it to
// 0.
void TObjectGrid::KeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
    if (Key == 0)
        return;
    const bool Ctrl = Shift & Qt::ControlModifier;
    const bool Alt = Shift & Qt::AltModifier;
    const bool Sh = Shift & Qt::ShiftModifier;
    const bool Filter = StatusRowEditorActive();
    TGridCoord NewCurrent = FCurrent;
    TGridCoord NewTopLeft = FTopLeft;
    // One cell less than what is fully in view, so the last row seen stays visible as the first:
    // with rows 1 to 10 in view a page is 9. At least 1, so a page key moves even in a tiny
    // window.
    const int PageWidth = std::max(1, LastFullVisibleCol() - FTopLeft.X);
    const int PageHeight = std::max(1, LastFullVisibleRow() - FTopLeft.Y);
    int Leave = 0; // 1 forward, -1 backward
    int ToRow = -1;
    bool Range = false;

    if (Ctrl && (Key == Qt::Key_PageUp || Key == Qt::Key_PageDown)) {
        if (FShowFilter && Key == Qt::Key_PageUp && Filter) {
            // The filter text must be stored while the column number is still set, so the -1 comes
            // after HideEditor. In multi-select mode ShowEditor then opens nothing, hence the
            // explicit focus.
            HideEditor();
            FStatusRowEditorDCol = -1;
            ShowEditor();
            if (FMultiSelectMode)
                setFocus(Qt::OtherFocusReason);
            viewport()->update();
        } else if (FShowFilter && Key == Qt::Key_PageDown && !Filter) {
            HideEditor();
            OpenFilterEditor(FCurrent.X >= 1 && FCurrent.X <= ColCountD() - 1 ? FCurrent.X : 1);
        }
    } else if (Key == Qt::Key_Home && (Ctrl || FMultiSelectMode)) {
        if (Filter) {
            HideEditor();
            OpenFilterEditor(1);
        } else if (FMultiSelectMode) {
            NewCurrent.Y = 1;
            if (Sh)
                ToRow = std::max(FFirstSel, FCurrent.Y);
        } else {
            NewCurrent.X = 1;
            if (Sh)
                NewCurrent.Y = 1;
        }
    } else if (Key == Qt::Key_End && (Ctrl || FMultiSelectMode)) {
        if (Filter) {
            HideEditor();
            OpenFilterEditor(ColCountD() - 1);
        } else if (FMultiSelectMode) {
            NewCurrent.Y = RowCountD() - 1;
            if (Sh)
                ToRow = std::min(FFirstSel, FCurrent.Y);
        } else {
            NewCurrent.X = ColCountD() - 1;
            if (Sh)
                NewCurrent.Y = RowCountD() - 1;
        }
    } else if (Alt && Key == Qt::Key_Down) {
        int DCol = FCurrent.X;
        int DRow = FCurrent.Y;
        QRect Box;
        if (Filter) {
            DCol = FStatusRowEditorDCol;
            DRow = -1;
            const QRect C = CellRect(DCol, 0);
            Box = QRect(QPoint(C.left(), viewport()->height() - StatusRowHeight()),
                        QPoint(C.right(), viewport()->height()));
        } else {
            Box = CellRect(DCol, DRow);
        }
        if (TGridColItem* Col = ColumnSettingsD(DCol); Col && Col->ColType() == 1)
            ShowPropertyMenu(Box.bottomLeft(), DRow);
    } else if (Alt) {
        // nothing
    } else if (Ctrl && (Key == Qt::Key_Left || Key == Qt::Key_Right)) {
        if (!FMultiSelectMode) {
            const int D = Key == Qt::Key_Left ? -PageWidth : PageWidth;
            NewCurrent.X += D;
            NewTopLeft.X += D;
        }
    } else if (Ctrl && Key == Qt::Key_Up) {
        // Only the view scrolls by a row; the current cell stays where it is. Scrolling past
        // either end is cut off by the clamp further down.
        NewTopLeft.Y -= 1;
    } else if (Ctrl && Key == Qt::Key_Down) {
        NewTopLeft.Y += 1;
    } else if (Ctrl) {
        // nothing, Ctrl+Tab and Ctrl+Enter included
    } else if (Sh && (Key == Qt::Key_Up || Key == Qt::Key_Down) && FMultiSelectMode && !Filter) {
        ToggleKeyboardRange(Key == Qt::Key_Up);
        Range = true;
    } else if (Filter) {
        if (Key == Qt::Key_Tab)
            MoveFilterEditor(Sh ? -1 : 1);
        else if (Key == Qt::Key_Left)
            MoveFilterEditor(-1);
        else if (Key == Qt::Key_Right)
            MoveFilterEditor(1);
    } else {
        switch (Key) {
        case Qt::Key_Tab:
            // Each key handled in this switch resets the delta and so ends a range made with Shift
            // and the arrows.
            FSelectionDelta = 0;
            if (RowCountR() == 0) {
                Leave = Sh ? -1 : 1;
            } else if (!Sh) {
                // With 4 columns and 10 rows, Tab goes from column 4 of row 3 to column 1 of row
                // 4. From the last cell it goes to the first one and also leaves the grid.
                if (++NewCurrent.X > ColCountD() - 1) {
                    NewCurrent.X = 1;
                    if (++NewCurrent.Y > RowCountD() - 1) {
                        NewCurrent.Y = 1;
                        Leave = 1;
                    }
                }
            } else {
                if (--NewCurrent.X < 1) {
                    NewCurrent.X = ColCountD() - 1;
                    if (--NewCurrent.Y < 1) {
                        NewCurrent.Y = RowCountD() - 1;
                        Leave = -1;
                    }
                }
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            FSelectionDelta = 0;
            if (FEditCtrl == FGridButton && FEditControl == edButton)
                ButtonClick(this);
            else if (!FEditCtrl && FCurrent.Y > 0 && FCurrent.Y < RowCountD() && OnDoubleClickCells)
                // A cell that takes no typing: Enter opens what a double
                // click opens, the row's edit window.
                OnDoubleClickCells(this, FCurrent.X, FCurrent.Y);
            break;
        case Qt::Key_PageUp:
            FSelectionDelta = 0;
            NewCurrent.Y -= PageHeight;
            NewTopLeft.Y -= PageHeight;
            break;
        case Qt::Key_PageDown:
            FSelectionDelta = 0;
            NewCurrent.Y += PageHeight;
            NewTopLeft.Y += PageHeight;
            break;
        case Qt::Key_Left:
            FSelectionDelta = 0;
            // Whole rows are selected in this mode, so Left and Right step through rows as Up and
            // Down do.
            if (FMultiSelectMode)
                NewCurrent.Y -= 1;
            else
                NewCurrent.X -= 1;
            break;
        case Qt::Key_Right:
            FSelectionDelta = 0;
            if (FMultiSelectMode)
                NewCurrent.Y += 1;
            else
                NewCurrent.X += 1;
            break;
        case Qt::Key_Up:
            FSelectionDelta = 0;
            NewCurrent.Y -= 1;
            break;
        case Qt::Key_Down:
            FSelectionDelta = 0;
            NewCurrent.Y += 1;
            break;
        default:
            FSelectionDelta = 0;
            break;
        }
    }
    (void)Range;

    // Leaving backwards skips this, so Shift+Tab on the first cell keeps that cell current, while
    // leaving forwards moves to the first cell. An open keyboard range skips it too, as its
    // current row must not move. The view is set before the cell.
    if (Leave != -1 && RowCountR() > 0 && FSelectionDelta == 0) {
        const int LastCol = std::max(1, ColCountD() - 1);
        const int LastRow = std::max(1, RowCountD() - 1);
        NewTopLeft.X = std::clamp(NewTopLeft.X, 1, std::max(1, MaxTopLeftCol(LastCol)));
        NewTopLeft.Y = std::clamp(NewTopLeft.Y, 1, std::max(1, MaxTopLeftRow(LastRow)));
        if (!(NewTopLeft == FTopLeft))
            MoveTopLeft(NewTopLeft.X, NewTopLeft.Y);
        NewCurrent.X = std::clamp(NewCurrent.X, 1, LastCol);
        NewCurrent.Y = std::clamp(NewCurrent.Y, 1, LastRow);
        if (!(NewCurrent == FCurrent))
            GoToCell(NewCurrent.X, NewCurrent.Y);
    }
    // ToRow was taken before the current cell moved. With the anchor at 4 and the current row at
    // 7, Shift+Home selects rows 1 to 7 and makes 7 the anchor; Shift+End selects from 4 to the
    // last row and keeps 4.
    if (FMultiSelectMode && ToRow != -1) {
        if (Key == Qt::Key_Home) {
            ClearSelection(false);
            AddSelectionRange(1, ToRow);
            FFirstSel = ToRow;
        } else if (Key == Qt::Key_End) {
            ClearSelection(false);
            AddSelectionRange(ToRow, RowCountD() - 1);
            FFirstSel = ToRow;
        }
    }
    // The focus goes last, once the cell and the selection are settled. The local variable hides
    // the method of the same name, hence the explicit this.
    if (Leave != 0)
        this->Leave(Leave > 0);
}
