#pragma once
// TaskScheduler: keeps the running timed tasks and resumes those whose wait is over, once per frame.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Handles.h"
#include "engine/time/TimedTask.h"

namespace vx {

class Component;
class Clock;

class TaskScheduler {
public:
  explicit TaskScheduler(const Clock& clock);
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // Runs the first step at once; returns an empty handle when the task finished within it.
  TaskHandle Start(TimedTask task, Component& owner);
  void Stop(TaskHandle handle);
  void StopAllOf(const Component& owner);
  bool IsRunning(TaskHandle handle) const;
  std::size_t RunningCount() const;

  // The frame's resume phase.
  void ResumeDue();

private:
  struct Running {
    std::uint64_t id;
    TimedTask::Handle handle;
    const Component* owner;
    bool stopped;
    bool inside; // currently executing a step
  };

  bool IsDue(const TimedTask::Handle& h) const;
  // Runs one step; returns false when the task has ended.
  bool Step(std::size_t index);
  void Sweep();

  const Clock& _clock;
  std::vector<Running> _tasks;
  std::uint64_t _nextId = 1;
  int _depth = 0;
};

} // namespace vx
