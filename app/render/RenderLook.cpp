/*
 * Turns the look's JSON file into a RenderLook and blends moods. Load reads each field over its
 * default, so the order matters: the base mood must be complete before it is copied into the
 * levels, which then overwrite only what they give. Range and consistency checks run along the
 * way, and the light direction is normalised last.
 */
#include "app/render/RenderLook.h"

#include <string>

#include "engine/platform/ContentReader.h"
#include "engine/platform/Json.h"

namespace voltrix::app {

// Mixes each colour linearly and does not clamp t: 0 gives `from`, 1 gives `to`, and 0.25 between
// 0.06 and 0.10 gives 0.07.
Mood Mood::Blend(const Mood& from, const Mood& to, float t) {
  return {glm::mix(from.skyTop, to.skyTop, t), glm::mix(from.skyHorizon, to.skyHorizon, t),
          glm::mix(from.skyGround, to.skyGround, t), glm::mix(from.fogColor, to.fogColor, t),
          glm::mix(from.windows, to.windows, t)};
}

RenderLook RenderLook::Load(const std::filesystem::path& file) {
  RenderLook look;
  if (!std::filesystem::exists(file)) return look;
  const vx::Json json = vx::LoadJsonFile(file);
  vx::ContentReader root(json, file.string(), "");
  root.Color("letterbox", look.letterbox);
  root.Color("launch", look.launch);
  root.Object("sky", [&](vx::ContentReader& f) {
    f.Color("top", look.mood.skyTop);
    f.Color("horizon", look.mood.skyHorizon);
    f.Color("ground", look.mood.skyGround);
  });
  root.Object("light", [&](vx::ContentReader& f) {
    f.Field("direction", look.lightDirection);
    // A zero vector has no direction, and normalising it at the end would divide by zero.
    if (glm::length(look.lightDirection) < 1e-4f) f.Fail("direction", "expected a direction, not zero");
    f.Color("color", look.lightColor);
    f.Color("skyAmbient", look.skyAmbient);
    f.Color("groundAmbient", look.groundAmbient);
    f.Field("specular", look.specular, vx::InRange{0.0f, 1.0f});
    f.Field("rim", look.rim, vx::InRange{0.0f, 1.0f});
  });
  root.Object("fog", [&](vx::ContentReader& f) {
    f.Color("color", look.mood.fogColor);
    f.Field("start", look.fogStart, vx::InRange{0.0f, 1e6f});
    f.Field("end", look.fogEnd, vx::InRange{0.0f, 1e6f});
    // Checked even when only one of the two is given: a start of 150 with the default end of 120
    // fails. The particle shader's smoothstep is undefined unless the end lies beyond the start.
    if (look.fogEnd <= look.fogStart) f.Fail("end", "expected a distance beyond \"start\"");
  });
  root.Object("text", [&](vx::ContentReader& f) {
    f.Color("outline", look.textOutline);
    f.Field("outlineWidth", look.textOutlineWidth, vx::InRange{0.0f, 0.1f});
    f.Field("weight", look.textWeight, vx::InRange{-0.2f, 0.2f});
  });
  root.Object("skyline", [&](vx::ContentReader& f) {
    f.Color("far", look.skylineFar);
    f.Color("near", look.skylineNear);
    f.Color("windows", look.mood.windows);
  });
  root.Object("antialiasing", [&](vx::ContentReader& f) {
    f.Field("gpu", look.antialiasing.gpu, vx::InRange{0.0, 16.0});
    f.Field("software", look.antialiasing.software, vx::InRange{0.0, 16.0});
  });
  look.levels.fill(look.mood);
  std::size_t given = 0;
  // Slot 0 is the base look, leaving three to give. Checked before the reading below, which
  // indexes the array by position.
  if (const vx::Json* levels = root.Raw("levels");
      levels != nullptr && levels->is_array() && levels->size() > static_cast<std::size_t>(kLevels - 1))
    root.Fail("levels", "expected an array of at most " + std::to_string(kLevels - 1) + " objects");
  root.Objects("levels", [&](vx::ContentReader& f, std::size_t i) {
    given = i + 1;
    Mood& level = look.levels[given];
    f.Object("sky", [&](vx::ContentReader& sky) {
      sky.Color("top", level.skyTop);
      sky.Color("horizon", level.skyHorizon);
      sky.Color("ground", level.skyGround);
    });
    f.Color("fog", level.fogColor);
    f.Color("windows", level.windows);
  });
  // Levels beyond those given wear the last one given.
  for (std::size_t i = given + 1; i < look.levels.size(); ++i)
    look.levels[i] = look.levels[given];
  // Comes after every read, since a field not yet read would count as unknown.
  root.CheckAllRead();
  look.lightDirection = glm::normalize(look.lightDirection);
  return look;
}

} // namespace voltrix::app
