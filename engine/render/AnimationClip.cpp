#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <utility>

#include "engine/platform/JsonAssetReader.h"

namespace vx {

namespace {

constexpr std::pair<const char*, AnimatedProperty> kProperties[] = {
    {"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
    {"position.z", AnimatedProperty::PositionZ}, {"rotation.x", AnimatedProperty::RotationX},
    {"rotation.y", AnimatedProperty::RotationY}, {"rotation.z", AnimatedProperty::RotationZ},
    {"scale.x", AnimatedProperty::ScaleX},       {"scale.y", AnimatedProperty::ScaleY},
    {"scale.z", AnimatedProperty::ScaleZ},
};

class ClipReader : public JsonAssetReader {
public:
  explicit ClipReader(const std::string& file) : JsonAssetReader(file) {}

  float Number(const Json& v, const std::string& at) const {
    if (!v.is_number()) Fail(at, "expected a number");
    return v.get<float>();
  }

  AnimationCurve::Interpolation Interpolation(const Json& v, const std::string& at) const {
    if (v == "linear") return AnimationCurve::Interpolation::Linear;
    if (v == "smooth") return AnimationCurve::Interpolation::Smooth;
    Fail(at, "expected \"linear\" or \"smooth\"");
  }

  AnimatedProperty Property(const Json& v, const std::string& at) const {
    if (v.is_string())
      for (const auto& [name, property] : kProperties)
        if (v.get_ref<const std::string&>() == name) return property;
    Fail(at, "expected position.x|y|z, rotation.x|y|z or scale.x|y|z");
  }

  AnimationCurve Curve(const Json& json, const std::string& at, AnimationCurve::Interpolation fallback) const {
    CheckFields(json, at, {"path", "property", "interpolation", "keys"});
    AnimationCurve curve;
    curve.interpolation = fallback;
    if (auto it = json.find("path"); it != json.end()) {
      if (!it->is_string()) Fail(at + "/path", "expected a child path");
      curve.path = it->get<std::string>();
    }
    if (!json.contains("property")) Fail(at + "/property", "missing");
    curve.property = Property(json["property"], at + "/property");
    if (auto it = json.find("interpolation"); it != json.end())
      curve.interpolation = Interpolation(*it, at + "/interpolation");
    const auto keys = json.find("keys");
    if (keys == json.end() || !keys->is_array() || keys->empty()) Fail(at + "/keys", "expected [[time, value], ...]");
    for (std::size_t i = 0; i < keys->size(); ++i) {
      const Json& k = (*keys)[i];
      const std::string keyAt = at + "/keys/" + std::to_string(i);
      if (!k.is_array() || k.size() != 2) Fail(keyAt, "expected [time, value]");
      const AnimationCurve::Key key{Number(k[0], keyAt + "/0"), Number(k[1], keyAt + "/1")};
      if (key.time < 0.0f) Fail(keyAt + "/0", "a key's time is at least 0");
      if (!curve.keys.empty() && key.time <= curve.keys.back().time) Fail(keyAt + "/0", "keys must be in time order");
      curve.keys.push_back(key);
    }
    return curve;
  }

private:
};

} // namespace

AnimationClip AnimationClip::Parse(const Json& json, const std::string& file, std::string path) {
  const ClipReader in(file);
  in.CheckFields(json, "", {"length", "loop", "interpolation", "curves", "events"});
  AnimationClip clip;
  clip.path = std::move(path);
  auto fallback = AnimationCurve::Interpolation::Linear;
  if (auto it = json.find("interpolation"); it != json.end()) fallback = in.Interpolation(*it, "/interpolation");
  if (auto it = json.find("loop"); it != json.end()) {
    if (!it->is_boolean()) in.Fail("/loop", "expected true or false");
    clip.loop = it->get<bool>();
  }
  float lastTime = 0.0f;
  if (auto it = json.find("curves"); it != json.end()) {
    if (!it->is_array()) in.Fail("/curves", "expected an array of curves");
    for (std::size_t i = 0; i < it->size(); ++i) {
      clip.curves.push_back(in.Curve((*it)[i], "/curves/" + std::to_string(i), fallback));
      lastTime = std::max(lastTime, clip.curves.back().keys.back().time);
    }
  }
  if (auto it = json.find("events"); it != json.end()) {
    if (!it->is_array()) in.Fail("/events", "expected an array of events");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const Json& e = (*it)[i];
      const std::string at = "/events/" + std::to_string(i);
      in.CheckFields(e, at, {"time", "method"});
      if (!e.contains("time")) in.Fail(at + "/time", "missing");
      const float time = in.Number(e["time"], at + "/time");
      if (time < 0.0f) in.Fail(at + "/time", "an event's time is at least 0");
      if (!e.contains("method") || !e["method"].is_string() || e["method"].get_ref<const std::string&>().empty())
        in.Fail(at + "/method", "expected the name of a method");
      clip.events.push_back(Event{time, e["method"].get<std::string>()});
      lastTime = std::max(lastTime, time);
    }
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
  }
  clip.length = lastTime;
  if (auto it = json.find("length"); it != json.end()) {
    clip.length = in.Number(*it, "/length");
    if (clip.length < lastTime) in.Fail("/length", "shorter than the clip's last key or event");
  }
  if (!(clip.length > 0.0f)) in.Fail("/length", "a clip lasts more than 0 seconds");
  return clip;
}

} // namespace vx
