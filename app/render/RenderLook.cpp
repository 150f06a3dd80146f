#include "app/render/RenderLook.h"

#include <functional>
#include <set>
#include <string>

#include "engine/core/Config.h"
#include "engine/platform/ContentError.h"
#include "engine/platform/Json.h"

namespace voltrix::app {

namespace {

// Reads the fields of one JSON object, each once, and reports the first bad or unknown one by its path.
class Fields {
public:
  Fields(const vx::Json& object, std::string file, std::string path)
      : _object(object), _file(std::move(file)), _path(std::move(path)) {
    if (!_object.is_object()) Fail("", "expected an object");
  }

  const vx::Json* Take(const char* name) {
    _read.insert(name);
    const auto it = _object.find(name);
    return it == _object.end() ? nullptr : &*it;
  }

  void Color(const char* name, glm::vec4& out) {
    if (const vx::Json* v = Take(name)) {
      const auto color = vx::ParseColor(*v);
      if (!color) Fail(name, "expected a colour: [r, g, b(, a)] or \"#RRGGBB(AA)\"");
      out = *color;
    }
  }
  void Color(const char* name, glm::vec3& out) {
    glm::vec4 c(out, 1.0f);
    Color(name, c);
    out = glm::vec3(c);
  }
  void Number(const char* name, float& out, float min, float max) {
    if (const vx::Json* v = Take(name)) {
      if (!v->is_number()) Fail(name, "expected a number");
      out = v->get<float>();
      if (out < min || out > max)
        Fail(name, "expected a number from " + std::to_string(min) + " to " + std::to_string(max));
    }
  }
  void Vector(const char* name, glm::vec3& out) {
    if (const vx::Json* v = Take(name)) {
      if (!v->is_array() || v->size() != 3 || !(*v)[0].is_number() || !(*v)[1].is_number() || !(*v)[2].is_number())
        Fail(name, "expected [x, y, z]");
      out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
    }
  }
  void Object(const char* name, const std::function<void(Fields&)>& read) {
    if (const vx::Json* v = Take(name)) {
      Fields inner(*v, _file, _path + "/" + name);
      read(inner);
      inner.CheckAllRead();
    }
  }

  void CheckAllRead() const {
    for (auto it = _object.begin(); it != _object.end(); ++it)
      if (!_read.contains(it.key())) Fail(it.key(), "unknown field");
  }

  [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
    throw vx::ContentError(_file + ": " + _path + (field.empty() ? "" : "/" + field) + ": " + message);
  }

private:
  const vx::Json& _object;
  std::string _file;
  std::string _path;
  std::set<std::string, std::less<>> _read;
};

} // namespace

RenderLook RenderLook::Load(const std::filesystem::path& file) {
  RenderLook look;
  if (!std::filesystem::exists(file)) return look;
  const vx::Json json = vx::LoadJsonFile(file);
  Fields root(json, file.string(), "");
  root.Color("letterbox", look.letterbox);
  root.Object("sky", [&](Fields& f) {
    f.Color("top", look.skyTop);
    f.Color("horizon", look.skyHorizon);
    f.Color("ground", look.skyGround);
  });
  root.Object("light", [&](Fields& f) {
    f.Vector("direction", look.lightDirection);
    if (glm::length(look.lightDirection) < 1e-4f) f.Fail("direction", "expected a direction, not zero");
    f.Color("color", look.lightColor);
    f.Color("skyAmbient", look.skyAmbient);
    f.Color("groundAmbient", look.groundAmbient);
    f.Number("specular", look.specular, 0.0f, 1.0f);
    f.Number("rim", look.rim, 0.0f, 1.0f);
  });
  root.Object("fog", [&](Fields& f) {
    f.Color("color", look.fogColor);
    f.Number("start", look.fogStart, 0.0f, 1e6f);
    f.Number("end", look.fogEnd, 0.0f, 1e6f);
    if (look.fogEnd <= look.fogStart) f.Fail("end", "expected a distance beyond \"start\"");
  });
  root.Object("text", [&](Fields& f) {
    f.Color("outline", look.textOutline);
    f.Number("outlineWidth", look.textOutlineWidth, 0.0f, 0.1f);
    f.Number("weight", look.textWeight, -0.2f, 0.2f);
  });
  root.CheckAllRead();
  look.lightDirection = glm::normalize(look.lightDirection);
  return look;
}

} // namespace voltrix::app
