/*
 * Connects a component to the engine: enabling and disabling go through the owner's world, while
 * timed tasks and schedules go to the current engine, registered under this component.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace vx {

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  World& world = _owner->GetWorld();
  // Under an inactive object only the flag changes. Further down, _live keeps a component without
  // a pending OnDisabled from going dark.
  if (!_owner->ActiveInHierarchy()) return;
  if (enabled) {
    world.EnableComponent(*this);
  } else if (_live) {
    world.GoDark(*this);
  }
}

bool Component::IsActiveAndEnabled() const { return _enabled && _owner != nullptr && _owner->ActiveInHierarchy(); }

TaskHandle Component::StartTimedTask(TimedTask task) { return Engine::Current().Tasks().Start(std::move(task), *this); }

void Component::StopTimedTask(TaskHandle& handle) {
  Engine::Current().Tasks().Stop(handle);
  handle = {};
}

void Component::StopAllTimedTasks() { Engine::Current().Tasks().StopAllOf(*this); }

ScheduleHandle Component::ScheduleRepeating(std::function<void()> action, float firstDelay, float period) {
  return Engine::Current().Schedules().Add(*this, std::move(action), firstDelay, period);
}

void Component::CancelSchedule(ScheduleHandle& handle) {
  Engine::Current().Schedules().Cancel(handle);
  handle = {};
}

} // namespace vx
