#pragma once
// AnimationClip: keyed curves on an object's tree and events at times, loaded from a JSON asset:
//   { "length": 1.0, "loop": true, "interpolation": "linear",
//     "curves": [ { "path": "Model", "property": "position.y", "keys": [[0, 0.5], [0.5, 0.8], [1, 0.5]],
//                   "interpolation": "smooth" } ],
//     "events": [ { "time": 0.9, "method": "EndFalling" } ] }
// Properties: position.x|y|z, rotation.x|y|z (local Euler degrees), scale.x|y|z, all local. "length"
// defaults to the last key or event time; "loop" to false; "interpolation" (the curves' default) to
// "linear". An event calls the method of that name on the animated object's components
// (AnimationEvents.h).

#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "engine/render/AnimationCurve.h"

namespace vx {

class AnimationClip {
public:
  struct Event {
    float time; // seconds into the clip
    std::string method;
  };

  std::string path;    // the asset path it was loaded from
  float length = 0.0f; // seconds
  bool loop = false;
  std::vector<AnimationCurve> curves;
  std::vector<Event> events; // in time order

  // Throws ContentError("<file>: <json path>: <reason>") for anything unusable.
  static AnimationClip Parse(const Json& json, const std::string& file, std::string path);
};

} // namespace vx
