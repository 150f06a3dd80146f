#pragma once
// AllocationCounter: counts the calls of the global operator new while one is alive (this test binary
// replaces operator new to do so).

#include <cstddef>

namespace voltrix::app::test {

class AllocationCounter {
public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  std::size_t Count() const;
};

} // namespace voltrix::app::test
