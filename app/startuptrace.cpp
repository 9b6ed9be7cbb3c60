/*
 * Reads two environment switches used for timing the start: one turns on the printed marks, the
 * other is reported to callers.
 */
#include "app/startuptrace.h"

#include <QtCore/QtGlobal>

#include <chrono>
#include <cstdio>

namespace kr {

void StartupMark(const char* Name)
{
    // Read at the first mark and kept, so a later change has no effect. Any non-empty value, even
    // 0, turns tracing on.
    static const bool Tracing = !qEnvironmentVariableIsEmpty("KARVELL_STARTUP_TRACE");
    if (!Tracing)
        return;
    const auto Now = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    std::fprintf(stderr, "startup %s %lld\n", Name, static_cast<long long>(Now));
    std::fflush(stderr);
}

// Asked anew at each call; an empty value counts as not set.
bool QuitWhenIdle() { return !qEnvironmentVariableIsEmpty("KARVELL_QUIT_WHEN_IDLE"); }

} // namespace kr
