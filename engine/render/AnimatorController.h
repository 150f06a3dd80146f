#pragma once
// AnimatorController: the state machine an Animator runs, loaded from a JSON asset:
//   { "parameters": [ { "name": "Speed", "type": "float", "default": 1 },
//                     { "name": "IndexBehaviour", "type": "int" }, { "name": "Die", "type": "trigger" } ],
//     "defaultState": "Run",
//     "states": [ { "name": "Run", "clip": "Hero/Animations/Run", "speed": 1, "speedParameter": "Speed" },
//                 { "name": "Fall", "clip": "Hero/Animations/Fall" } ],
//     "transitions": [ { "from": "any", "to": "Fall", "conditions": [ { "parameter": "Die" } ], "duration": 0.1 },
//                      { "from": "Fall", "to": "Run", "afterClip": true,
//                        "conditions": [ { "parameter": "Speed", "greater": 2 } ] } ] }
//
// Conditions: a trigger is named alone and holds while set; a float takes "greater" or "less"; an int
// "equals", "notEquals", "greater" or "less". All of a transition's conditions must hold, and with
// "afterClip" its state's clip must also have played to its end at least once. "duration" is the
// cross-fade in seconds (0, the default, switches at once). An "any" transition never re-enters the
// state it leads to unless "toSelf" is true. "defaultState" defaults to the first state; a state without
// "clip" animates nothing; "speed" multiplies the clip's pace, times the float "speedParameter" if given.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"
#include "engine/render/AnimationClip.h"

namespace vx {

class AnimatorController {
public:
  enum class ParameterType { Float, Int, Trigger };
  enum class Comparison { TriggerSet, Greater, Less, Equals, NotEquals };
  static constexpr int kAnyState = -1;
  static constexpr int kNoParameter = -1;

  struct Parameter {
    std::string name;
    std::int32_t id; // NameId(name)
    ParameterType type;
    float defaultFloat;
    std::int32_t defaultInt;
  };
  struct Condition {
    int parameter; // index into parameters
    Comparison comparison;
    float threshold;           // for a float parameter
    std::int32_t intThreshold; // for an int parameter
  };
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip; // may be empty
    float speed;
    int speedParameter; // index of a float parameter, or kNoParameter
  };
  struct Transition {
    int from; // state index, or kAnyState
    int to;
    std::vector<Condition> conditions;
    bool afterClip;
    bool toSelf;
    float duration; // seconds of cross-fade
  };

  std::string path;
  std::vector<Parameter> parameters;
  std::vector<State> states;           // at least one
  std::vector<Transition> transitions; // in file order
  int defaultState = 0;

  int FindState(std::string_view name) const;
  int FindParameter(std::int32_t id) const;

  using ClipLoader = std::function<std::shared_ptr<const AnimationClip>(const std::string& path)>;
  // Throws ContentError("<file>: <json path>: <reason>") for anything unusable, including its clips.
  static AnimatorController Parse(const Json& json, const std::string& file, std::string path, const ClipLoader& clips);
};

} // namespace vx
