#pragma once
// MaterialLibrary: the shared materials of the current engine, loaded once by asset path and cached
// ("Materials/Robot" is assets/Materials/Robot.json).
//
// A material, as an asset file or inline in a template:
//   { "shader": "lit", "color": [0.9, 0.9, 1.0, 1.0], "colors": { "_ColorDim": "#3A4A80FF" } }
// Every field is optional (white, "lit", no properties); unknown fields are content errors.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/FieldReader.h"
#include "engine/render/Material.h"

namespace vx {

class Engine;

class ConfigReader;
class ContentReader;

class MaterialLibrary final {
public:
  explicit MaterialLibrary(Engine& engine);

  // The shared material of an asset. Throws ContentError naming the file and field when it is unusable.
  std::shared_ptr<Material> Load(const std::string& path);

  // Fills `out` from a material's JSON object.
  static void Parse(FieldReader& reader, Material& out);

private:
  Engine& _engine;
  std::map<std::string, std::shared_ptr<Material>, std::less<>> _cache;
};

// A template field naming a material: a path (the shared material) or an inline object (a material of
// the component's own). Absent: `out` is left as it is.
void ReadMaterial(ConfigReader& reader, const char* field, std::shared_ptr<Material>& out);

} // namespace vx
