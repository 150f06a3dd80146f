/*
 * Poses an object's tree from keyed curves. Binding turns each curve's path and property into a
 * channel index, so a frame only walks flat arrays. Curves of different clips that drive the same
 * property of the same object share a channel, and so a value, which is how Blend mixes them. The
 * values stay in the targets from BeginPose to Apply. Clips are held by bare pointer: they must
 * stay alive and keep their curves unchanged while Blend uses them.
 */
#include "engine/render/AnimatedChannels.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/AnimationClip.h"

namespace vx {

namespace {

// "Body/Arm" steps to the child Body, then to its child Arm; "" and "." give the root itself. One
// missing name on the way gives nullptr.
SceneObject* FindByPath(SceneObject& root, std::string_view path) {
  SceneObject* at = &root;
  while (!path.empty() && path != ".") {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Transform* child = at->GetTransform().FindChild(name);
    if (child == nullptr) return nullptr;
    at = &child->Owner();
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at;
}

} // namespace

void AnimatedChannels::Bind(SceneObject& root, std::span<const AnimationClip* const> clips) {
  _clips.assign(clips.begin(), clips.end());
  _firstCurve.clear();
  _curveChannels.clear();
  _targets.clear();
  _channels.clear();
  for (const AnimationClip* clip : _clips) {
    // Pushed for an empty slot too, so that slot numbers index _firstCurve and _clips alike.
    _firstCurve.push_back(_curveChannels.size());
    if (clip == nullptr) continue;
    for (const AnimationCurve& curve : clip->curves) {
      SceneObject* object = FindByPath(root, curve.path);
      if (object == nullptr) {
        Log::Warning("'" + root.Name() + "': clip '" + clip->path + "' animates '" + curve.path +
                     "', which is not in the object's tree; the curve is ignored");
        // The -1 holds the curve's place; without it, first + i in Blend would hit the wrong
        // channel for the curves after it.
        _curveChannels.push_back(-1);
        continue;
      }
      _curveChannels.push_back(static_cast<std::int32_t>(ChannelOf(TargetOf(*object), curve.property)));
    }
  }
}

std::uint32_t AnimatedChannels::TargetOf(SceneObject& object) {
  for (std::size_t i = 0; i < _targets.size(); ++i)
    if (_targets[i].object == &object) return static_cast<std::uint32_t>(i);
  const Transform& t = object.GetTransform();
  _targets.push_back(
      Target{&object, object.LifeToken(), {t.LocalPosition(), t.LocalEulerAngles(), t.LocalScale()}, {}});
  return static_cast<std::uint32_t>(_targets.size() - 1);
}

std::uint32_t AnimatedChannels::ChannelOf(std::uint32_t target, AnimatedProperty property) {
  for (std::size_t i = 0; i < _channels.size(); ++i)
    if (_channels[i].target == target && _channels[i].property == property) return static_cast<std::uint32_t>(i);
  _targets[target].drives[GroupOf(property)] = true;
  _channels.push_back(Channel{target, property});
  return static_cast<std::uint32_t>(_channels.size() - 1);
}

void AnimatedChannels::BeginPose() {
  for (Target& target : _targets) {
    // The raw object pointer may be used only while this token lives.
    if (target.life.expired()) continue;
    const Transform& t = target.object->GetTransform();
    // values[1] is left out on purpose: rotation goes on from the angles of the last pose.
    target.values[0] = t.LocalPosition();
    target.values[2] = t.LocalScale();
  }
}

void AnimatedChannels::Blend(std::size_t slot, float clipTime, float weight) {
  if (slot >= _clips.size() || _clips[slot] == nullptr) return;
  const AnimationClip& clip = *_clips[slot];
  const std::size_t first = _firstCurve[slot];
  for (std::size_t i = 0; i < clip.curves.size(); ++i) {
    const std::int32_t channel = _curveChannels[first + i];
    if (channel < 0) continue;
    const Channel& c = _channels[static_cast<std::size_t>(channel)];
    float& value = _targets[c.target].values[GroupOf(c.property)][AxisOf(c.property)];
    // The order of calls matters: from 0, a clip at 10 with weight 1 gives 10, then one at 20 with
    // weight 0.25 gives 12.5.
    value += (clip.curves[i].Evaluate(clipTime) - value) * weight;
  }
}

void AnimatedChannels::Apply() {
  for (Target& target : _targets) {
    if (target.life.expired()) continue;
    Transform& t = target.object->GetTransform();
    // A group is written whole: if only position.y is driven, x and z go back as BeginPose read
    // them.
    if (target.drives[0]) t.SetLocalPosition(target.values[0]);
    if (target.drives[1]) t.SetLocalEulerAngles(target.values[1]);
    if (target.drives[2]) t.SetLocalScale(target.values[2]);
  }
}

} // namespace vx
