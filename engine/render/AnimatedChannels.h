#pragma once
// AnimatedChannels: the transform values a set of clips drives on one object's tree, bound once, then
// posed every frame without allocating:
//   BeginPose();  Blend(slotA, timeA, 1);  Blend(slotB, timeB, w);  Apply();
// A pose starts from the values the transforms hold now, so what no clip drives stays as it is; each
// Blend moves the values its clip drives towards the clip's by `weight`. Rotations are posed as Euler
// angles kept here (read once at binding), so a bound transform's rotation belongs to its animation.
// A child destroyed meanwhile is skipped.

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/AnimatedProperty.h"

namespace vx {

class AnimationClip;
class SceneObject;

class AnimatedChannels {
public:
  // Slot i of the poses is clips[i] (nullptr for a slot that animates nothing). A curve whose path names
  // no object under `root` is logged as a warning and ignored.
  void Bind(SceneObject& root, std::span<const AnimationClip* const> clips);

  void BeginPose();
  void Blend(std::size_t slot, float clipTime, float weight);
  void Apply();

private:
  struct Target {
    SceneObject* object;
    std::weak_ptr<const void> life;
    glm::vec3 values[3]; // position, Euler rotation (degrees), scale, as being posed
    bool drives[3];      // which of the three groups some clip drives
  };
  struct Channel {
    std::uint32_t target;
    AnimatedProperty property;
  };

  std::uint32_t TargetOf(SceneObject& object);
  std::uint32_t ChannelOf(std::uint32_t target, AnimatedProperty property);

  std::vector<const AnimationClip*> _clips;
  std::vector<std::size_t> _firstCurve;     // per slot: where its curves start in _curveChannels
  std::vector<std::int32_t> _curveChannels; // per curve of every slot: channel index, or -1
  std::vector<Target> _targets;
  std::vector<Channel> _channels;
};

} // namespace vx
