// Work too long to hold the main thread for, run on it a slice at a time.
//
// The work runs on a stack of its own but on the calling thread, and hands
// the thread back at pause points of its own choosing (Pause). Between
// slices the caller returns to its event loop: windows paint and a Cancel
// click is seen. Nothing ever runs beside the work (no second thread, no
// lock), so it may touch what only the main thread may touch. What the
// work leaves set in the program's state while it is paused is the work's
// own business (it clears and puts back what the rest must not see).
//
//     kr::TSlicedWork Work([&] { LongJob(/* calls Work.Pause() often */); });
//     while (!Work.Resume())
//         ProcessEvents();
//
// A work dropped before its end is stopped: Pause throws EkrAbort in it,
// so everything on its stack unwinds.
//
// The sanitizers are told of every switch of stacks.
#pragma once

#include "core/framework/krexceptions.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

// Work the program itself stopped (a dropped work, the user's Cancel):
// nothing went wrong and there is nothing to tell. Whoever catches it shows
// no message.
class EkrAbort : public EkrException
{
public:
    EkrAbort();
};

namespace kr {

class TSlicedWork
{
public:
    explicit TSlicedWork(std::function<void()> Work, std::size_t StackBytes = std::size_t(64) << 20);
    ~TSlicedWork();
    TSlicedWork(const TSlicedWork&) = delete;
    TSlicedWork& operator=(const TSlicedWork&) = delete;

    // Runs the work until it pauses or ends: true once it has ended. Never
    // call it from inside the work (a nested event loop the work started):
    // it then does nothing and answers false.
    bool Resume();
    // From inside the work: back to Resume's caller, and on at the next
    // Resume. Throws EkrAbort when the work is being dropped.
    void Pause();

    // Places deep in general code where long work may give the thread
    // back without the work knowing them (freeing a list's items, which
    // must not throw): while a test is set, PausePoint pauses the work
    // running on this thread when the test answers true. It never throws;
    // a work being dropped does not pause there.
    void SetPausePoints(std::function<bool()> Due);
    static void PausePoint() noexcept;

    bool Ended() const;
    bool InWork() const;
    // What the work threw, if anything, once it has ended.
    std::exception_ptr Error() const;

    // The work's own state (opaque).
    struct TState;

private:
    std::unique_ptr<TState> F;
};

} // namespace kr
