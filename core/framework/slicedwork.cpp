/*
 * Runs a function on a separately mapped stack and switches between it and its caller with
 * swapcontext, all on one thread. Resume goes in through Enter; Pause, PausePoint and the end of
 * the function come back through Leave, and Done tells Resume which kind of return it was. A
 * thread-local pointer names the innermost running work, which is how PausePoint finds it without
 * an argument. Destroying a paused work enters it again with Dropping set, so that its stack can
 * unwind before it is unmapped.
 */
#include "core/framework/slicedwork.h"

#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdint>
#include <new>

// The sanitizers keep their own picture of each stack: they are told of
// every switch, or they take the work's frames for the caller's.
#if defined(__SANITIZE_ADDRESS__)
#define KR_SLICED_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KR_SLICED_ASAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define KR_SLICED_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KR_SLICED_TSAN 1
#endif
#endif

#ifdef KR_SLICED_ASAN
#include <sanitizer/common_interface_defs.h>
#endif
#ifdef KR_SLICED_TSAN
#include <sanitizer/tsan_interface.h>
#endif

namespace {

// The work running on this thread, if any.
thread_local kr::TSlicedWork::TState* CurrentSlicedWork = nullptr;

} // namespace

// The entry function receives this object's address, so it must not move while the work lives; the
// owner holds it by pointer.
struct kr::TSlicedWork::TState
{
    std::function<void()> Work;
    std::function<bool()> Due;
    ucontext_t Caller{};
    ucontext_t Own{};
    void* Mapping = nullptr;
    std::size_t MappingBytes = 0;
    void* StackLow = nullptr;
    std::size_t StackBytes = 0;
    bool Started = false;
    bool Done = false;
    bool Inside = false;
    bool Dropping = false;
    std::exception_ptr Error;
#ifdef KR_SLICED_ASAN
    // Learnt afresh at each entry, because Leave must name the stack it returns to and the next
    // Resume may come from a different one.
    const void* CallerStack = nullptr;
    std::size_t CallerStackBytes = 0;
    void* CallerFake = nullptr;
    void* OwnFake = nullptr;
#endif
#ifdef KR_SLICED_TSAN
    void* CallerFiber = nullptr;
    void* OwnFiber = nullptr;
#endif

    // Into the work, back when it pauses or ends.
    void Enter()
    {
        // A work may resume another work. Keeping the outer one here lets its pause points work
        // again once the inner one hands back.
        TState* Outer = CurrentSlicedWork;
        CurrentSlicedWork = this;
        Inside = true;
#ifdef KR_SLICED_TSAN
        CallerFiber = __tsan_get_current_fiber();
        __tsan_switch_to_fiber(OwnFiber, 0);
#endif
#ifdef KR_SLICED_ASAN
        __sanitizer_start_switch_fiber(&CallerFake, StackLow, StackBytes);
#endif
        // Returns only when the work calls Leave, be it for a pause or for its end.
        swapcontext(&Caller, &Own);
#ifdef KR_SLICED_ASAN
        __sanitizer_finish_switch_fiber(CallerFake, nullptr, nullptr);
#endif
        Inside = false;
        CurrentSlicedWork = Outer;
    }

    // Out of the work to the caller; Last: the work's stack is done with.
    void Leave(bool Last)
    {
#ifdef KR_SLICED_TSAN
        __tsan_switch_to_fiber(CallerFiber, 0);
#endif
#ifdef KR_SLICED_ASAN
        // A null slot tells the sanitizer that this stack will not be entered again, so its fake
        // frames can be freed.
        __sanitizer_start_switch_fiber(Last ? nullptr : &OwnFake, CallerStack, CallerStackBytes);
#else
        (void)Last;
#endif
        swapcontext(&Own, &Caller);
#ifdef KR_SLICED_ASAN
        __sanitizer_finish_switch_fiber(OwnFake, &CallerStack, &CallerStackBytes);
#endif
    }

    static void Entry(unsigned int High, unsigned int Low)
    {
        // makecontext passes int arguments, so the address comes in two halves: 0x7f1234567890
        // arrives as High 0x7f12 and Low 0x34567890.
        auto* Self = reinterpret_cast<TState*>((std::uintptr_t(High) << 32) | std::uintptr_t(Low));
#ifdef KR_SLICED_ASAN
        __sanitizer_finish_switch_fiber(nullptr, &Self->CallerStack, &Self->CallerStackBytes);
#endif
        try {
            if (!Self->Dropping)
                Self->Work();
        } catch (...) {
            // No caller's frame lies above this one on the work's stack, so an exception must end
            // here; it is kept for Error. The EkrAbort of a dropped work ends here too.
            Self->Error = std::current_exception();
        }
        // Must be set before leaving: it keeps Resume and the destructor from entering a finished
        // stack. With uc_link null, Entry must not return either.
        Self->Done = true;
        Self->Leave(true);
    }
};

EkrAbort::EkrAbort() : EkrException(QStringLiteral("Stopped"), QString()) {}

kr::TSlicedWork::TSlicedWork(std::function<void()> Work, std::size_t StackBytes) : F(std::make_unique<TState>())
{
    F->Work = std::move(Work);
    const auto Page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: 10000 bytes with pages of 4096 become 12288.
    const std::size_t Bytes = (StackBytes + Page - 1) / Page * Page;
    // One page below the stack stays unmapped: an overflow faults at once
    // instead of writing over the heap.
    F->MappingBytes = Bytes + Page;
    F->Mapping = mmap(nullptr, F->MappingBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                      -1, 0);
    if (F->Mapping == MAP_FAILED)
        throw std::bad_alloc();
    mprotect(F->Mapping, Page, PROT_NONE);
    F->StackLow = static_cast<char*>(F->Mapping) + Page;
    F->StackBytes = Bytes;
    // makecontext needs a context already filled by getcontext, with its stack fields set.
    getcontext(&F->Own);
    F->Own.uc_stack.ss_sp = F->StackLow;
    F->Own.uc_stack.ss_size = F->StackBytes;
    F->Own.uc_link = nullptr;
    const auto Address = reinterpret_cast<std::uintptr_t>(F.get());
    makecontext(&F->Own, reinterpret_cast<void (*)()>(&TState::Entry), 2, static_cast<unsigned int>(Address >> 32),
                static_cast<unsigned int>(Address & 0xffffffffu));
#ifdef KR_SLICED_TSAN
    F->OwnFiber = __tsan_create_fiber(0);
#endif
}

kr::TSlicedWork::~TSlicedWork()
{
    // A paused work unwinds before its stack goes.
    if (F->Started && !F->Done && !F->Inside) {
        F->Dropping = true;
        // A work waiting in Pause wakes to EkrAbort. One waiting in PausePoint, which may not
        // throw, runs on to its next Pause or its end.
        while (!F->Done)
            F->Enter();
    }
#ifdef KR_SLICED_TSAN
    __tsan_destroy_fiber(F->OwnFiber);
#endif
    munmap(F->Mapping, F->MappingBytes);
}

bool kr::TSlicedWork::Resume()
{
    if (F->Done)
        return true;
    if (F->Inside)
        return false;
    F->Started = true;
    F->Enter();
    return F->Done;
}

void kr::TSlicedWork::Pause()
{
    if (!F->Inside)
        return;
    if (!F->Dropping)
        F->Leave(false);
    // Tested again because Dropping may have been set while the work was paused above; a work
    // already dropping skips the switch and throws at once.
    if (F->Dropping)
        throw EkrAbort();
}

void kr::TSlicedWork::SetPausePoints(std::function<bool()> Due)
{
    F->Due = std::move(Due);
}

void kr::TSlicedWork::PausePoint() noexcept
{
    TState* Work = CurrentSlicedWork;
    if (!Work || !Work->Inside || Work->Dropping || !Work->Due)
        return;
    bool Now = false;
    try {
        Now = Work->Due();
    } catch (...) {
        // A test that fails counts as no pause.
        return;
    }
    if (Now)
        Work->Leave(false);
}

bool kr::TSlicedWork::Ended() const
{
    return F->Done;
}

bool kr::TSlicedWork::InWork() const
{
    return F->Inside;
}

std::exception_ptr kr::TSlicedWork::Error() const
{
    return F->Error;
}
