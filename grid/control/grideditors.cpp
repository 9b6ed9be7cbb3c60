/*
 * Provides the controls an object grid lays over a cell while it is edited, and a tip window. A
 * key goes first to the editor's own handler, which uses it up, passes it to the grid's KeyDown as
 * a move, or leaves it for the Qt base class to type. The grid pointer may be null and is tested
 * before each use. Escape puts back FOldText, so that has to hold the cell's text before editing
 * begins. The text editor's pop-up list takes no focus, so the editor forwards keys to it.
 */
#include "grid/control/grideditors.h"

#include "core/framework/gridroutines.h"
#include "grid/control/objectgrid.h"

#include <QtCore/QDateTime>
#include <QtGui/QClipboard>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <limits>

namespace {

// Other flags are ignored, so an arrow on the numeric keypad, which Qt marks with its own
// modifier, still counts as plain.
bool GridEditorsNoModifier(Qt::KeyboardModifiers M)
{
    return !(M & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

// The code hint's sample line: the longest kind of shortcut description.
const char* const GridEditorsSampleHint = "R: Party work standard routine letters out XXX";

} // namespace

// --- TPopupListbox ---------------------------------------------------------------

TPopupListbox::TPopupListbox(QWidget* Owner) : QListWidget(Owner)
{
    // The list must not take the focus: the editor closes it on losing focus, and typing has to go
    // on in the editor while it is open.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::Box);
    hide();
}

// Letters that follow each other closely build up a prefix: "c" then "o" goes to the first item
// beginning with "co", in either case. Backspace and Escape start afresh, as does a gap of more
// than 2000 in Now. With no match the current row stays.
void TPopupListbox::SearchKey(QChar Ch, qint64 Now)
{
    if (Ch == u'\b' || Ch == QChar(27)) {
        FSearchText.clear();
        return;
    }
    if (Now - FSearchTickCount > 2000)
        FSearchText.clear();
    FSearchTickCount = Now;
    // Beyond 32 characters further ones are dropped and the search repeats with the prefix it has.
    if (FSearchText.size() < 32)
        FSearchText += Ch;
    for (int I = 0; I < count(); ++I)
        if (item(I)->text().startsWith(FSearchText, Qt::CaseInsensitive)) {
            setCurrentRow(I);
            return;
        }
}

void TPopupListbox::mouseReleaseEvent(QMouseEvent* E)
{
    QListWidget::mouseReleaseEvent(E);
    // The editor is the list's parent, although the list is a window of its own. A release inside
    // the list accepts the current row; one outside closes it without a choice.
    if (auto* Edit = qobject_cast<TGridEdit*>(parentWidget()))
        Edit->CloseUp(rect().contains(E->position().toPoint()));
}

// --- TGridEdit -------------------------------------------------------------------

TGridEdit::TGridEdit(TObjectGrid* Grid, QWidget* Parent) : QLineEdit(Parent), FGrid(Grid)
{
    setFrame(false);
    // Cell texts (notes, narratives) may be long.
    setMaxLength(std::numeric_limits<int>::max());
    FPickList = new TPopupListbox(this);
    // textEdited is raised by the user's edits and not by setText, so putting a chosen item into
    // the field does not open the list again.
    connect(this, &QLineEdit::textEdited, this, [this] { DoChange(); });
}

void TGridEdit::SetItemIndex(int Value)
{
    // An index past the end is ignored, which with no items includes 0. A value of -1 is stored as
    // "no item" and leaves the text as it is.
    if (Value == FItemIndex || Value > FItems.size() - 1)
        return;
    FItemIndex = Value;
    if (Value >= 0)
        setText(FItems[Value]);
}

void TGridEdit::DoChange()
{
    // Matches anywhere in an item and in either case, so typing "fee" offers "Court fee". An empty
    // field offers nothing.
    const QString T = text().toUpper();
    QStringList Matches;
    if (!T.isEmpty())
        for (const QString& Item : FItems)
            if (Item.toUpper().contains(T))
                Matches.append(Item);
    // Closed before it is opened with the new matches, so a list that no longer fits the text does
    // not stay up.
    CloseUp(false);
    if (!Matches.isEmpty())
        DropDown(&Matches);
}

// A null List means all the items, opened with no row current; a list of matches opens on its
// first row, so that Enter takes it at once.
void TGridEdit::DropDown(const QStringList* List)
{
    FPickList->clear();
    FPickList->addItems(List ? *List : FItems);
    FPickList->setFont(font());
    // An empty list gives a row hint of -1, hence the floor. Twenty items of 16 pixels make 8 * 16
    // + 4 = 132 high, and the rest scroll.
    const int ItemH = std::max(11, FPickList->sizeHintForRow(0));
    const int H = std::min(FPickList->count(), 8) * ItemH + 4;
    const int W = std::max(width(), FPickList->sizeHintForColumn(0) + 8);
    QPoint At = mapToGlobal(QPoint(0, height()));
    const QScreen* Screen = screen();
    // If the list would run past the bottom of the screen it opens upwards, its lower edge on the
    // editor's top.
    if (Screen && At.y() + H > Screen->geometry().bottom())
        At = mapToGlobal(QPoint(0, -H));
    FPickList->setGeometry(At.x(), At.y(), W, H);
    FPickList->show();
    FListVisible = true;
    FPickList->setCurrentRow(List ? 0 : -1);
}

void TGridEdit::CloseUp(bool Accept)
{
    // Several paths may close the same list, such as a choice and then the loss of focus; the
    // later calls find it closed and do nothing.
    if (!FListVisible)
        return;
    int Index = -1;
    QString Text;
    if (QListWidgetItem* Cur = FPickList->currentItem()) {
        Text = Cur->text();
        // Looked up by text, because a filtered list has its own rows: row 0 of the matches may be
        // item 5 of FItems. Of equal items the first is found.
        Index = int(FItems.indexOf(Text));
    }
    FPickList->hide();
    FListVisible = false;
    if (Accept && Index >= 0) {
        bool CanSetText = true;
        // The grid's handler sees the choice before it is entered and can refuse it by clearing
        // CanSetText, in which case the typed text stays.
        if (FGrid && FGrid->OnSetEditItem)
            FGrid->OnSetEditItem(FGrid, FGrid->CurrentColumnObject(), Text, Index, CanSetText);
        if (CanSetText) {
            // Index was found from Text, so the two can disagree here just when the handler has
            // altered one of them. The item at Index then wins.
            if (Index >= 0 && Index < FItems.size() && FItems[Index] != Text && FItems.indexOf(Text) != Index)
                Text = FItems[Index];
            setText(Text);
            // setText clears the modified mark, so a choice from the list has to set it again to
            // count as an edit.
            setModified(true);
        }
    }
}

void TGridEdit::PasteFromClipboardEx()
{
    const QClipboard* Clip = QGuiApplication::clipboard();
    if (!Clip) {
        QMessageBox::warning(this, QString(),
                             QStringLiteral("Karvell could not open the Windows Clipboard. It may have been locked by "
                                            "another application."));
        return;
    }
    QString Text = Clip->text();
    // An expanded grid gets the editor's ordinary paste, without the conversion of line ends
    // below.
    if (FGrid && FGrid->Expanded()) {
        paste();
        return;
    }
    // Any line end counts as CR LF before it is shown as a pilcrow.
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The pairs have been reduced to LF first; otherwise CR LF would count as two breaks here.
    // "a\r\nb" and "a\rb" both end up as "a\r\nb".
    Text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    insert(PilcrowFromLineBreaks(Text, true));
}

void TGridEdit::ToGrid(int Key, Qt::KeyboardModifiers Mods)
{
    if (!FGrid)
        return;
    int K = Key;
    // Alt is taken off, so the grid treats the key as a plain move or one with Shift or Ctrl.
    FGrid->KeyDown(K, Mods & ~Qt::AltModifier);
}

// Returns true when the key is used up and false when QLineEdit should still have it. The meaning
// of several keys depends on whether the list is open, so that is tested before a key goes to the
// grid.
bool TGridEdit::HandleEditKey(QKeyEvent* E)
{
    const int Key = E->key();
    const Qt::KeyboardModifiers M = E->modifiers();
    const bool Ctrl = M & Qt::ControlModifier;
    const bool Alt = M & Qt::AltModifier;
    const bool Shift = M & Qt::ShiftModifier;
    switch (Key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Enter moves like Tab, and Shift+Enter like Shift+Tab. Qt reports Shift+Tab as a key of
        // its own, Backtab, which is turned back here.
        const Qt::KeyboardModifiers Dir = (Shift || Key == Qt::Key_Backtab) ? Qt::ShiftModifier : Qt::NoModifier;
        if (FListVisible) {
            // With the list open, Enter takes the current row, while Tab closes the list and keeps
            // what was typed. Both then leave the cell.
            CloseUp(Key == Qt::Key_Return || Key == Qt::Key_Enter);
            ToGrid(Qt::Key_Tab, Dir);
            return true;
        }
        if (Ctrl)
            return true; // kept, and not typed
        ToGrid(Qt::Key_Tab, Dir);
        return true;
    }
    case Qt::Key_Escape:
        // The old text is restored and the list closed without a choice; false lets the key go on
        // to the base class as well.
        setText(FOldText);
        CloseUp(false);
        return false;
    case Qt::Key_F2:
        if (!FGrid || !GridEditorsNoModifier(M))
            return false;
        FGrid->EditInPlace();
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (FListVisible) {
            // The list has no focus and so receives no keys of its own. A copy is sent, so that
            // the list's accepting or ignoring it leaves E untouched.
            QKeyEvent Copy(E->type(), E->key(), E->modifiers(), E->text());
            QApplication::sendEvent(FPickList, &Copy);
        } else {
            ToGrid(Key, M);
        }
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        // Alt+Shift with Home or End picks the first or last item without opening the list. With
        // no items the index becomes or stays -1.
        if (Alt && Shift) {
            SetItemIndex(Key == Qt::Key_Home ? 0 : int(FItems.size()) - 1);
            return true;
        }
        if (FListVisible) {
            QKeyEvent Copy(E->type(), E->key(), E->modifiers(), E->text());
            QApplication::sendEvent(FPickList, &Copy);
            return true;
        }
        if (Ctrl) {
            ToGrid(Key, M);
            return true;
        }
        return false;
    case Qt::Key_Left:
        // The caret has to be at the very start with nothing selected before Left leaves the cell.
        // After the whole text was selected, the first Left just drops the selection.
        if (cursorPosition() == 0 && !hasSelectedText() && GridEditorsNoModifier(M)) {
            ToGrid(Key, M);
            return true;
        }
        return false;
    case Qt::Key_Right:
        if (cursorPosition() == text().size() && !hasSelectedText() && GridEditorsNoModifier(M)) {
            ToGrid(Key, M);
            return true;
        }
        return false;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (Alt && Shift) {
            // Counted from the text, not the stored index. A text that is no item gives -1, so
            // Down picks item 0 and Up is held at 0; Down on the last item is ignored by
            // SetItemIndex.
            const int Pos = int(FItems.indexOf(text()));
            SetItemIndex(Key == Qt::Key_Down ? Pos + 1 : std::max(0, Pos - 1));
            return true;
        }
        if (Alt) {
            // Alt+Up accepts the open list and Alt+Down opens it with every item. Any other state
            // of the list uses the key up without effect, so Alt with an arrow does not move the
            // row.
            if (Key == Qt::Key_Up && FListVisible)
                CloseUp(true);
            else if (Key == Qt::Key_Down && !FItems.isEmpty())
                DropDown(nullptr);
            return true;
        }
        if (FListVisible) {
            QKeyEvent Copy(E->type(), E->key(), E->modifiers(), E->text());
            QApplication::sendEvent(FPickList, &Copy);
            return true;
        }
        // A single-line editor has no line to move to: the row above or
        // below at once, so no later key can overtake the move.
        ToGrid(Key, M);
        return true;
    default:
        return false;
    }
}

void TGridEdit::keyPressEvent(QKeyEvent* E)
{
    FFocusByClick = false;
    if (HandleEditKey(E))
        return;
    const QString Text = E->text();
    QLineEdit::keyPressEvent(E);
    // Runs after the base class has typed the character, so the handler can read the new text, but
    // a change it makes to Ch has no effect here. Keys used up above are not reported.
    if (!Text.isEmpty() && FGrid && FGrid->OnKeyPress && Text[0] != u'\t' && Text[0] != u'\r') {
        QChar Ch = Text[0];
        FGrid->OnKeyPress(this, Ch);
    }
}

void TGridEdit::keyReleaseEvent(QKeyEvent* E)
{
    // The press was used by the handler above, so its release is kept from the base class as well.
    if (E->key() == Qt::Key_Return || E->key() == Qt::Key_Enter)
        return;
    QLineEdit::keyReleaseEvent(E);
}

void TGridEdit::focusInEvent(QFocusEvent* E)
{
    // Placing the editor sets its selection; the focus keeps it.
    const int Start = selectionStart();
    const int Length = int(selectedText().size());
    const int Cursor = cursorPosition();
    // The focus comes with the press of a click (or the window's activation
    // by one): the press that follows is the arriving click.
    FFocusByClick = E->reason() == Qt::MouseFocusReason || E->reason() == Qt::ActiveWindowFocusReason;
    QLineEdit::focusInEvent(E);
    // QLineEdit selects everything when the focus arrives by Tab, so the state read before the
    // base call is put back. A start of -1 means there was no selection, and just the caret is
    // restored.
    if (Start >= 0)
        setSelection(Start, Length);
    else
        setCursorPosition(Cursor);
}

void TGridEdit::focusOutEvent(QFocusEvent* E)
{
    FFocusByClick = false;
    QLineEdit::focusOutEvent(E);
    // Closed without a choice. Clicking in the list does not come through here, because the list
    // never takes the focus.
    CloseUp(false);
}

void TGridEdit::mousePressEvent(QMouseEvent* E)
{
    // The click that brings the editor its window or the focus selects the
    // text as Tab does in a column that opens so: a figure typed then
    // replaces the old one rather than joining it at the caret.
    const bool Arriving = FFocusByClick || !window()->isActiveWindow();
    FFocusByClick = false;
    // The base class places the caret and drops the selection, so selecting everything has to come
    // after it. The flag was cleared above, so a second click in the same editor places the caret
    // as usual.
    QLineEdit::mousePressEvent(E);
    if (E->button() == Qt::LeftButton && Arriving && FGrid && FGrid->EditorSelectsAll())
        selectAll();
    if (E->button() == Qt::RightButton && FGrid)
        FGrid->RightButtonClickedInEditor();
}

void TGridEdit::mouseDoubleClickEvent(QMouseEvent* E)
{
    QLineEdit::mouseDoubleClickEvent(E);
    if (FGrid && FGrid->OnDblClick)
        FGrid->OnDblClick(this);
    if (FGrid && FGrid->OnDoubleClickCells)
        FGrid->OnDoubleClickCells(FGrid, FGrid->CurrentColD(), FGrid->CurrentRowD());
}

void TGridEdit::contextMenuEvent(QContextMenuEvent* E)
{
    // The grid's menus appear over its editor.
    if (FGrid) {
        // The position is converted to the grid's coordinates, since the grid works out what was
        // clicked from it; the global one stays the same.
        QContextMenuEvent Copy(E->reason(), FGrid->mapFromGlobal(E->globalPos()), E->globalPos(), E->modifiers());
        QApplication::sendEvent(FGrid, &Copy);
        return;
    }
    QLineEdit::contextMenuEvent(E);
}

bool TGridEdit::event(QEvent* E)
{
    // Accepting the override makes Qt deliver Tab and Enter as ordinary key presses, where a
    // shortcut on the same key would otherwise take them.
    if (E->type() == QEvent::ShortcutOverride) {
        auto* K = static_cast<QKeyEvent*>(E);
        if (K->key() == Qt::Key_Tab || K->key() == Qt::Key_Backtab || K->key() == Qt::Key_Return
            || K->key() == Qt::Key_Enter) {
            E->accept();
            return true;
        }
    }
    // QWidget's own event turns Tab into a change of focus before keyPressEvent is called. Taking
    // it here lets the grid decide which cell comes next.
    if (E->type() == QEvent::KeyPress) {
        auto* K = static_cast<QKeyEvent*>(E);
        if (K->key() == Qt::Key_Tab || K->key() == Qt::Key_Backtab) {
            keyPressEvent(K);
            return true;
        }
    }
    return QLineEdit::event(E);
}

// --- TEditButton -------------------------------------------------------------------

TEditButton::TEditButton(TObjectGrid* Grid, QWidget* Parent) : TGridEdit(Grid, Parent)
{
    FButton = new QToolButton(this);
    FButton->setText(QStringLiteral("..."));
    // A click on the button leaves the focus in the editor; otherwise focusOutEvent would run on
    // every click.
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->setCursor(Qt::ArrowCursor);
    connect(FButton, &QToolButton::clicked, this, [this] {
        if (!FGrid)
            return;
        FGrid->EditButtonClick(FButton);
        // The click may have changed the cell, so the field is read again from the grid.
        setText(FGrid->CurrentColumnText());
    });
}

void TEditButton::keyPressEvent(QKeyEvent* E)
{
    // Plain Enter presses the button instead of moving on, even with the list open. Tab, and Enter
    // with a modifier, keep the behaviour of TGridEdit.
    if ((E->key() == Qt::Key_Return || E->key() == Qt::Key_Enter) && GridEditorsNoModifier(E->modifiers())) {
        if (FGrid) {
            FGrid->EditButtonClick(this);
            setText(FGrid->CurrentColumnText());
        }
        return;
    }
    TGridEdit::keyPressEvent(E);
}

void TEditButton::resizeEvent(QResizeEvent* E)
{
    TGridEdit::resizeEvent(E);
    // The button is square up to 20 pixels: 17 wide in a 17-pixel row, 20 in a 30-pixel one. The
    // text margin below is the same width, so text does not run under it.
    const int W = std::min(height(), 20);
    FButton->setGeometry(width() - W, 0, W, height());
    setTextMargins(0, 0, W, 0);
}

// --- TGridCombo ----------------------------------------------------------------------

TGridCombo::TGridCombo(TObjectGrid* Grid, QWidget* Parent) : QComboBox(Parent), FGrid(Grid)
{
    setMaxVisibleItems(8);
    setInsertPolicy(QComboBox::NoInsert);
    view()->installEventFilter(this);
    // The view's entered signal comes without a pressed button only when tracking is on, and the
    // descriptions depend on it.
    view()->setMouseTracking(true);
    connect(view(), &QAbstractItemView::entered, this, [this](const QModelIndex& Index) { ItemHovered(Index.row()); });
}

void TGridCombo::ItemHovered(int Index)
{
    FHoverDescription.clear();
    const int ColType = ComboColumnQuery();
    // A column type of 0 has no descriptions. In that case, or for a row out of range, the text
    // stays empty and a tip left from another item is hidden.
    if (ColType != 0 && FGrid && FGrid->OnGetComboItemDescription && Index >= 0 && Index < count())
        FHoverDescription = FGrid->OnGetComboItemDescription(FGrid, ColType, itemText(Index));
    if (FHoverDescription.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), FHoverDescription, view());
}

TGridCombo::~TGridCombo()
{
    // The hint window is made without a parent, so Qt would not delete it with the combo.
    delete FCodeHintWindow;
}

// Called for the cell the combo is to serve. A Length of 0 or less turns code entry off, and
// CodeKey then lets every key pass.
void TGridCombo::SetAcceptCode(int ColType, int Length)
{
    FAcceptCodeColType = ColType;
    FAcceptCodeLength = Length;
    FCodeIn.clear();
    // The one combo serves every cell: letters typed into the cell before
    // do not carry over into this one.
    FTyped.clear();
    FTypedAt.invalidate();
    HideCodeHint();
}

void TGridCombo::SetEditSelection(int Start, int End)
{
    QLineEdit* Edit = lineEdit();
    if (!Edit)
        return;
    // Within the text, whatever its length.
    const int Len = int(Edit->text().size());
    // Both ends are held within the text: 2 to 99 in a text of four characters selects from 2 to
    // 4. Equal ends just place the caret.
    Start = std::clamp(Start, 0, Len);
    End = std::clamp(End, 0, Len);
    if (Start == End)
        Edit->setCursorPosition(Start);
    else
        Edit->setSelection(Start, End - Start);
}

void TGridCombo::SizeDropDownWidth()
{
    const QFontMetrics FM(font());
    int Widest = 0;
    for (int I = 0; I < count(); ++I)
        Widest = std::max(Widest, FM.horizontalAdvance(itemText(I)));
    // More room is added when the list is longer than it can show, as it then needs a scroll bar.
    const int Extra = count() > maxVisibleItems() ? 25 : 8;
    view()->setMinimumWidth(std::max(width(), Widest + Extra));
}

// Stops at the first and last item without wrapping round.
void TGridCombo::SelectByScrollWheel(int Key)
{
    if (Key == Qt::Key_Up && currentIndex() > 0)
        setCurrentIndex(currentIndex() - 1);
    else if (Key == Qt::Key_Down && currentIndex() < count() - 1)
        setCurrentIndex(currentIndex() + 1);
}

void TGridCombo::SetButtonWidth(int Value)
{
    // A width outside 14 to 32 is ignored, not brought to the nearest limit.
    if (Value < 14 || Value > 32 || Value == FButtonWidth)
        return;
    FButtonWidth = Value;
    update();
}

void TGridCombo::showPopup()
{
    FPopupShown = true;
    QComboBox::showPopup();
}

void TGridCombo::hidePopup()
{
    // Qt may call this when no list is open. Reading and clearing the flag first means the grid
    // hears of each opening's end once, even if the base call leads back here.
    const bool WasShown = FPopupShown;
    FPopupShown = false;
    QComboBox::hidePopup();
    if (WasShown && FGrid && isVisible())
        FGrid->DoComboCloseUp();
}

bool TGridCombo::CodeHintShowing() const
{
    return FCodeHintWindow && FCodeHintWindow->isVisible();
}

QString TGridCombo::CodeHintText() const
{
    return CodeHintShowing() ? FCodeHintWindow->text() : QString();
}

int TGridCombo::CodeHintWidth() const
{
    return FCodeHintWindow ? FCodeHintWindow->width() : 0;
}

void TGridCombo::HideCodeHint()
{
    if (FCodeHintWindow)
        FCodeHintWindow->hide();
}

// Neither argument is used; the text comes from the code length and the letters typed so far. The
// window is made on first need and then reused.
void TGridCombo::ShowCodeHint(const QString&, bool)
{
    if (!FCodeHintWindow) {
        FCodeHintWindow = new QLabel(nullptr, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
        FCodeHintWindow->setAttribute(Qt::WA_ShowWithoutActivating);
        FCodeHintWindow->setWordWrap(true);
        FCodeHintWindow->setStyleSheet(QStringLiteral("background: #FFFFE1; border: 1px solid black;"));
    }
    const QPoint At = mapToGlobal(QPoint(16, 16));
    const QFontMetrics FM(font());
    QString Text;
    QSize Size;
    // A one-letter code shows the grid's help on all the letters, or "Enter shortcut" if it has
    // none. Codes of two or three show "Code:" and the letters, longer ones the letters alone.
    if (FAcceptCodeLength == 1) {
        QString Help;
        const bool Known = FGrid && FGrid->LookupCode(FAcceptCodeColType, QString(), Help);
        Text = Known ? Help : QStringLiteral("Enter shortcut");
        const int W = FM.horizontalAdvance(QString::fromLatin1(GridEditorsSampleHint));
        // The width is fixed by the sample line and the height follows from wrapping the help text
        // to it.
        Size = QSize(W, FM.boundingRect(QRect(0, 0, W, 100000), Qt::TextWordWrap, Text).height() + 6);
    } else if (FAcceptCodeLength <= 3) {
        Text = QStringLiteral("Code:") + FCodeIn;
        Size = QSize(60, height());
    } else {
        Text = FCodeIn + QStringLiteral("   ");
        Size = QSize(FM.horizontalAdvance(Text) + 8, FM.height() + 6);
    }
    FCodeHintWindow->setText(Text);
    FCodeHintWindow->setGeometry(QRect(At, Size));
    FCodeHintWindow->show();
    if (!FHintTimer) {
        FHintTimer = new QTimer(this);
        FHintTimer->setSingleShot(true);
        connect(FHintTimer, &QTimer::timeout, this, &TGridCombo::HideCodeHint);
    }
    // Restarted at each showing, so the hint goes four seconds after the last key and not after
    // the first.
    FHintTimer->stop();
    FHintTimer->start(4000);
}

// Returns true when the key was used as part of a code. Letters gather in FCodeIn, in capitals,
// and are looked up after each key: "a" then "b" asks the grid about "A" and then "AB". A control
// character other than Backspace is left to the caller.
bool TGridCombo::CodeKey(QChar Ch)
{
    if (FAcceptCodeLength <= 0 || !FGrid)
        return false;
    if (Ch == u'\b') {
        if (!FCodeIn.isEmpty())
            FCodeIn.chop(1);
    } else if (Ch.unicode() >= 32) {
        FCodeIn += Ch;
        FCodeIn = FCodeIn.toUpper();
    } else {
        return false;
    }
    bool Known = false;
    QString Decoded;
    // A code longer than the column allows is not looked up, though it can still match the start
    // of an item below.
    if (!FCodeIn.isEmpty() && FCodeIn.size() <= FAcceptCodeLength)
        Known = FGrid->LookupCode(FAcceptCodeColType, FCodeIn, Decoded);
    if (!Decoded.isEmpty()) {
        // A decoded text that is no item gives -1: an editable combo then shows it as typed text,
        // and a plain list is left with no item current.
        const int Index = findText(Decoded);
        setCurrentIndex(Index);
        if (isEditable() && Index < 0)
            setEditText(Decoded);
    }
    // The hint goes once the code is empty or decoded, and for a longer code the grid does not
    // know. It stays while a known code has no text yet, and for an undecoded single letter.
    if (FCodeIn.isEmpty() || !Decoded.isEmpty() || (!Known && FAcceptCodeLength > 1))
        HideCodeHint();
    else
        ShowCodeHint(Decoded, Known);
    // Single-letter codes do not gather, so each key starts a new one. For longer codes without a
    // decoded text, the first item beginning with the letters is picked instead.
    if (FAcceptCodeLength < 2) {
        FCodeIn.clear();
    } else if (!FCodeIn.isEmpty() && Decoded.isEmpty()) {
        for (int I = 0; I < count(); ++I)
            if (itemText(I).startsWith(FCodeIn, Qt::CaseInsensitive)) {
                setCurrentIndex(I);
                break;
            }
    }
    return true;
}

// Returns true when the key was used to pick. Typed text that no item continues gives false in an
// editable combo, so that the character is typed normally.
bool TGridCombo::TypeToPick(QChar Ch)
{
    if (Ch.unicode() < 32 || count() == 0)
        return false;
    // The first item from From on (wrapping) that begins with Start.
    const auto Find = [this](const QString& Start, int From) {
        for (int I = 0; I < count(); ++I) {
            const int At = (From + I) % count();
            if (itemText(At).startsWith(Start, Qt::CaseInsensitive))
                return At;
        }
        return -1;
    };
    if (isEditable()) {
        QLineEdit* Edit = lineEdit();
        if (!Edit)
            return false;
        // Characters after the caret, or from the start of the selection, are ones completed
        // before and do not count. Typing "e" after "L" picks "Letters" and selects "tters", which
        // the next key replaces.
        const int Caret = Edit->hasSelectedText() ? Edit->selectionStart() : Edit->cursorPosition();
        const QString Start = Edit->text().left(Caret) + Ch;
        const int Index = Find(Start, 0);
        if (Index < 0)
            return false;
        setCurrentIndex(Index);
        setEditText(itemText(Index));
        SetEditSelection(int(Start.size()), int(itemText(Index).size()));
        return true;
    }
    // A pause longer than the system's starts a new search; so does a letter
    // that continues no item, which then steps through the items it begins.
    if (!FTypedAt.isValid() || FTypedAt.elapsed() > QApplication::keyboardInputInterval())
        FTyped.clear();
    FTypedAt.restart();
    const int Here = std::max(0, currentIndex());
    // Searches from the current item on, so that with "Court" picked by "c" a following "o" stays
    // on it.
    int Index = FTyped.isEmpty() ? -1 : Find(FTyped + Ch, Here);
    if (Index >= 0) {
        FTyped += Ch;
    } else {
        FTyped = Ch;
        // Starts after the current item and wraps round. With "Call", "Court" and "Counsel", a
        // second "c" finds nothing for "cc" and so steps from "Call" to "Court".
        Index = Find(FTyped, currentIndex() + 1);
    }
    if (Index < 0)
        return true; // nothing begins so: the pick stays
    setCurrentIndex(Index);
    return true;
}

// Returns true when the key is used up. The order of the tests matters: the Alt and Shift
// combinations come before the plain moves at the end, which would otherwise send the same keys to
// the grid.
bool TGridCombo::HandleComboKey(QKeyEvent* E)
{
    int Key = E->key();
    const Qt::KeyboardModifiers M = E->modifiers();
    const bool Alt = M & Qt::AltModifier;
    const bool Shift = M & Qt::ShiftModifier;
    const bool Open = FPopupShown;
    auto ToGrid = [this](int K, Qt::KeyboardModifiers Mods) {
        if (FGrid)
            FGrid->KeyDown(K, Mods & ~Qt::AltModifier);
    };
    if (Key == Qt::Key_Escape) {
        // The item first: choosing none would empty the edit field of a
        // text that is no item.
        setCurrentIndex(findText(FOldText));
        if (isEditable())
            setEditText(FOldText);
        return true;
    }
    // From here on Enter is treated as Tab. Shift stays among the modifiers, so Shift+Enter goes
    // back a cell.
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
        Key = Qt::Key_Tab;
    if (Key == Qt::Key_Backtab) {
        ToGrid(Qt::Key_Tab, Qt::ShiftModifier);
        return true;
    }
    if (Alt && Shift && !Open
        && (Key == Qt::Key_Home || Key == Qt::Key_End || Key == Qt::Key_Up || Key == Qt::Key_Down)) {
        // When nothing is chosen and the first item is blank, that blank counts as the present
        // choice. Down then goes to item 1 instead of seeming to do nothing on item 0.
        if (currentText().isEmpty() && count() > 0 && itemText(0).isEmpty())
            setCurrentIndex(0);
        if (Key == Qt::Key_End)
            setCurrentIndex(count() - 1);
        else if (Key == Qt::Key_Home)
            setCurrentIndex(count() > 0 ? 0 : -1);
        else
            SelectByScrollWheel(Key);
        return true;
    }
    if (Key == Qt::Key_F2 && GridEditorsNoModifier(M) && isEditable() && FGrid) {
        FGrid->EditInPlace();
        return true;
    }
    if (Alt && Key == Qt::Key_Down && !Open) {
        showPopup();
        return true;
    }
    if (Alt && Key == Qt::Key_Up && Open) {
        hidePopup();
        return true;
    }
    // An editable combo gives up the key at the matching end of its text with nothing selected; a
    // plain list has no caret and passes it on at once.
    if (GridEditorsNoModifier(M) && (Key == Qt::Key_Left || Key == Qt::Key_Right) && !Open) {
        if (isEditable() && lineEdit()) {
            QLineEdit* Edit = lineEdit();
            const bool AtStart = Edit->cursorPosition() == 0 && !Edit->hasSelectedText();
            const bool AtEnd = Edit->cursorPosition() == Edit->text().size() && !Edit->hasSelectedText();
            if ((Key == Qt::Key_Left && AtStart) || (Key == Qt::Key_Right && AtEnd)) {
                ToGrid(Key, M);
                return true;
            }
            return false;
        }
        ToGrid(Key, M);
        return true;
    }
    if (Key == Qt::Key_Tab) {
        ToGrid(Key, M);
        return true;
    }
    // With the list closed these keys move about the grid and leave the item alone. With it open
    // they return false and reach the combo.
    if (!Open
        && (Key == Qt::Key_PageUp || Key == Qt::Key_PageDown || Key == Qt::Key_End || Key == Qt::Key_Home
            || Key == Qt::Key_Up || Key == Qt::Key_Down)) {
        ToGrid(Key, M);
        return true;
    }
    return false;
}

void TGridCombo::keyPressEvent(QKeyEvent* E)
{
    if (HandleComboKey(E))
        return;
    const QString Text = E->text();
    if (!Text.isEmpty() && (Text[0] == u'\t' || Text[0] == u'\r'))
        return;
    // Codes come before the search by first letters, since in a column that takes codes the same
    // letters would otherwise pick an item at once.
    if (!Text.isEmpty() && CodeKey(Text[0]))
        return;
    // Shift is allowed, so capitals search too; Ctrl and Alt combinations go to the base class.
    if (!Text.isEmpty() && GridEditorsNoModifier(E->modifiers() & ~Qt::ShiftModifier) && TypeToPick(Text[0]))
        return;
    QComboBox::keyPressEvent(E);
    if (!Text.isEmpty() && FGrid && FGrid->OnKeyPress) {
        QChar Ch = Text[0];
        FGrid->OnKeyPress(this, Ch);
    }
}

void TGridCombo::keyReleaseEvent(QKeyEvent* E)
{
    if (E->key() == Qt::Key_Return || E->key() == Qt::Key_Enter)
        return;
    QComboBox::keyReleaseEvent(E);
}

void TGridCombo::mousePressEvent(QMouseEvent* E)
{
    QComboBox::mousePressEvent(E);
    if (E->button() == Qt::RightButton && FGrid)
        FGrid->RightButtonClickedInEditor();
}

void TGridCombo::mouseDoubleClickEvent(QMouseEvent* E)
{
    QComboBox::mouseDoubleClickEvent(E);
    if (FGrid && FGrid->OnDblClick)
        FGrid->OnDblClick(this);
}

void TGridCombo::wheelEvent(QWheelEvent* E)
{
    // The grid decides: an editable combo steps its items, a list moves the row.
    if (FGrid)
        QApplication::sendEvent(FGrid->viewport(), E);
}

bool TGridCombo::eventFilter(QObject* Watched, QEvent* E)
{
    if (Watched == view() && E->type() == QEvent::KeyPress) {
        auto* K = static_cast<QKeyEvent*>(E);
        // Tab in the open list closes it and is used up, so the cell is not left. Closing goes
        // through hidePopup, which tells the grid.
        if (K->key() == Qt::Key_Tab) {
            hidePopup();
            return true;
        }
    }
    return QComboBox::eventFilter(Watched, E);
}

// --- TGridButton -------------------------------------------------------------------

TGridButton::TGridButton(TObjectGrid* Grid, QWidget* Parent) : QPushButton(Parent), FGrid(Grid)
{
    setAutoDefault(false);
}

void TGridButton::keyPressEvent(QKeyEvent* E)
{
    switch (E->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // The arrows would move the focus between buttons in Qt, so they go to the grid as cell
        // moves. Backtab is sent as Tab with Shift.
        if (FGrid) {
            int K = E->key() == Qt::Key_Backtab ? int(Qt::Key_Tab) : E->key();
            FGrid->KeyDown(K, (E->modifiers() | (E->key() == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier))
                                  & ~Qt::AltModifier);
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter while the button is the open editor: the grid's own key.
        if (FGrid) {
            int K = E->key();
            FGrid->KeyDown(K, E->modifiers());
        }
        return;
    default:
        QPushButton::keyPressEvent(E);
    }
}

bool TGridButton::event(QEvent* E)
{
    if (E->type() == QEvent::KeyPress) {
        auto* K = static_cast<QKeyEvent*>(E);
        // Taken before QWidget uses Tab to change the focus, so that keyPressEvent can pass it to
        // the grid.
        if (K->key() == Qt::Key_Tab || K->key() == Qt::Key_Backtab) {
            keyPressEvent(K);
            return true;
        }
    }
    return QPushButton::event(E);
}

void TGridButton::mousePressEvent(QMouseEvent* E)
{
    QPushButton::mousePressEvent(E);
    if (E->button() == Qt::RightButton && FGrid)
        FGrid->RightButtonClickedInEditor();
}

void TGridButton::mouseReleaseEvent(QMouseEvent* E)
{
    // Measured before the base call, whose click handlers might move or resize the button. Letting
    // go outside the button runs nothing, so a press can be taken back.
    const bool Inside = rect().contains(E->position().toPoint());
    QPushButton::mouseReleaseEvent(E);
    if (E->button() == Qt::LeftButton && Inside && FGrid)
        FGrid->ButtonClick(this);
}

void TGridButton::mouseDoubleClickEvent(QMouseEvent* E)
{
    QPushButton::mouseDoubleClickEvent(E);
    if (FGrid && FGrid->OnDblClick)
        FGrid->OnDblClick(this);
}

// --- TGridSpinEdit ---------------------------------------------------------------------

TGridSpinEdit::TGridSpinEdit(TObjectGrid* Grid, QWidget* Parent) : QLineEdit(Parent), FGrid(Grid)
{
    setFrame(false);
    setText(QStringLiteral("0"));
    FUp = new QToolButton(this);
    FDown = new QToolButton(this);
    FUp->setArrowType(Qt::UpArrow);
    FDown->setArrowType(Qt::DownArrow);
    for (QToolButton* B : {FUp, FDown}) {
        B->setFocusPolicy(Qt::NoFocus);
        B->setAutoRepeat(true);
        B->setAutoRepeatDelay(400);
        B->setAutoRepeatInterval(100);
    }
    connect(FUp, &QToolButton::clicked, this, &TGridSpinEdit::StepUp);
    connect(FDown, &QToolButton::clicked, this, &TGridSpinEdit::StepDown);
}

// Text that is no whole number, or is too large for an int, gives FMinValue. Minus is accepted at
// any place while typing, so "5-" is possible and reads as that.
int TGridSpinEdit::Value() const
{
    bool Ok = false;
    const int V = text().toInt(&Ok);
    return Ok ? V : FMinValue;
}

// Equal limits mean that no range is set; the result is still kept within an int. The wider
// argument lets a step past the largest int arrive here whole.
qint64 TGridSpinEdit::ClampValue(qint64 Value) const
{
    if (FMaxValue != FMinValue)
        Value = std::clamp<qint64>(Value, FMinValue, FMaxValue);
    // Saturates rather than wrapping round.
    return std::clamp<qint64>(Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void TGridSpinEdit::SetValue(qint64 Value)
{
    // With a maximum of 10, an increment of 5 takes 9 to 14, which is written as 10. The text is
    // then selected, so that typing replaces it.
    setText(QString::number(ClampValue(Value)));
    selectAll();
}

void TGridSpinEdit::StepUp()
{
    SetValue(qint64(Value()) + FIncrement);
}

void TGridSpinEdit::StepDown()
{
    SetValue(qint64(Value()) - FIncrement);
}

void TGridSpinEdit::keyPressEvent(QKeyEvent* E)
{
    const int Key = E->key();
    const Qt::KeyboardModifiers M = E->modifiers();
    auto ToGrid = [this, M](int K) {
        if (FGrid)
            FGrid->KeyDown(K, M & ~Qt::AltModifier);
    };
    switch (Key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Ctrl with Tab or Enter is swallowed. Otherwise both go to the grid as Tab, with Shift as
        // the one modifier that is kept.
        if (M & Qt::ControlModifier)
            return;
        if (FGrid) {
            int K = Qt::Key_Tab;
            FGrid->KeyDown(K, (Key == Qt::Key_Backtab || (M & Qt::ShiftModifier)) ? Qt::ShiftModifier
                                                                                   : Qt::NoModifier);
        }
        return;
    case Qt::Key_Escape:
        setText(FOldText);
        return;
    case Qt::Key_F2:
        if (FGrid && GridEditorsNoModifier(M)) {
            FGrid->EditInPlace();
            return;
        }
        break;
    case Qt::Key_Left:
        if (cursorPosition() == 0 && GridEditorsNoModifier(M)) {
            ToGrid(Key);
            return;
        }
        break;
    case Qt::Key_Right:
        if (cursorPosition() == text().size() && !hasSelectedText() && GridEditorsNoModifier(M)) {
            ToGrid(Key);
            return;
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Alt+Shift with an arrow changes the number; the arrow without both leaves for the row
        // above or below.
        if ((M & Qt::AltModifier) && (M & Qt::ShiftModifier)) {
            if (Key == Qt::Key_Up)
                StepUp();
            else
                StepDown();
        } else {
            ToGrid(Key);
        }
        return;
    default:
        break;
    }
    const QString Text = E->text();
    if (!Text.isEmpty()) {
        const QChar Ch = Text[0];
        if (Ch == u'\t' || Ch == u'\r') {
            // dropped silently
        } else if (Ch == u'\b' || Ch == u'-' || Ch.isDigit() || !Ch.isPrint()) {
            QLineEdit::keyPressEvent(E);
        } else {
            QApplication::beep();
        }
        // Told of every key that carries text, the refused ones included, and after the field has
        // handled it.
        if (FGrid && FGrid->OnKeyPress) {
            QChar K = Ch;
            FGrid->OnKeyPress(this, K);
        }
        return;
    }
    QLineEdit::keyPressEvent(E);
}

void TGridSpinEdit::focusOutEvent(QFocusEvent* E)
{
    QLineEdit::focusOutEvent(E);
    // The range is not enforced while typing, since a number may pass through smaller values on
    // its way. With a maximum of 10, a typed 25 becomes 10 here.
    if (ClampValue(Value()) != Value())
        SetValue(Value());
}

void TGridSpinEdit::mousePressEvent(QMouseEvent* E)
{
    QLineEdit::mousePressEvent(E);
    if (E->button() == Qt::RightButton && FGrid)
        FGrid->DoRightClick(-1, -1, E->modifiers());
}

void TGridSpinEdit::resizeEvent(QResizeEvent* E)
{
    QLineEdit::resizeEvent(E);
    const int W = 15;
    // The lower button starts one pixel up, so the frames overlap, and takes the odd pixel: at a
    // height of 21 the upper is 10 high and the lower runs from 9 for 12.
    const int Half = height() / 2;
    FUp->setGeometry(width() - W, 0, W, Half);
    FDown->setGeometry(width() - W, Half - 1, W, height() - Half + 1);
    setTextMargins(0, 0, W + 2, 0);
}

bool TGridSpinEdit::event(QEvent* E)
{
    if (E->type() == QEvent::KeyPress) {
        auto* K = static_cast<QKeyEvent*>(E);
        // Handled here because QWidget would otherwise move the focus on Tab before the grid could
        // choose the next cell.
        if (K->key() == Qt::Key_Tab || K->key() == Qt::Key_Backtab) {
            keyPressEvent(K);
            return true;
        }
    }
    return QLineEdit::event(E);
}

// --- TOGHintWindow ----------------------------------------------------------------------

TOGHintWindow::TOGHintWindow(QWidget* Owner) : QLabel(nullptr, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus)
{
    // The window is made without a parent, so Qt does not delete it along with Owner.
    Q_UNUSED(Owner);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(true);
    setMargin(2);
    setStyleSheet(QStringLiteral("background: #FFFFE1; color: black; border: 1px solid black;"));
}

// A short hint keeps its width, one of 251 to 1000 pixels wraps at 250, and a longer one at about
// a quarter of its length: 1200 gives 299.
int TOGHintWindow::HintWidth(int W)
{
    if (W > 1000)
        return W / 4 - 1;
    if (W > 250)
        return 250;
    return W;
}

void TOGHintWindow::ActivateHint(QPoint Pos, const QString& Hint)
{
    setText(Hint);
    const QFontMetrics FM(font());
    // A point that lies on no screen gives null; the primary screen is then used, and a fixed
    // rectangle if there is none.
    const QScreen* Screen = QGuiApplication::screenAt(Pos);
    if (!Screen)
        Screen = QGuiApplication::primaryScreen();
    const QRect Desk = Screen ? Screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    int W = HintWidth(FM.horizontalAdvance(Hint));
    // Kept to the room right of Pos before the text is measured, because a narrower hint wraps to
    // more lines. The floor of 8 holds where Pos is at or beyond the edge.
    W = std::min(W, Desk.right() - Pos.x() - 8);
    W = std::max(W, 8);
    const QRect Wrapped = FM.boundingRect(QRect(0, 0, W, 100000), Qt::TextWordWrap, Hint);
    QRect R(Pos, QSize(Wrapped.width() + 6 + 2 * margin(), Wrapped.height() + 6 + 2 * margin()));
    // The right and bottom edges are corrected first and the left and top last, so a hint larger
    // than the desktop still shows its beginning.
    if (R.bottom() > Desk.bottom())
        R.moveBottom(Desk.bottom());
    if (R.right() > Desk.right())
        R.moveRight(Desk.right());
    if (R.left() < Desk.left())
        R.moveLeft(Desk.left());
    if (R.top() < Desk.top())
        R.moveTop(Desk.top());
    setGeometry(R);
    show();
}

void TOGHintWindow::HideWindow()
{
    if (isVisible())
        hide();
}
