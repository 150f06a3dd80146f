#include "app/render/RenderLook.h"

#include <string>

#include "engine/platform/ContentReader.h"
#include "engine/platform/Json.h"

namespace voltrix::app {

RenderLook RenderLook::Load(const std::filesystem::path& file) {
  RenderLook look;
  if (!std::filesystem::exists(file)) return look;
  const vx::Json json = vx::LoadJsonFile(file);
  vx::ContentReader root(json, file.string(), "");
  root.Color("letterbox", look.letterbox);
  root.Object("sky", [&](vx::ContentReader& f) {
    f.Color("top", look.skyTop);
    f.Color("horizon", look.skyHorizon);
    f.Color("ground", look.skyGround);
  });
  root.Object("light", [&](vx::ContentReader& f) {
    f.Field("direction", look.lightDirection);
    if (glm::length(look.lightDirection) < 1e-4f) f.Fail("direction", "expected a direction, not zero");
    f.Color("color", look.lightColor);
    f.Color("skyAmbient", look.skyAmbient);
    f.Color("groundAmbient", look.groundAmbient);
    f.Field("specular", look.specular, vx::InRange{0.0f, 1.0f});
    f.Field("rim", look.rim, vx::InRange{0.0f, 1.0f});
  });
  root.Object("fog", [&](vx::ContentReader& f) {
    f.Color("color", look.fogColor);
    f.Field("start", look.fogStart, vx::InRange{0.0f, 1e6f});
    f.Field("end", look.fogEnd, vx::InRange{0.0f, 1e6f});
    if (look.fogEnd <= look.fogStart) f.Fail("end", "expected a distance beyond \"start\"");
  });
  root.Object("text", [&](vx::ContentReader& f) {
    f.Color("outline", look.textOutline);
    f.Field("outlineWidth", look.textOutlineWidth, vx::InRange{0.0f, 0.1f});
    f.Field("weight", look.textWeight, vx::InRange{-0.2f, 0.2f});
  });
  root.CheckAllRead();
  look.lightDirection = glm::normalize(look.lightDirection);
  return look;
}

} // namespace voltrix::app
