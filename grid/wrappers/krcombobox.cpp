/*
 * Reports a combo box's change by comparing its text with the one remembered on entry or at the
 * last report. Leaving the box and changing its text both lead to ReportIfChanged, and then to the
 * window's handler; without that handler the step does nothing.
 */
#include "grid/wrappers/krcombobox.h"

#include "grid/wrappers/changereport.h"
#include "grid/wrappers/kredit.h"

#include "core/casefile/useredit.h"

#include <QtGui/QFocusEvent>
#include <QtWidgets/QLineEdit>

TkrComboBox::TkrComboBox(QWidget* Parent) : QComboBox(Parent)
{
    connect(this, &QComboBox::currentTextChanged, this, [this] { TextChanged(); });
}

bool TkrComboBox::Focused() const
{
    // In an editable combo the focus may be in the inner line edit.
    return hasFocus() || (lineEdit() && lineEdit()->hasFocus());
}

void TkrComboBox::ReportIfChanged()
{
    if (currentText() == FOldText)
        return;
    kr::ReportChange(this, true);
    // Remembered whether or not a window took the report.
    FOldText = currentText();
}

void TkrComboBox::focusInEvent(QFocusEvent* Event)
{
    if (kr::CountsAsEnterOrLeave(Event))
        FOldText = currentText();
    QComboBox::focusInEvent(Event);
}

void TkrComboBox::focusOutEvent(QFocusEvent* Event)
{
    if (kr::CountsAsEnterOrLeave(Event))
        ControlExit();
    QComboBox::focusOutEvent(Event);
}

void TkrComboBox::ControlExit()
{
    if (!OnExit)
        return;
    // Finds nothing new if TextChanged has already reported this text.
    ReportIfChanged();
    OnExit();
}

void TkrComboBox::TextChanged()
{
    if (!OnChange)
        return;
    if (Focused())
        ReportIfChanged();
    OnChange();
}

TkrAdvComboBox::TkrAdvComboBox(QWidget* Parent) : TkrComboBox(Parent) {}

// The kinds of entry the controls make.
TUndoType TkrComboBox::ChangeKind() const { return udAdvEdit; }
