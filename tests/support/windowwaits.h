// Waits of the window tests: each waits for the state a test needs (a
// window on the screen, the active window, a dialog that has opened), never
// for a fixed time or for a window to be activated when the test needs no
// more than the window shown. The limits are those of tests/support/waits.h.
#pragma once

#include "tests/support/waits.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace kr::test {

// Shows the window and waits until the window system has put it on the
// screen (for a picture of it, or for events that only a visible window
// gets).
[[nodiscard]] inline bool ShowExposed(QWidget& W, int TimeoutMs = GenerousWaitMs)
{
    W.show();
    return WaitUntil([&W] { return W.windowHandle() && W.windowHandle()->isExposed(); }, TimeoutMs);
}

// Shows the window, asks for it to be activated, and waits until both the
// window system and the widgets take it as the active window: keyboard
// focus, cell editors and the activation handlers of a window need that.
[[nodiscard]] inline bool ShowActive(QWidget& W, int TimeoutMs = GenerousWaitMs)
{
    W.show();
    W.activateWindow();
    return WaitUntil([&W] { return W.isActiveWindow() && W.windowHandle() && W.windowHandle()->isActive(); },
                     TimeoutMs);
}

// The visible dialog of class T that the code under test has opened: the
// active modal widget when it is one, or else a visible top-level T.
template <class T>
T* OpenDialog()
{
    if (auto* Modal = qobject_cast<T*>(QApplication::activeModalWidget()); Modal && Modal->isVisible())
        return Modal;
    for (QWidget* W : QApplication::topLevelWidgets())
        if (auto* Found = qobject_cast<T*>(W); Found && Found->isVisible())
            return Found;
    return nullptr;
}

// Runs Step on the dialog of class T once the code under test has opened it
// (call this before the call that opens it). The dialog is looked for from
// the event loop, whenever it runs, until it shows; a dialog that never
// shows within TimeoutMs fails the test, and the modal widget then open is
// closed so that the call under test returns instead of hanging.
template <class T>
void WhenShown(std::function<void(T&)> Step, int TimeoutMs = GenerousWaitMs)
{
    auto* Poll = new QTimer(qApp);
    Poll->setInterval(5);
    auto Deadline = std::make_shared<QDeadlineTimer>(TimeoutMs);
    QObject::connect(Poll, &QTimer::timeout, Poll, [Poll, Step = std::move(Step), Deadline, TimeoutMs] {
        if (T* Dialog = OpenDialog<T>()) {
            Poll->stop();
            Poll->deleteLater();
            Step(*Dialog);
            return;
        }
        if (!Deadline->hasExpired())
            return;
        Poll->stop();
        Poll->deleteLater();
        ADD_FAILURE() << "no " << T::staticMetaObject.className() << " was shown within " << TimeoutMs << " ms";
        if (auto* Modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            Modal->reject();
        else if (QWidget* Other = QApplication::activeModalWidget())
            Other->close();
    });
    Poll->start();
}

} // namespace kr::test
