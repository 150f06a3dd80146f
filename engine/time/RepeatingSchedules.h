#pragma once
// RepeatingSchedules: call an action first after a delay, then every period, in scaled time.
// A schedule ends when cancelled or when its component is destroyed.

#include <deque>
#include <functional>

#include "engine/time/Handles.h"

namespace vx {

class Clock;
class Component;

class RepeatingSchedules {
public:
  explicit RepeatingSchedules(const Clock& clock);

  ScheduleHandle Add(Component& owner, std::function<void()> action, float firstDelay, float period);
  void Cancel(ScheduleHandle handle);
  void CancelAllOf(const Component& owner);
  bool IsScheduled(ScheduleHandle handle) const;

  // The frame's schedule phase: each due schedule runs once per period that has passed.
  void RunDue();

private:
  struct Entry {
    std::uint64_t id;
    const Component* owner;
    std::function<void()> action;
    double nextAt; // scaled time of the next run
    float period;  // seconds
    bool cancelled;
  };

  const Clock& _clock;
  std::deque<Entry> _entries;
  std::uint64_t _nextId = 1;
};

} // namespace vx
