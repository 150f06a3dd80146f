#pragma once
#include <cstdint>

namespace vx {

// Identifies a running timed task; 0 is "none". Stale handles are harmless.
struct TaskHandle {
  std::uint64_t id = 0;
  bool IsSet() const { return id != 0; }
};

// Identifies a repeating schedule; 0 is "none".
struct ScheduleHandle {
  std::uint64_t id = 0;
  bool IsSet() const { return id != 0; }
};

} // namespace vx
