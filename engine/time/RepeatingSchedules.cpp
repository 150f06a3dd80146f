/*
 * Entries are held by id in a deque, and the cancel calls only flag them. RunDue runs whatever is
 * due and erases flagged entries after its loop, so an action can cancel itself or others without
 * shifting the indices being walked or destroying the function being run.
 */
#include "engine/time/RepeatingSchedules.h"

#include <algorithm>

#include "engine/time/Clock.h"

namespace vx {

namespace {
constexpr double kTolerance = 1e-6; // seconds
}

RepeatingSchedules::RepeatingSchedules(const Clock& clock) : _clock(clock) {}

ScheduleHandle RepeatingSchedules::Add(Component& owner, std::function<void()> action, float firstDelay, float period) {
  const std::uint64_t id = _nextId++;
  _entries.push_back(Entry{id, &owner, std::move(action), _clock.ScaledTime() + firstDelay, period, false});
  return ScheduleHandle{id};
}

void RepeatingSchedules::Cancel(ScheduleHandle handle) {
  for (Entry& e : _entries)
    if (e.id == handle.id) e.cancelled = true;
}

void RepeatingSchedules::CancelAllOf(const Component& owner) {
  for (Entry& e : _entries)
    if (e.owner == &owner) e.cancelled = true;
}

bool RepeatingSchedules::IsScheduled(ScheduleHandle handle) const {
  return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.id == handle.id && !e.cancelled; });
}

void RepeatingSchedules::RunDue() {
  const double now = _clock.ScaledTime() + kTolerance;
  // Actions may add schedules (appended to the deque, which keeps elements in place; they run from the next
  // frame) or cancel any.
  const std::size_t n = _entries.size();
  for (std::size_t i = 0; i < n; ++i) {
    while (!_entries[i].cancelled && _entries[i].nextAt <= now) {
      // Advanced before the action runs and from the planned time, not from now, so late frames
      // cause no drift: with period 0.5 and nextAt 1.0, a frame at 2.1 runs the action for 1.0,
      // 1.5 and 2.0. A period of 0 or less moves the next run 1e9 seconds away.
      _entries[i].nextAt += _entries[i].period > 0.0f ? _entries[i].period : 1e9;
      _entries[i].action();
    }
  }
  std::erase_if(_entries, [](const Entry& e) { return e.cancelled; });
}

} // namespace vx
