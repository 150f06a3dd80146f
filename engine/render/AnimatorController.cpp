/*
 * Builds a controller from JSON, replacing names with indexes so that the running animator needs
 * no name lookups for transitions and conditions. Parse reads parameters first, then states, then
 * transitions, because the later sections refer to entries of the earlier ones. ControllerReader
 * appends to the controller as it goes and resolves names against what has been read so far.
 * Unusable content ends the parse with an error that names the field.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>

#include "engine/platform/ContentReader.h"
#include "engine/render/NameId.h"

namespace vx {

namespace {

// A check for ContentReader::Required: nullopt accepts the value, a string is the reason for
// refusing it.
const auto kName = [](const std::string& name) -> std::optional<std::string> {
  if (!name.empty()) return std::nullopt;
  return std::string("expected a name");
};

// Keeps a reference to the controller it fills, which must outlive it.
class ControllerReader {
public:
  explicit ControllerReader(AnimatorController& out) : _out(out) {}

  void Parameter(ContentReader& p) {
    AnimatorController::Parameter parameter{"", 0, AnimatorController::ParameterType::Float, 0.0f, 0};
    p.Required("name", parameter.name, kName);
    parameter.id = NameId(parameter.name);
    // Compared by id, since the animator addresses parameters by id alone; two names that gave the
    // same id would be refused too. Tested before the push, so a parameter does not find itself.
    if (_out.FindParameter(parameter.id) != AnimatorController::kNoParameter)
      p.Fail("name", "a parameter of this name exists");
    // The type has no default: without this check the initial Float would stand for a missing one.
    if (!p.Has("type")) p.Fail("type", "expected \"float\", \"int\" or \"trigger\"");
    p.Enum("type", parameter.type,
           {{"float", AnimatorController::ParameterType::Float},
            {"int", AnimatorController::ParameterType::Int},
            {"trigger", AnimatorController::ParameterType::Trigger}});
    // The default is read into the member of the parameter's own type; the other one stays 0.
    switch (parameter.type) {
    case AnimatorController::ParameterType::Float: p.Field("default", parameter.defaultFloat); break;
    case AnimatorController::ParameterType::Int: p.Field("default", parameter.defaultInt); break;
    case AnimatorController::ParameterType::Trigger:
      if (p.Has("default")) p.Fail("default", "a trigger starts unset");
      break;
    }
    _out.parameters.push_back(std::move(parameter));
  }

  void State(ContentReader& s, const AnimatorController::ClipLoader& clips) {
    AnimatorController::State state{"", nullptr, 1.0f, AnimatorController::kNoParameter};
    s.Required("name", state.name, kName);
    if (_out.FindState(state.name) >= 0) s.Fail("name", "a state of this name exists");
    s.Field("speed", state.speed, NotNegative);
    std::string clip;
    s.Field("clip", clip);
    // An empty path counts as no clip, and the state keeps a null pointer.
    if (!clip.empty()) {
      try {
        state.clip = clips(clip);
      } catch (const ContentError& e) {
        // Repeats the clip's own error under this state's field, so the message shows which state
        // asked for it.
        s.Fail("clip", e.what());
      }
    }
    std::string speedParameter;
    s.Field("speedParameter", speedParameter);
    // Tested by presence, not by content as the clip is, so a name that is given has to resolve.
    if (s.Has("speedParameter")) {
      state.speedParameter = ParameterOf(s, "speedParameter", speedParameter);
      // StateSpeed reads floatValue without checking the type, so an int here would leave the
      // factor at the unused float, 0, and freeze the clip.
      if (_out.parameters[static_cast<std::size_t>(state.speedParameter)].type !=
          AnimatorController::ParameterType::Float)
        s.Fail("speedParameter", "expected a float parameter");
    }
    _out.states.push_back(std::move(state));
  }

  void Transition(ContentReader& t) {
    // Zero initialisation supplies the defaults for the optional fields: no afterClip, no toSelf
    // and a duration of 0.
    AnimatorController::Transition transition{};
    std::string from;
    std::string to;
    t.Required("from", from, kName);
    t.Required("to", to, kName);
    // "any" is reserved here: a state of that name could be a target but not a source.
    transition.from = from == "any" ? AnimatorController::kAnyState : StateOf(t, "from", from);
    transition.to = StateOf(t, "to", to);
    t.Field("afterClip", transition.afterClip);
    t.Field("toSelf", transition.toSelf);
    t.Field("duration", transition.duration, NotNegative);
    t.Objects("conditions", [&](ContentReader& c, std::size_t) { transition.conditions.push_back(Condition(c)); });
    if (transition.conditions.empty() && !transition.afterClip)
      t.FailHere("a transition needs a condition or \"afterClip\", or it would fire every frame");
    _out.transitions.push_back(std::move(transition));
  }

  // Public because Parse also resolves defaultState with it. Callers store the result as an index,
  // so the failure has to leave by exception and not return -1.
  int StateOf(const ContentReader& at, const char* field, const std::string& name) const {
    const int index = _out.FindState(name);
    if (index < 0) at.Fail(field, "no state '" + name + "'");
    return index;
  }

private:
  int ParameterOf(const ContentReader& at, const char* field, const std::string& name) const {
    const int index = _out.FindParameter(NameId(name));
    if (index == AnimatorController::kNoParameter) at.Fail(field, "no parameter '" + name + "'");
    return index;
  }

  // For example, "greater": 2 on a float parameter gives {index, Greater, 2.0, 0}, and on an int
  // parameter {index, Greater, 0.0, 2}; Holds picks the threshold by the parameter's type.
  AnimatorController::Condition Condition(ContentReader& c) const {
    using Comparison = AnimatorController::Comparison;
    std::string name;
    c.Required("parameter", name, kName);
    const int index = ParameterOf(c, "parameter", name);
    const AnimatorController::ParameterType type = _out.parameters[static_cast<std::size_t>(index)].type;
    // Collects the comparisons before judging them, because a trigger takes none and the other
    // types exactly one.
    std::vector<std::pair<const char*, Comparison>> given;
    for (const auto& [key, comparison] :
         {std::pair{"greater", Comparison::Greater}, std::pair{"less", Comparison::Less},
          std::pair{"equals", Comparison::Equals}, std::pair{"notEquals", Comparison::NotEquals}})
      if (c.Has(key)) given.emplace_back(key, comparison);
    if (type == AnimatorController::ParameterType::Trigger) {
      if (!given.empty()) c.Fail(given[0].first, "a trigger condition takes no comparison");
      return {index, Comparison::TriggerSet, 0.0f, 0};
    }
    // "greater": 1 together with "less": 5 is refused; a range is written as two conditions on the
    // same parameter, which must both hold.
    if (given.size() != 1) c.FailHere("expected one comparison: greater, less, equals or notEquals");
    const auto [key, comparison] = given[0];
    if (type == AnimatorController::ParameterType::Float) {
      if (comparison == Comparison::Equals || comparison == Comparison::NotEquals)
        c.Fail(key, "a float compares with greater or less");
      float threshold = 0.0f;
      c.Field(key, threshold);
      return {index, comparison, threshold, 0};
    }
    std::int32_t threshold = 0;
    c.Field(key, threshold);
    return {index, comparison, 0.0f, threshold};
  }

  AnimatorController& _out;
};

} // namespace

// The -1 for no match equals kAnyState, so a result must be tested before it is stored as a
// transition's source, as StateOf does.
int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::int32_t id) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].id == id) return static_cast<int>(i);
  return kNoParameter;
}

AnimatorController AnimatorController::Parse(const Json& json, const std::string& file, std::string path,
                                             const ClipLoader& clips) {
  AnimatorController controller;
  controller.path = std::move(path);
  ControllerReader in(controller);
  ContentReader reader(json, file, "");
  reader.Objects("parameters", [&](ContentReader& p, std::size_t) { in.Parameter(p); });
  // Tells a missing list from an empty one, which is refused after the read.
  if (!reader.Has("states")) reader.Fail("states", "missing");
  reader.Objects("states", [&](ContentReader& s, std::size_t) { in.State(s, clips); });
  if (controller.states.empty()) reader.Fail("states", "a controller has at least one state");
  reader.Objects("transitions", [&](ContentReader& t, std::size_t) { in.Transition(t); });
  std::string defaultState;
  reader.Field("defaultState", defaultState);
  // Resolved after the states exist; without the field the index stays 0, the first state.
  if (reader.Has("defaultState")) controller.defaultState = in.StateOf(reader, "defaultState", defaultState);
  // Has to follow the last read, or fields not yet asked for would count as unread.
  reader.CheckAllRead();
  return controller;
}

} // namespace vx
