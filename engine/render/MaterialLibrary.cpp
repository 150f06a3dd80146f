#include "engine/render/MaterialLibrary.h"

#include <cassert>

#include "engine/core/Config.h"
#include "engine/core/Engine.h"

namespace vx {

MaterialLibrary::MaterialLibrary(Engine& engine) : _engine(engine) {}

void MaterialLibrary::Parse(const Json& json, Material& out, const FieldError& fail) {
  if (!json.is_object()) fail("", "expected a material object");
  for (auto it = json.begin(); it != json.end(); ++it) {
    const std::string& key = it.key();
    if (key == "shader") {
      if (!it->is_string()) fail(key, "expected a string");
      out.SetShader(it->get<std::string>());
    } else if (key == "color") {
      auto color = ParseColor(*it);
      if (!color) fail(key, "expected a colour: [r, g, b(, a)] or \"#RRGGBB(AA)\"");
      out.SetColor(*color);
    } else if (key == "colors") {
      if (!it->is_object()) fail(key, "expected an object of colours by property name");
      for (auto p = it->begin(); p != it->end(); ++p) {
        auto color = ParseColor(*p);
        if (!color) fail(key + "/" + p.key(), "expected a colour: [r, g, b(, a)] or \"#RRGGBB(AA)\"");
        if (out.ColorProperties().size() == Material::kMaxColorProperties)
          fail(key + "/" + p.key(), "at most " + std::to_string(Material::kMaxColorProperties) + " colour properties");
        out.SetColor(std::string_view(p.key()), *color);
      }
    } else {
      fail(key, "unknown field");
    }
  }
}

std::shared_ptr<Material> MaterialLibrary::Load(const std::string& path) {
  if (auto it = _cache.find(path); it != _cache.end()) return it->second;
  const Json& json = _engine.GetTemplates().Load(path);
  const std::string file = _engine.GetTemplates().FileOf(path).string();
  auto material = std::make_shared<Material>(path);
  Parse(json, *material, [&](const std::string& field, const std::string& message) {
    throw ContentError(file + ": /" + field + ": " + message);
  });
  _cache.emplace(path, material);
  return material;
}

void ReadMaterial(ConfigReader& reader, const char* field, std::shared_ptr<Material>& out) {
  const Json* value = reader.Raw(field);
  if (value == nullptr) return;
  if (value->is_string()) {
    const std::string path = value->get<std::string>();
    if (!Engine::Current().GetTemplates().Exists(path)) reader.Fail(field, "no material '" + path + "'");
    try {
      out = Engine::Current().Materials().Load(path);
    } catch (const ContentError& e) {
      reader.Fail(field, e.what());
    }
    return;
  }
  if (!value->is_object()) reader.Fail(field, "expected a material path or a material object");
  auto material = std::make_shared<Material>("(inline)");
  MaterialLibrary::Parse(*value, *material, [&](const std::string& sub, const std::string& message) {
    reader.Fail(sub.empty() ? std::string(field) : std::string(field) + "/" + sub, message);
  });
  out = std::move(material);
}

} // namespace vx
