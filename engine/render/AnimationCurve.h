#pragma once
// AnimationCurve: one animated value of one transform in a clip, as keys over time.

#include <string>
#include <vector>

#include "engine/render/AnimatedProperty.h"

namespace vx {

class AnimationCurve {
public:
  struct Key {
    float time; // seconds into the clip
    float value;
  };
  // Linear: straight between keys. Smooth: eases out of each key and into the next (flat at the keys).
  enum class Interpolation { Linear, Smooth };

  // The child the curve drives, by names from the animated object ("" is the object itself, "Body/Arm"
  // a grandchild).
  std::string path;
  AnimatedProperty property = AnimatedProperty::PositionX;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<Key> keys; // at least one, in time order

  // Holds the first value before the first key and the last value after the last.
  float Evaluate(float time) const;
};

} // namespace vx
