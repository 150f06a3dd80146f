#include "engine/time/TaskScheduler.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/time/Clock.h"

namespace vx {

namespace {
constexpr double kWaitTolerance = 1e-6; // seconds; absorbs float drift of summed frame times
}

void WaitSeconds::await_suspend(TimedTask::Handle h) const {
  const Clock& clock = Engine::Current().GetClock();
  auto& p = h.promise();
  p.wait = TimedTask::promise_type::Wait::Seconds;
  p.waitFrame = clock.FrameCount();
  p.resumeAt = clock.ScaledTime() + static_cast<double>(seconds);
}

void NextFrame::await_suspend(TimedTask::Handle h) const {
  auto& p = h.promise();
  p.wait = TimedTask::promise_type::Wait::Frame;
  p.waitFrame = Engine::Current().GetClock().FrameCount();
}

TaskScheduler::TaskScheduler(const Clock& clock) : _clock(clock) { _tasks.reserve(256); }

TaskScheduler::~TaskScheduler() {
  for (Running& r : _tasks) r.handle.destroy();
}

TaskHandle TaskScheduler::Start(TimedTask task, Component& owner) {
  TimedTask::Handle h = task.Release();
  if (!h) return {};
  const std::uint64_t id = _nextId++;
  _tasks.push_back(Running{id, h, &owner, false, false});
  if (!Step(_tasks.size() - 1)) return {};
  return TaskHandle{id};
}

bool TaskScheduler::Step(std::size_t index) {
  TimedTask::Handle h = _tasks[index].handle;
  const std::uint64_t id = _tasks[index].id;
  _tasks[index].inside = true;
  ++_depth;
  h.resume();
  --_depth;
  // The step may have started tasks (the vector may have moved): find ours again by id.
  auto it = std::find_if(_tasks.begin(), _tasks.end(), [id](const Running& r) { return r.id == id; });
  it->inside = false;
  std::exception_ptr failure = h.promise().failure;
  const bool ended = h.done() || it->stopped;
  if (ended) it->stopped = true;
  if (_depth == 0) Sweep();
  if (failure) std::rethrow_exception(failure);
  return !ended;
}

bool TaskScheduler::IsDue(const TimedTask::Handle& h) const {
  const auto& p = h.promise();
  if (p.waitFrame >= _clock.FrameCount()) return false;
  switch (p.wait) {
  case TimedTask::promise_type::Wait::Frame: return true;
  case TimedTask::promise_type::Wait::Seconds: return _clock.ScaledTime() + kWaitTolerance >= p.resumeAt;
  case TimedTask::promise_type::Wait::None: return true;
  }
  return false;
}

void TaskScheduler::ResumeDue() {
  // Tasks started during this phase already ran their first step; they wait for a later frame.
  // Entries are only removed by Sweep, which waits for _depth 0, so indices hold during the loop.
  const std::size_t n = _tasks.size();
  ++_depth;
  for (std::size_t i = 0; i < n; ++i) {
    if (!_tasks[i].stopped && IsDue(_tasks[i].handle)) Step(i);
  }
  --_depth;
  Sweep();
}

void TaskScheduler::Stop(TaskHandle handle) {
  if (!handle.IsSet()) return;
  for (Running& r : _tasks)
    if (r.id == handle.id) r.stopped = true;
  if (_depth == 0) Sweep();
}

void TaskScheduler::StopAllOf(const Component& owner) {
  bool any = false;
  for (Running& r : _tasks) {
    if (r.owner == &owner && !r.stopped) {
      r.stopped = true;
      any = true;
    }
  }
  if (any && _depth == 0) Sweep();
}

bool TaskScheduler::IsRunning(TaskHandle handle) const {
  if (!handle.IsSet()) return false;
  for (const Running& r : _tasks)
    if (r.id == handle.id) return !r.stopped;
  return false;
}

std::size_t TaskScheduler::RunningCount() const {
  return static_cast<std::size_t>(std::count_if(_tasks.begin(), _tasks.end(), [](const Running& r) { return !r.stopped; }));
}

void TaskScheduler::Sweep() {
  // Frames are destroyed only when no step is executing, so a task may stop itself safely.
  for (Running& r : _tasks) {
    if (r.stopped && !r.inside && r.handle) {
      r.handle.destroy();
      r.handle = {};
    }
  }
  std::erase_if(_tasks, [](const Running& r) { return !r.handle; });
}

} // namespace vx
