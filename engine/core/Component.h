#pragma once
// Component: behaviour attached to a scene object. Life cycle, always in this order:
// OnCreated (inside the instantiation call) -> OnEnabled (each time it becomes active in the hierarchy)
// -> OnStarted (once, before its first frame) -> OnPhysicsStep / OnFrame / OnAfterFrame while active
// -> OnDisabled (on deactivation and before destruction) -> OnDestroyed (end of the frame of the request).

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/time/Handles.h"

namespace vx {

class SceneObject;
class Transform;
class ConfigReader;
class Collider;
class TimedTask;

class Component : public Tracked {
public:
  Component() = default;
  ~Component() override = default;

  SceneObject& Owner() const { return *_owner; }
  Transform& GetTransform() const { return *_transform; }

  // Reads the fields configured in a template; unknown fields are load errors.
  virtual void Configure(ConfigReader&) {}

  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnStarted() {}
  // A type that does not override one of these three has no work in that phase: the first call says so,
  // and the world stops calling it there.
  virtual void OnPhysicsStep() { _idleIn |= kIdleInPhysicsStep; }
  virtual void OnFrame() { _idleIn |= kIdleInFrame; }
  virtual void OnAfterFrame() { _idleIn |= kIdleInAfterFrame; }
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  // A trigger overlap between this object's collider and another began (reported in the physics step).
  virtual void OnTriggerEntered(Collider&) {}

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Timed tasks run on this component and end when its object is deactivated or destroyed.
  TaskHandle StartTimedTask(TimedTask task);
  void StopTimedTask(TaskHandle& handle);
  void StopAllTimedTasks();

  // Calls `action` first after `firstDelay`, then every `period` seconds of scaled time, until cancelled
  // or this component is destroyed.
  ScheduleHandle ScheduleRepeating(std::function<void()> action, float firstDelay, float period);
  void CancelSchedule(ScheduleHandle& handle);

private:
  friend class SceneObject;
  friend class World;

  static constexpr std::uint8_t kIdleInPhysicsStep = 1;
  static constexpr std::uint8_t kIdleInFrame = 2;
  static constexpr std::uint8_t kIdleInAfterFrame = 4;

  SceneObject* _owner = nullptr;
  Transform* _transform = nullptr; // the owner's
  bool _enabled = true;
  bool _created = false;
  bool _live = false;    // OnEnabled ran without a matching OnDisabled
  bool _started = false;
  bool _destroyed = false;
  std::uint8_t _idleIn = 0; // kIdleIn* bits of the phases this component has no work in
  std::size_t _slot = 0;    // index in the world's component list
  std::uint64_t _order = 0; // creation order, unique within the world
};

} // namespace vx
