#pragma once
// Templates: object trees stored as JSON under the assets folder, loaded by path ("Hero/Prefabs/Hero" is
// assets/Hero/Prefabs/Hero.json), cached once parsed, and copied into the world.
//
// An object entry: { "name", "tag", "layer", "active", "transform": {"position", "rotation" (degrees),
// "scale"}, "components": [ {"type": "Name", field: value, ...} ], "children": [entries] }.
// An entry may instead copy another template: { "template": "Road/Items/Battery", "name"?, "transform"?,
// "active"?, "tag"? }.

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ContentError.h"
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

  // Whether the root object of the template (following copies of other templates) declares a component of
  // `type`, without building it.
  bool RootHasComponent(const std::string& path, std::string_view type) const;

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

  // The component of type T on the root of a copy of `path`: code that builds a template for one of its
  // components treats a template without it as the content error it is, naming the file.
  template <class T>
  T& RequireOnRoot(SceneObject& copy, const std::string& path, std::string_view typeName) const {
    if (T* component = copy.template GetComponent<T>()) return *component;
    throw ContentError(FileOf(path).string() + ": /components: expected a " + std::string(typeName) + " on the root");
  }

  // Builds every root object of a scene file ("Scenes/<name>"); returns them in order.
  std::vector<SceneObject*> BuildScene(const std::string& sceneName);

  // Reads every JSON file under the assets folder and builds every template and scene once, waking nothing
  // and removing the copies again, so a content fault stops the game as soon as it is up instead of at the
  // frame that first needs the file (a pause window opened ten minutes into a run). String tables are the
  // localization's to check. Throws the first ContentError.
  void CheckAll();
  // A check of the game's own over what the files mean to it (a window's texts against the string tables,
  // say), run by CheckAll after every file is built; at once when CheckAll has already run.
  void AddContentCheck(std::function<void()> check);

  // Whether a parsed file is an object tree (rather than a material, clip, controller or data file).
  static bool IsTemplate(const Json& json);

private:
  std::vector<SceneObject*> BuildRoots(const std::string& sceneName, bool wake);

  SceneObject& Build(const std::string& path, Transform* parent, const glm::vec3* position, const glm::quat* rotation);

  std::filesystem::path _root;
  World& _world;
  mutable std::map<std::string, Json, std::less<>> _cache;
  std::vector<std::function<void()>> _contentChecks;
  bool _checkedAll = false;
};

} // namespace vx
