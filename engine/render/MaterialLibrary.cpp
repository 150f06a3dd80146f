/*
 * Turns material JSON into Material objects. ReadMaterial takes a template field and sends a path
 * to the current engine's Load, which parses an asset on first use and then answers from its
 * cache, or sends an inline object straight to Parse for a material that is not cached. Both ways
 * end in Parse, so assets and inline objects accept the same fields.
 */
#include "engine/render/MaterialLibrary.h"

#include <cassert>

#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/platform/ContentReader.h"

namespace vx {

MaterialLibrary::MaterialLibrary(Engine& engine) : _engine(engine) {}

void MaterialLibrary::Parse(FieldReader& reader, Material& out) {
  std::string shader = out.Shader();
  reader.Field("shader", shader);
  out.SetShader(shader);
  glm::vec4 color = out.Color();
  reader.Color("color", color);
  out.SetColor(color);
  reader.Object("colors", [&out](ContentReader& colors) {
    for (const std::string& name : colors.Keys()) {
      // Checked before the add, because Material drops a property beyond its limit and loading
      // would go on without it.
      if (out.ColorProperties().size() == Material::kMaxColorProperties)
        colors.Fail(name, "at most " + std::to_string(Material::kMaxColorProperties) + " colour properties");
      glm::vec4 value{1.0f};
      colors.Color(name.c_str(), value);
      out.SetColor(std::string_view(name), value);
    }
  });
  reader.CheckAllRead();
}

std::shared_ptr<Material> MaterialLibrary::Load(const std::string& path) {
  if (auto it = _cache.find(path); it != _cache.end()) return it->second;
  const Json& json = _engine.GetTemplates().Load(path);
  const std::string file = _engine.GetTemplates().FileOf(path).string();
  auto material = std::make_shared<Material>(path);
  ContentReader reader(json, file, "");
  Parse(reader, *material);
  // Cached only after Parse has succeeded, so a material that throws leaves no half-filled entry
  // behind.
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
      // Reported again at the template's field, with the asset's own message as the reason.
      reader.Fail(field, e.what());
    }
    return;
  }
  if (!value->is_object()) reader.Fail(field, "expected a material path or a material object");
  auto material = std::make_shared<Material>("(inline)");
  reader.Object(field, [&material](ContentReader& own) { MaterialLibrary::Parse(own, *material); });
  out = std::move(material);
}

} // namespace vx
