// The one step every change-reporting control shares: find the window that
// holds the control and the captions of the tab pages around it, and send
// the window the control's change (message 4024). The window records the
// change in the edit history; the control only detects it.
#pragma once

#include <QtCore/QString>

class QWidget;
class TUserEdit;

namespace kr {

// What sending a change found.
struct TChangeReport
{
    // A window holds the control (and was sent the change).
    bool FormFound = false;
    // The entry the window answered with (the string grid's), or null.
    TUserEdit* Answer = nullptr;
};

// The captions of the named tab pages around Control, outermost first, each
// after a "-" ("-Export-Options"); empty on no named page.
QString TabPath(const QWidget* Control);
// The nearest window holding Control (its own window excluded when Control
// is one); null for a control in none.
QWidget* ReceivingWindow(const QWidget* Control);
// Sends the change of Control to its window, with the tab path when
// WithPath.
TChangeReport ReportChange(QWidget* Control, bool WithPath);
// Sends an entry's value to the window that made it (message 4025).
void ReportEntryValue(QWidget* Window, TUserEdit* Entry, const QString& Value);

// The texts of an option change.
inline QString YesNo(bool Value) { return Value ? QStringLiteral("Yes") : QStringLiteral("No"); }

} // namespace kr
