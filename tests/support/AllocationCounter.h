#pragma once
// Counts calls of the global operator new while a CountAllocations scope is alive, to show that a piece
// of the steady-state frame allocates nothing. The one replacement of operator new for the test binaries
// and the benchmarks; linking this file in is what replaces it. Main thread only: the engine runs there.

#include <cstddef>

namespace vx::test {

class CountAllocations {
public:
  CountAllocations();
  ~CountAllocations();
  CountAllocations(const CountAllocations&) = delete;
  CountAllocations& operator=(const CountAllocations&) = delete;

  std::size_t Count() const;
  // False when another replacement of operator new (a sanitizer's, say) won the link and nothing can be
  // counted.
  static bool Works();
};

} // namespace vx::test
