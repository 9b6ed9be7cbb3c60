// Work cut into independent pieces, run on the cores this process may use.
#pragma once

#include <cstddef>
#include <functional>

namespace kr {

// The cores the process may run on (its affinity), at least one.
int UsableCores();

// Runs Work(0) .. Work(Count - 1), each once, on at most Threads threads
// (the calling thread one of them), and returns when all are done. The
// first exception a piece throws is raised again here once every thread
// has stopped; pieces not yet begun then do not run.
void RunSideBySide(std::size_t Count, int Threads, const std::function<void(std::size_t)>& Work);

} // namespace kr
