/*
 * Drives one object's transforms from a controller's state machine. Setting a controller copies
 * its parameter defaults into this instance, and binding ties each state's clip to the channel
 * slot of the same index. Each step then takes at most one transition, advances the clip cursors,
 * calls the methods named by clip events and poses the channels. Parameter setters only store
 * values; they act when a later step checks the transitions or reads a state's speed.
 */
#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "engine/render/AnimationEvents.h"
#include "engine/render/AnimationLibrary.h"
#include "engine/time/Time.h"

namespace vx {

VX_REGISTER_COMPONENT(Animator);

namespace {
// Without it, a fade whose summed frame times fall just short of its duration would last one more
// frame.
constexpr float kFadeTolerance = 1e-6f; // seconds; absorbs float drift of summed frame times
using ParameterType = AnimatorController::ParameterType;
using Comparison = AnimatorController::Comparison;
} // namespace

void Animator::Configure(ConfigReader& reader) {
  const Json* value = reader.Raw("controller");
  if (value == nullptr) return;
  if (!value->is_string()) reader.Fail("controller", "expected a controller path");
  const std::string path = value->get<std::string>();
  if (!Engine::Current().GetTemplates().Exists(path)) reader.Fail("controller", "no controller '" + path + "'");
  try {
    SetController(Engine::Current().Animations().Controller(path));
  } catch (const ContentError& e) {
    reader.Fail("controller", e.what());
  }
}

// Works before or after the start: until OnStarted has run, binding is left to it. Parameter
// values set under the previous controller are lost, and triggers begin unset.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  _parameters.clear();
  if (_controller)
    for (const AnimatorController::Parameter& p : _controller->parameters)
      _parameters.push_back(ParameterValue{p.id, p.type, p.defaultFloat, p.defaultInt, false});
  // Makes Bind enter the new controller's default state; an index kept from the old one could lie
  // past the new states.
  _state = -1;
  _fadeDuration = 0.0f;
  if (_bound) Bind();
}

void Animator::OnStarted() { Bind(); }

void Animator::OnAfterFrame() { Step(Time::Delta()); }

void Animator::Bind() {
  // Set even without a controller, so that one assigned later is bound at once by SetController.
  _bound = true;
  if (!_controller) return;
  std::vector<const AnimationClip*> clips;
  // A state without a clip still adds its nullptr, which keeps slot numbers equal to state
  // indices, as Step's Blend calls require.
  for (const AnimatorController::State& state : _controller->states)
    clips.push_back(state.clip.get());
  _channels.Bind(Owner(), clips);
  WarnAboutUnreceivedEvents();
  // A state chosen by Play before the start is kept.
  if (_state < 0) Enter(_controller->defaultState, 0.0f);
}

void Animator::WarnAboutUnreceivedEvents() const {
  std::vector<std::string_view> warned;
  for (const AnimatorController::State& state : _controller->states) {
    if (!state.clip) continue;
    for (const AnimationClip::Event& e : state.clip->events) {
      if (AnimationEvents::HasReceiver(Owner(), e.method)) continue;
      // One warning per method name, however many clips call it.
      if (std::find(warned.begin(), warned.end(), e.method) != warned.end()) continue;
      warned.push_back(e.method);
      Log::Warning("'" + Owner().Name() + "': clip '" + state.clip->path + "' calls '" + e.method +
                   "', which no component of the object exposes (VX_ANIMATION_EVENT)");
    }
  }
}

void Animator::Play(std::string_view stateName) {
  const int state = _controller ? _controller->FindState(stateName) : -1;
  if (state < 0) {
    Log::Warning("'" + Owner().Name() + "': animator has no state '" + std::string(stateName) + "'");
    return;
  }
  // Cuts without a blend and drops any fade in progress.
  Enter(state, 0.0f);
}

// Only two states ever blend. Entering with a fade during another fade makes the current state the
// leaving one, and the older leaving state drops out of the pose at once.
void Animator::Enter(int state, float fadeDuration) {
  if (fadeDuration > 0.0f && _state >= 0) {
    _leavingState = _state;
    // The copy lets the leaving clip run on from its present time while _cursor restarts for the
    // new state.
    _leavingCursor = _cursor;
    _fadeElapsed = 0.0f;
    _fadeDuration = fadeDuration;
  } else {
    _leavingState = -1;
    _fadeDuration = 0.0f;
  }
  _state = state;
  _cursor.Start(_controller->states[static_cast<std::size_t>(state)].clip.get());
  // Counts entries because comparing _state would miss a state entered again from itself.
  ++_entries;
}

void Animator::Step(float seconds) {
  if (!_bound || !_controller || _state < 0 || seconds <= 0.0f) return;
  // Comes first, so a state entered now also advances and is posed in this same step.
  TakeTransition();
  if (_fadeDuration > 0.0f) {
    // Events of the leaving clip are passed over; only the current state's clip calls methods.
    _leavingCursor.Advance(seconds * StateSpeed(_leavingState), [](const AnimationClip::Event&) { return true; });
    // The fade runs on unscaled seconds, whatever the speeds of the two states.
    _fadeElapsed += seconds;
  }
  const std::uint32_t entry = _entries;
  _cursor.Advance(seconds * StateSpeed(_state), [this, entry](const AnimationClip::Event& e) {
    AnimationEvents::Dispatch(Owner(), e.method);
    // Turns false once the called method has entered a state, for example through Play, since the
    // remaining events belong to a state already left.
    return _entries == entry;
  });
  if (_fadeDuration > 0.0f && _fadeElapsed + kFadeTolerance >= _fadeDuration) {
    _fadeDuration = 0.0f;
    _leavingState = -1;
  }
  _channels.BeginPose();
  if (_fadeDuration > 0.0f) {
    _channels.Blend(static_cast<std::size_t>(_leavingState), _leavingCursor.SampleTime(), 1.0f);
    // Moves the leaving pose towards the new one. With a fade of 0.25 s and steps of 0.1 s the
    // weights are 0.4 and 0.8; the third step reaches 0.3 s, so the fade has ended above and the
    // new clip is posed alone.
    _channels.Blend(static_cast<std::size_t>(_state), _cursor.SampleTime(), _fadeElapsed / _fadeDuration);
  } else {
    _channels.Blend(static_cast<std::size_t>(_state), _cursor.SampleTime(), 1.0f);
  }
  _channels.Apply();
}

bool Animator::TakeTransition() {
  // Two passes: transitions from any state outrank those of the current state, and within a pass
  // the first listed one that holds wins.
  for (const bool anyState : {true, false}) {
    for (const AnimatorController::Transition& t : _controller->transitions) {
      if ((t.from == AnimatorController::kAnyState) != anyState) continue;
      if (!anyState && t.from != _state) continue;
      // Otherwise a condition that stays true would restart the state on every step.
      if (anyState && t.to == _state && !t.toSelf) continue;
      if (!Holds(t)) continue;
      // Triggers are used up only by the transition taken, so one that no transition could use yet
      // stays set for later steps.
      for (const AnimatorController::Condition& c : t.conditions)
        if (c.comparison == Comparison::TriggerSet)
          _parameters[static_cast<std::size_t>(c.parameter)].triggerSet = false;
      Enter(t.to, t.duration);
      return true;
    }
  }
  return false;
}

// All conditions must hold; a transition with no conditions depends on afterClip alone, and
// without that it holds at once.
bool Animator::Holds(const AnimatorController::Transition& transition) const {
  if (transition.afterClip && !_cursor.FinishedOnce()) return false;
  for (const AnimatorController::Condition& c : transition.conditions) {
    const ParameterValue& p = _parameters[static_cast<std::size_t>(c.parameter)];
    const bool isFloat = p.type == ParameterType::Float;
    bool holds = false;
    switch (c.comparison) {
    case Comparison::TriggerSet: holds = p.triggerSet; break;
    case Comparison::Greater: holds = isFloat ? p.floatValue > c.threshold : p.intValue > c.intThreshold; break;
    case Comparison::Less: holds = isFloat ? p.floatValue < c.threshold : p.intValue < c.intThreshold; break;
    case Comparison::Equals: holds = p.intValue == c.intThreshold; break;
    case Comparison::NotEquals: holds = p.intValue != c.intThreshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

float Animator::StateSpeed(int state) const {
  const AnimatorController::State& s = _controller->states[static_cast<std::size_t>(state)];
  // A negative index means no parameter scales the speed. Speed 1.5 with a parameter of 0.5 gives
  // 0.75; a parameter of -1 gives 0, which holds the clip still.
  const float factor =
      s.speedParameter >= 0 ? _parameters[static_cast<std::size_t>(s.speedParameter)].floatValue : 1.0f;
  return std::max(0.0f, s.speed * factor); // clips do not play backwards
}

const std::string& Animator::CurrentStateName() const {
  static const std::string none;
  return _controller && _state >= 0 ? _controller->states[static_cast<std::size_t>(_state)].name : none;
}

Animator::ParameterValue* Animator::Parameter(std::int32_t id, ParameterType type) {
  // Casting const away is allowed here because this overload is called on a non-const Animator.
  return const_cast<ParameterValue*>(static_cast<const Animator&>(*this).Parameter(id, type));
}

const Animator::ParameterValue* Animator::Parameter(std::int32_t id, ParameterType type) const {
  for (const ParameterValue& p : _parameters) {
    if (p.id != id) continue;
    // A parameter of another type counts as absent: setters then do nothing and getters return 0
    // or false.
    if (p.type == type) return &p;
    WarnOnce(id, "is of another type");
    return nullptr;
  }
  WarnOnce(id, "does not exist");
  return nullptr;
}

void Animator::WarnOnce(std::int32_t id, const char* problem) const {
  // One warning per id, whatever the problem, so a call made every frame does not flood the log.
  if (std::find(_warnedIds.begin(), _warnedIds.end(), id) != _warnedIds.end()) return;
  _warnedIds.push_back(id);
  Log::Warning("'" + Owner().Name() + "': animator parameter " + std::to_string(id) + " " + problem + " in '" +
               (_controller ? _controller->path : std::string("(no controller)")) + "'; ignored");
}

void Animator::SetFloat(std::int32_t id, float value) {
  if (ParameterValue* p = Parameter(id, ParameterType::Float)) p->floatValue = value;
}

void Animator::SetInteger(std::int32_t id, std::int32_t value) {
  if (ParameterValue* p = Parameter(id, ParameterType::Int)) p->intValue = value;
}

void Animator::SetTrigger(std::int32_t id) {
  // Stays set until a transition uses it or ResetTrigger clears it; setting it twice before that
  // counts once.
  if (ParameterValue* p = Parameter(id, ParameterType::Trigger)) p->triggerSet = true;
}

void Animator::ResetTrigger(std::int32_t id) {
  if (ParameterValue* p = Parameter(id, ParameterType::Trigger)) p->triggerSet = false;
}

float Animator::GetFloat(std::int32_t id) const {
  const ParameterValue* p = Parameter(id, ParameterType::Float);
  return p != nullptr ? p->floatValue : 0.0f;
}

std::int32_t Animator::GetInteger(std::int32_t id) const {
  const ParameterValue* p = Parameter(id, ParameterType::Int);
  return p != nullptr ? p->intValue : 0;
}

bool Animator::IsTriggerSet(std::int32_t id) const {
  const ParameterValue* p = Parameter(id, ParameterType::Trigger);
  return p != nullptr && p->triggerSet;
}

bool Animator::HasParameter(std::int32_t id) const {
  // Matches an id of any type and logs nothing, unlike the getters.
  return std::any_of(_parameters.begin(), _parameters.end(), [id](const ParameterValue& p) { return p.id == id; });
}

} // namespace vx
