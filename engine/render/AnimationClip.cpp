/*
 * Builds a clip from JSON and checks on the way what playing it relies on: every curve has keys,
 * their times strictly rise, and events end up in time order. The clip's own interpolation is read
 * before the curves, which take it as their default. The latest key or event time is gathered
 * while both lists are read, and then serves as the default and the lower bound of the length.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <utility>

#include "engine/platform/ContentReader.h"

namespace vx {

namespace {

void ReadInterpolation(ContentReader& reader, AnimationCurve::Interpolation& out) {
  reader.Enum("interpolation", out,
              {{"linear", AnimationCurve::Interpolation::Linear}, {"smooth", AnimationCurve::Interpolation::Smooth}});
}

AnimationCurve ReadCurve(ContentReader& reader, AnimationCurve::Interpolation fallback) {
  AnimationCurve curve;
  curve.interpolation = fallback;
  reader.Field("path", curve.path);
  // The field starts out as PositionX, so a missing property is refused here rather than left to
  // pass as position.x.
  if (!reader.Has("property")) reader.Fail("property", "missing");
  reader.Enum("property", curve.property,
              {{"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
               {"position.z", AnimatedProperty::PositionZ}, {"rotation.x", AnimatedProperty::RotationX},
               {"rotation.y", AnimatedProperty::RotationY}, {"rotation.z", AnimatedProperty::RotationZ},
               {"scale.x", AnimatedProperty::ScaleX},       {"scale.y", AnimatedProperty::ScaleY},
               {"scale.z", AnimatedProperty::ScaleZ}});
  ReadInterpolation(reader, curve.interpolation);
  const Json* keys = reader.Raw("keys");
  // An empty list is refused as well, because Parse takes the curve's last key without asking.
  if (keys == nullptr || !keys->is_array() || keys->empty()) reader.Fail("keys", "expected [[time, value], ...]");
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const Json& k = (*keys)[i];
    const std::string at = "keys/" + std::to_string(i);
    AnimationCurve::Key key{};
    if (!k.is_array() || k.size() != 2 || !ReadJsonValue(k[0], key.time) || !ReadJsonValue(k[1], key.value))
      reader.Fail(at, "expected [time, value]");
    if (key.time < 0.0f) reader.Fail(at + "/0", "a key's time is at least 0");
    // Equal times are refused too: [0, 1] followed by [0, 2] fails at the second key. Evaluate
    // divides by the time between neighbouring keys, which must not be 0.
    if (!curve.keys.empty() && key.time <= curve.keys.back().time) reader.Fail(at + "/0", "keys must be in time order");
    curve.keys.push_back(key);
  }
  return curve;
}

// Gives nothing for an acceptable name, otherwise the reason it is refused.
const auto kNamedMethod = [](const std::string& name) -> std::optional<std::string> {
  if (!name.empty()) return std::nullopt;
  return std::string("expected the name of a method");
};

} // namespace

AnimationClip AnimationClip::Parse(const Json& json, const std::string& file, std::string path) {
  ContentReader reader(json, file, "");
  AnimationClip clip;
  clip.path = std::move(path);
  auto fallback = AnimationCurve::Interpolation::Linear;
  ReadInterpolation(reader, fallback);
  reader.Field("loop", clip.loop);
  float lastTime = 0.0f;
  reader.Objects("curves", [&](ContentReader& curve, std::size_t) {
    clip.curves.push_back(ReadCurve(curve, fallback));
    // Key times rise, so a curve's last key is also its latest.
    lastTime = std::max(lastTime, clip.curves.back().keys.back().time);
  });
  reader.Objects("events", [&](ContentReader& event, std::size_t) {
    Event e{};
    event.Required("time", e.time, NotNegative);
    event.Required("method", e.method, kNamedMethod);
    lastTime = std::max(lastTime, e.time);
    clip.events.push_back(std::move(e));
  });
  // Stable, so two events at the same time keep the order they have in the asset.
  std::stable_sort(clip.events.begin(), clip.events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
  clip.length = lastTime;
  // Already holds the latest time as its default. With a last key at 1.0, a length of 0.8 is
  // refused, while 1.5 holds the curves' last values for the remaining half second.
  reader.Field("length", clip.length);
  if (clip.length < lastTime) reader.Fail("length", "shorter than the clip's last key or event");
  // Reached by a clip whose keys and events are all at 0 and that gives no length. The negated
  // test would refuse NaN too.
  if (!(clip.length > 0.0f)) reader.Fail("length", "a clip lasts more than 0 seconds");
  reader.CheckAllRead();
  return clip;
}

} // namespace vx
