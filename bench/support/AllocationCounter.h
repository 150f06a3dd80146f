#pragma once
// Counts the calls to the global operator new of the whole benchmark executable, to show that a frame
// allocates nothing. Main thread only: the engine runs there.

#include <cstdint>

namespace voltrix::bench {

std::uint64_t AllocationCount();

} // namespace voltrix::bench
