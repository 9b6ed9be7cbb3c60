// The program's windows that tests of the hub open: those showing, and
// closing them all with the openers the test registered.
#pragma once

#include "app/uihub.h"
#include "windows/base/krform.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

namespace kr::test {

inline QList<TkrForm*> ShownForms()
{
    QList<TkrForm*> Forms;
    for (QWidget* W : QApplication::topLevelWidgets())
        if (auto* Form = qobject_cast<TkrForm*>(W); Form && Form->isVisible())
            Forms << Form;
    return Forms;
}

// Closes every shown window, then takes back every opener.
inline void CloseProgramWindows(TUI& Hub)
{
    for (TkrForm* Form : ShownForms())
        Form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (TkrWindowType Type : Hub.OpenerTypes())
        Hub.RegisterOpener(Type, nullptr);
}

} // namespace kr::test
