// The program's windows that tests of the hub open: those showing, and
// closing them all with the openers the test registered.
#pragma once

#include "app/uihub.h"
#include "tests/support/waits.h"
#include "windows/base/krform.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace kr::test {

inline QList<TkrForm*> ShownForms()
{
    QList<TkrForm*> Forms;
    for (QWidget* W : QApplication::topLevelWidgets())
        if (auto* Form = qobject_cast<TkrForm*>(W); Form && Form->isVisible())
            Forms << Form;
    return Forms;
}

// Opens the window of the kind as its command does and waits until it
// shows: the window, or null (and a failure) when none shows.
inline TkrForm* OpenShownForm(TUI& Hub, TkrWindowType Type)
{
    EXPECT_TRUE(Hub.OpenWindow(Type));
    TkrForm* Opened = nullptr;
    EXPECT_TRUE(WaitUntil([&] {
        for (TkrForm* Form : ShownForms())
            if (Form->WindowType() == Type)
                Opened = Form;
        return Opened != nullptr;
    }));
    return Opened;
}

// Opens the window of the kind as its command does and waits until a window
// of that kind not among Before shows, or Done (a modal window seen
// instead) holds: the window, or null.
template <class TDone>
TkrForm* OpenNewForm(TUI& Hub, TkrWindowType Type, const QList<TkrForm*>& Before, TDone Done)
{
    if (!Hub.OpenWindow(Type)) {
        ADD_FAILURE() << "no window opens for " << int(Type);
        return nullptr;
    }
    TkrForm* Opened = nullptr;
    (void)WaitUntil([&] {
        for (TkrForm* Form : ShownForms())
            if (!Before.contains(Form) && Form->WindowType() == Type)
                Opened = Form;
        return Opened != nullptr || Done();
    });
    return Opened;
}

// Closes the windows shown that are not among Before.
inline void CloseNewForms(const QList<TkrForm*>& Before)
{
    for (TkrForm* Form : ShownForms())
        if (!Before.contains(Form))
            Form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
