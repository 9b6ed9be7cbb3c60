// Marks of the program's start for the start-up benchmark. With the
// environment variable KARVELL_STARTUP_TRACE set, each mark writes one line
// "startup <name> <microseconds since the epoch>" to standard error;
// otherwise a mark costs one check of a flag read once.
#pragma once

namespace kr {

void StartupMark(const char* Name);

// The environment variable KARVELL_QUIT_WHEN_IDLE is set: the program is run
// by a script to time its start, and nobody is there to answer a window.
bool QuitWhenIdle();

} // namespace kr
