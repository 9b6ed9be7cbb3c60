// Waits of the tests: a test waits for the state it needs (a result that
// has arrived, a file that has been written, a value that has changed),
// never for a fixed time. The limit is generous, since it only matters when
// the awaited state never comes: a loaded machine may be slow to deliver
// events, and a test must not fail for that.
#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>

namespace kr::test {

// How long a test waits for a state before it fails.
constexpr int GenerousWaitMs = 30000;

// Runs the event loop until Done() holds; false when it still does not
// after TimeoutMs. Between two looks the loop runs until an event comes or
// a few milliseconds pass, so that states reached on other threads or in
// other processes are seen as well.
template <class Condition>
[[nodiscard]] bool WaitUntil(Condition&& Done, int TimeoutMs = GenerousWaitMs)
{
    const QDeadlineTimer Deadline(TimeoutMs);
    while (!Done()) {
        if (Deadline.hasExpired())
            return Done();
        QEventLoop Loop;
        QTimer::singleShot(5, &Loop, &QEventLoop::quit);
        Loop.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace kr::test
