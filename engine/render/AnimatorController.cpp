#include "engine/render/AnimatorController.h"

#include <algorithm>

#include "engine/platform/JsonAssetReader.h"
#include "engine/render/NameId.h"

namespace vx {

namespace {

class ControllerReader : public JsonAssetReader {
public:
  ControllerReader(const std::string& file, AnimatorController& out) : JsonAssetReader(file), _out(out) {}

  const Json& Array(const Json& json, const char* key) const {
    static const Json empty = Json::array();
    auto it = json.find(key);
    if (it == json.end()) return empty;
    if (!it->is_array()) Fail(std::string("/") + key, "expected an array");
    return *it;
  }

  std::string Name(const Json& object, const char* key, const std::string& at) const {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
      Fail(at + "/" + key, "expected a name");
    return it->get<std::string>();
  }

  float Number(const Json& object, const char* key, const std::string& at, float fallback) const {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) Fail(at + "/" + key, "expected a number");
    return it->get<float>();
  }

  bool Flag(const Json& object, const char* key, const std::string& at) const {
    auto it = object.find(key);
    if (it == object.end()) return false;
    if (!it->is_boolean()) Fail(at + "/" + key, "expected true or false");
    return it->get<bool>();
  }

  void Parameters(const Json& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Json& p = list[i];
      const std::string at = "/parameters/" + std::to_string(i);
      CheckFields(p, at, {"name", "type", "default"});
      AnimatorController::Parameter parameter{Name(p, "name", at), 0, AnimatorController::ParameterType::Float, 0.0f,
                                              0};
      parameter.id = NameId(parameter.name);
      if (_out.FindParameter(parameter.id) != AnimatorController::kNoParameter)
        Fail(at + "/name", "a parameter of this name exists");
      const std::string type = p.contains("type") && p["type"].is_string() ? p["type"].get<std::string>() : "";
      if (type == "float") {
        parameter.defaultFloat = Number(p, "default", at, 0.0f);
      } else if (type == "int") {
        parameter.type = AnimatorController::ParameterType::Int;
        if (p.contains("default") && !p["default"].is_number_integer()) Fail(at + "/default", "expected an integer");
        parameter.defaultInt = p.value("default", 0);
      } else if (type == "trigger") {
        parameter.type = AnimatorController::ParameterType::Trigger;
        if (p.contains("default")) Fail(at + "/default", "a trigger starts unset");
      } else {
        Fail(at + "/type", "expected \"float\", \"int\" or \"trigger\"");
      }
      _out.parameters.push_back(std::move(parameter));
    }
  }

  void States(const Json& list, const AnimatorController::ClipLoader& clips) {
    if (list.empty()) Fail("/states", "a controller has at least one state");
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Json& s = list[i];
      const std::string at = "/states/" + std::to_string(i);
      CheckFields(s, at, {"name", "clip", "speed", "speedParameter"});
      AnimatorController::State state{Name(s, "name", at), nullptr, Number(s, "speed", at, 1.0f),
                                      AnimatorController::kNoParameter};
      if (_out.FindState(state.name) >= 0) Fail(at + "/name", "a state of this name exists");
      if (state.speed < 0.0f) Fail(at + "/speed", "expected a multiplier, at least 0");
      if (s.contains("clip")) {
        if (!s["clip"].is_string()) Fail(at + "/clip", "expected a clip path");
        try {
          state.clip = clips(s["clip"].get<std::string>());
        } catch (const ContentError& e) {
          Fail(at + "/clip", e.what());
        }
      }
      if (s.contains("speedParameter")) {
        state.speedParameter = ParameterOf(Name(s, "speedParameter", at), at + "/speedParameter");
        if (_out.parameters[state.speedParameter].type != AnimatorController::ParameterType::Float)
          Fail(at + "/speedParameter", "expected a float parameter");
      }
      _out.states.push_back(std::move(state));
    }
  }

  void Transitions(const Json& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Json& t = list[i];
      const std::string at = "/transitions/" + std::to_string(i);
      CheckFields(t, at, {"from", "to", "conditions", "afterClip", "toSelf", "duration"});
      AnimatorController::Transition transition{};
      const std::string from = Name(t, "from", at);
      transition.from = from == "any" ? AnimatorController::kAnyState : StateOf(from, at + "/from");
      transition.to = StateOf(Name(t, "to", at), at + "/to");
      transition.afterClip = Flag(t, "afterClip", at);
      transition.toSelf = Flag(t, "toSelf", at);
      transition.duration = Number(t, "duration", at, 0.0f);
      if (transition.duration < 0.0f) Fail(at + "/duration", "expected seconds, at least 0");
      if (auto c = t.find("conditions"); c != t.end()) {
        if (!c->is_array()) Fail(at + "/conditions", "expected an array of conditions");
        for (std::size_t k = 0; k < c->size(); ++k)
          transition.conditions.push_back(Condition((*c)[k], at + "/conditions/" + std::to_string(k)));
      }
      if (transition.conditions.empty() && !transition.afterClip)
        Fail(at, "a transition needs a condition or \"afterClip\", or it would fire every frame");
      _out.transitions.push_back(std::move(transition));
    }
  }

private:
  int StateOf(const std::string& name, const std::string& at) const {
    const int index = _out.FindState(name);
    if (index < 0) Fail(at, "no state '" + name + "'");
    return index;
  }

  int ParameterOf(const std::string& name, const std::string& at) const {
    const int index = _out.FindParameter(NameId(name));
    if (index == AnimatorController::kNoParameter) Fail(at, "no parameter '" + name + "'");
    return index;
  }

  AnimatorController::Condition Condition(const Json& c, const std::string& at) const {
    using Comparison = AnimatorController::Comparison;
    CheckFields(c, at, {"parameter", "greater", "less", "equals", "notEquals"});
    const int index = ParameterOf(Name(c, "parameter", at), at + "/parameter");
    const AnimatorController::ParameterType type = _out.parameters[index].type;
    std::vector<std::pair<const char*, Comparison>> given;
    for (const auto& [key, comparison] :
         {std::pair{"greater", Comparison::Greater}, std::pair{"less", Comparison::Less},
          std::pair{"equals", Comparison::Equals}, std::pair{"notEquals", Comparison::NotEquals}})
      if (c.contains(key)) given.emplace_back(key, comparison);
    if (type == AnimatorController::ParameterType::Trigger) {
      if (!given.empty()) Fail(at + "/" + given[0].first, "a trigger condition takes no comparison");
      return {index, Comparison::TriggerSet, 0.0f, 0};
    }
    if (given.size() != 1) Fail(at, "expected one comparison: greater, less, equals or notEquals");
    const auto [key, comparison] = given[0];
    const bool isFloat = type == AnimatorController::ParameterType::Float;
    if (isFloat && (comparison == Comparison::Equals || comparison == Comparison::NotEquals))
      Fail(at + "/" + key, "a float compares with greater or less");
    const Json& threshold = c[key];
    if (isFloat ? !threshold.is_number() : !threshold.is_number_integer())
      Fail(at + "/" + key, isFloat ? "expected a number" : "expected an integer");
    if (isFloat) return {index, comparison, threshold.get<float>(), 0};
    return {index, comparison, 0.0f, threshold.get<std::int32_t>()};
  }

  AnimatorController& _out;
};

} // namespace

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
  ControllerReader in(file, controller);
  in.CheckFields(json, "", {"parameters", "defaultState", "states", "transitions"});
  in.Parameters(in.Array(json, "parameters"));
  if (!json.contains("states")) in.Fail("/states", "missing");
  in.States(in.Array(json, "states"), clips);
  in.Transitions(in.Array(json, "transitions"));
  if (json.contains("defaultState")) {
    const std::string name = in.Name(json, "defaultState", "");
    controller.defaultState = controller.FindState(name);
    if (controller.defaultState < 0) in.Fail("/defaultState", "no state '" + name + "'");
  }
  return controller;
}

} // namespace vx
