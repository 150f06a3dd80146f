#pragma once
// Animator: runs an AnimatorController (AnimatorController.h) on its object, posing the object's tree
// from the current state's clip and calling the clips' events (AnimationEvents.h).
// Template field: "controller": "Hero/Animations/Hero" (an asset path; loaded and checked at load).
//
// Parameters are addressed by an id computed once from the name (StringToId). A trigger stays set until
// a transition that tests it fires (which consumes it) or ResetTrigger; setting a parameter the
// controller lacks, or of another type, is ignored with one warning per id.
//
// The animator steps in OnAfterFrame, so it sees every parameter the frame's OnFrame work has set, in
// scaled time (a time scale of 0 holds it, transitions included). A step: take the first transition
// that holds ("any" transitions first, then the current state's, each in file order); then move the
// state's clip on by the frame time times the state's speed, firing the events it passes; then pose.
// A state entered by a transition starts from time 0 and moves on in that same step. During a cross-fade the leaving
// state keeps playing (without events) and the pose blends towards the new state; a further transition
// cuts the fade short and starts from the new state.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimatedChannels.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ClipCursor.h"
#include "engine/render/NameId.h"

namespace vx {

class Animator final : public Component {
public:
  static constexpr std::int32_t StringToId(std::string_view name) { return NameId(name); }

  void Configure(ConfigReader& reader) override;
  void OnStarted() override;
  void OnAfterFrame() override;

  // For animators built in code; takes effect at start (or at once after it).
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return _controller.get(); }

  void SetFloat(std::int32_t id, float value);
  void SetInteger(std::int32_t id, std::int32_t value);
  void SetTrigger(std::int32_t id);
  void ResetTrigger(std::int32_t id);
  float GetFloat(std::int32_t id) const;
  std::int32_t GetInteger(std::int32_t id) const;
  bool IsTriggerSet(std::int32_t id) const;
  bool HasParameter(std::int32_t id) const;

  // "" before the first step.
  const std::string& CurrentStateName() const;
  bool IsInTransition() const { return _fadeDuration > 0.0f; }
  // Seconds of clip time since the current state was entered.
  float CurrentStateTime() const { return static_cast<float>(_cursor.Time()); }

  // Enters a state now, without a fade (no transition is tested). Unknown names are ignored with a warning.
  void Play(std::string_view stateName);

private:
  struct ParameterValue {
    std::int32_t id;
    AnimatorController::ParameterType type;
    float floatValue;
    std::int32_t intValue;
    bool triggerSet;
  };

  ParameterValue* Parameter(std::int32_t id, AnimatorController::ParameterType type);
  const ParameterValue* Parameter(std::int32_t id, AnimatorController::ParameterType type) const;
  void WarnOnce(std::int32_t id, const char* problem) const;

  void Bind();
  void Step(float seconds);
  bool TakeTransition();
  bool Holds(const AnimatorController::Transition& transition) const;
  void Enter(int state, float fadeDuration);
  float StateSpeed(int state) const;
  void WarnAboutUnreceivedEvents() const;

  std::shared_ptr<const AnimatorController> _controller;
  std::vector<ParameterValue> _parameters;
  mutable std::vector<std::int32_t> _warnedIds; // grows only when content is wrong
  AnimatedChannels _channels;
  bool _bound = false;

  int _state = -1;
  ClipCursor _cursor;
  std::uint32_t _entries = 0; // counts state entries: an event handler that changes state stops the events
  int _leavingState = -1;
  ClipCursor _leavingCursor;
  float _fadeElapsed = 0.0f;  // seconds
  float _fadeDuration = 0.0f; // seconds; 0 when no fade runs
};

} // namespace vx
