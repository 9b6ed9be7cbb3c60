/*
 * Shares out piece numbers through one atomic counter, so a thread that finishes early takes the
 * next piece at once.
 */
#include "core/framework/sidebyside.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <sched.h>
#include <thread>
#include <vector>

int kr::UsableCores()
{
    cpu_set_t Set;
    CPU_ZERO(&Set);
    return sched_getaffinity(0, sizeof Set, &Set) == 0 ? std::max(1, CPU_COUNT(&Set)) : 1;
}

void kr::RunSideBySide(std::size_t Count, int Threads, const std::function<void(std::size_t)>& Work)
{
    const std::size_t Used = std::min<std::size_t>(std::size_t(std::max(Threads, 1)), Count);
    std::atomic<std::size_t> Next{0};
    std::exception_ptr Failure;
    std::mutex Lock;
    const auto Run = [&] {
        for (std::size_t i; (i = Next++) < Count;) {
            try {
                Work(i);
            } catch (...) {
                const std::lock_guard<std::mutex> Hold(Lock);
                if (!Failure)
                    Failure = std::current_exception();
                // Every later fetch now yields Count or more, which ends the other threads' loops
                // after their current piece.
                Next = Count;
            }
        }
    };
    std::vector<std::thread> Pool;
    for (std::size_t t = 1; t < Used; ++t)
        Pool.emplace_back(Run);
    Run();
    // The threads use this function's locals, and Failure is read without the lock below, so all
    // must be joined first.
    for (std::thread& t : Pool)
        t.join();
    if (Failure)
        std::rethrow_exception(Failure);
}
