#pragma once
// Templates: object trees stored as JSON under the assets folder, loaded by path ("Hero/Prefabs/Hero" is
// assets/Hero/Prefabs/Hero.json), cached once parsed, and copied into the world.
//
// An object entry: { "name", "tag", "layer", "active", "transform": {"position", "rotation" (degrees),
// "scale"}, "components": [ {"type": "Name", field: value, ...} ], "children": [entries] }.
// An entry may instead copy another template: { "template": "Road/Items/Battery", "name"?, "transform"?,
// "active"?, "tag"? }.

#include <filesystem>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Config.h"
#include "engine/platform/Json.h"

namespace vx {

class World;
class SceneObject;
class Transform;

class Templates {
public:
  Templates(std::filesystem::path assetsRoot, World& world);

  const std::filesystem::path& AssetsRoot() const { return _root; }
  std::filesystem::path FileOf(const std::string& path) const;
  bool Exists(const std::string& path) const;

  // Parsed JSON of an asset (template or data), cached. Throws ContentError when missing or malformed.
  const Json& Load(const std::string& path) const;

  // A copy of the template with its own placement, under `parent` when given. Components are created,
  // configured and their references resolved before any OnCreated runs; OnCreated and OnEnabled run
  // before this returns.
  SceneObject& Instantiate(const std::string& path, Transform* parent = nullptr);
  SceneObject& Instantiate(const TemplateRef& ref, Transform* parent = nullptr) { return Instantiate(ref.path, parent); }
  // At a world position (the template's rotation and scale kept).
  SceneObject& Instantiate(const std::string& path, const glm::vec3& position, Transform* parent = nullptr);
  // At a world position with a local rotation, both in place before any OnCreated runs.
  SceneObject& Instantiate(const std::string& path, const glm::vec3& position, const glm::quat& rotation,
                           Transform* parent = nullptr);

  // Builds every root object of a scene file ("Scenes/<name>"); returns them in order.
  std::vector<SceneObject*> BuildScene(const std::string& sceneName);

private:
  SceneObject& Build(const std::string& path, Transform* parent, const glm::vec3* position, const glm::quat* rotation);

  std::filesystem::path _root;
  World& _world;
  mutable std::map<std::string, Json, std::less<>> _cache;
};

} // namespace vx
