#include "windows/case/exitcontrols.h"

#include <QtGui/QFocusEvent>

namespace {

// A focus that moves within the window's own popups (a context menu, the
// list of a combo box) is no leaving.
bool LeavesControl(const QFocusEvent* Event)
{
    return Event->reason() != Qt::PopupFocusReason;
}

} // namespace

void TExitEdit::focusInEvent(QFocusEvent* Event)
{
    QLineEdit::focusInEvent(Event);
    if (OnEnter && LeavesControl(Event))
        OnEnter();
}

void TExitEdit::focusOutEvent(QFocusEvent* Event)
{
    QLineEdit::focusOutEvent(Event);
    if (LeavesControl(Event))
        ControlExit();
}

void TExitMemo::focusInEvent(QFocusEvent* Event)
{
    QPlainTextEdit::focusInEvent(Event);
    if (OnEnter && LeavesControl(Event))
        OnEnter();
}

void TExitMemo::focusOutEvent(QFocusEvent* Event)
{
    QPlainTextEdit::focusOutEvent(Event);
    if (LeavesControl(Event))
        ControlExit();
}

TExitComboBox::TExitComboBox(QWidget* Parent) : QComboBox(Parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
}

void TExitComboBox::focusOutEvent(QFocusEvent* Event)
{
    QComboBox::focusOutEvent(Event);
    if (LeavesControl(Event))
        ControlExit();
}
