#include "engine/core/Templates.h"

#include <set>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace vx {

// The template builder attaches components before waking them.
class TemplateAccess {
public:
  static void Attach(SceneObject& object, std::unique_ptr<Component> component) {
    object.AttachComponent(std::move(component), false);
  }
};

namespace {

constexpr int kMaxNesting = 16; // templates copying templates; deeper is taken for a cycle

struct Build {
  World& world;
  const Templates& templates;
  ReferenceResolver resolver;
  std::vector<Ref<SceneObject>> created; // parents before children; removed again if the build fails

  template <class F>
  void Guarded(F&& work) {
    try {
      work();
    } catch (...) {
      // The first survivors are the tops of what was built; destroying one ends the Refs of its subtree.
      for (Ref<SceneObject>& object : created)
        if (object) world.DestroyImmediately(*object);
      throw;
    }
  }
};

void ApplyTransform(const Json& t, Transform& transform, const std::string& file, const std::string& path) {
  auto vec = [&](const char* key, glm::vec3& out) {
    auto it = t.find(key);
    if (it == t.end()) return;
    if (it->is_number()) {
      out = glm::vec3(it->get<float>());
      return;
    }
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() || !(*it)[2].is_number())
      throw ContentError(file + ": " + path + "/" + key + ": expected [x, y, z]");
    out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
  };
  if (!t.is_object()) throw ContentError(file + ": " + path + ": expected an object");
  for (auto it = t.begin(); it != t.end(); ++it)
    if (it.key() != "position" && it.key() != "rotation" && it.key() != "scale")
      throw ContentError(file + ": " + path + "/" + it.key() + ": unknown field");
  glm::vec3 position = transform.LocalPosition();
  glm::vec3 rotation{0.0f};
  glm::vec3 scale = transform.LocalScale();
  vec("position", position);
  vec("scale", scale);
  transform.SetLocalPosition(position);
  transform.SetLocalScale(scale);
  if (t.contains("rotation")) {
    vec("rotation", rotation);
    transform.SetLocalEulerAngles(rotation);
  }
}

std::string StringField(const Json& entry, const char* key, const std::string& file, const std::string& path,
                        const std::string& fallback) {
  auto it = entry.find(key);
  if (it == entry.end()) return fallback;
  if (!it->is_string()) throw ContentError(file + ": " + path + "/" + key + ": expected a string");
  return it->get<std::string>();
}

void ApplyCommon(const Json& entry, SceneObject& object, const std::string& file, const std::string& path) {
  object.SetTag(StringField(entry, "tag", file, path, object.Tag()));
  if (entry.contains("layer")) object.SetLayer(Layers::IndexOf(StringField(entry, "layer", file, path, "")));
  if (auto it = entry.find("transform"); it != entry.end()) ApplyTransform(*it, object.GetTransform(), file, path + "/transform");
  if (auto it = entry.find("active"); it != entry.end()) {
    if (!it->is_boolean()) throw ContentError(file + ": " + path + "/active: expected true or false");
    object.SetActive(it->get<bool>());
  }
}

SceneObject& BuildTemplate(Build& build, const std::string& templatePath, Transform* parent, int depth);

// `base` is the root of the template being built (references are relative to it); nullptr while building a
// scene's own objects, whose references start at the scene's roots.
SceneObject& BuildEntry(Build& build, const Json& entry, const std::string& file, const std::string& path,
                        Transform* parent, SceneObject* base, bool templateRoot, int depth) {
  if (!entry.is_object()) throw ContentError(file + ": " + path + ": expected an object");
  if (auto it = entry.find("template"); it != entry.end()) {
    for (auto f = entry.begin(); f != entry.end(); ++f) {
      static const std::set<std::string> allowed{"template", "name", "tag", "layer", "active", "transform"};
      if (!allowed.contains(f.key())) throw ContentError(file + ": " + path + "/" + f.key() + ": unknown field");
    }
    if (!it->is_string()) throw ContentError(file + ": " + path + "/template: expected a template path");
    SceneObject& copy = BuildTemplate(build, it->get<std::string>(), parent, depth + 1);
    copy.SetName(StringField(entry, "name", file, path, copy.Name()));
    ApplyCommon(entry, copy, file, path);
    return copy;
  }
  for (auto f = entry.begin(); f != entry.end(); ++f) {
    static const std::set<std::string> allowed{"name", "tag", "layer", "active", "transform", "components", "children"};
    if (!allowed.contains(f.key())) throw ContentError(file + ": " + path + "/" + f.key() + ": unknown field");
  }
  SceneObject& object = build.world.CreateObject(StringField(entry, "name", file, path, "Object"), parent);
  build.created.emplace_back(&object);
  ApplyCommon(entry, object, file, path);
  SceneObject* referenceBase = templateRoot ? &object : base;

  if (auto it = entry.find("components"); it != entry.end()) {
    if (!it->is_array()) throw ContentError(file + ": " + path + "/components: expected an array");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const Json& fields = (*it)[i];
      const std::string componentPath = path + "/components/" + std::to_string(i);
      if (!fields.is_object() || !fields.contains("type") || !fields["type"].is_string())
        throw ContentError(file + ": " + componentPath + ": expected an object with a \"type\"");
      const std::string type = fields["type"].get<std::string>();
      const ComponentRegistry::Entry* registered = ComponentRegistry::Find(type);
      if (registered == nullptr) throw ContentError(file + ": " + componentPath + "/type: unknown component '" + type + "'");
      std::unique_ptr<Component> component = registered->create();
      Component& c = *component;
      TemplateAccess::Attach(object, std::move(component));
      ConfigReader reader(fields, file, componentPath, referenceBase, build.resolver, build.templates);
      c.Configure(reader);
      reader.CheckAllRead();
    }
  }
  if (auto it = entry.find("children"); it != entry.end()) {
    if (!it->is_array()) throw ContentError(file + ": " + path + "/children: expected an array");
    for (std::size_t i = 0; i < it->size(); ++i)
      BuildEntry(build, (*it)[i], file, path + "/children/" + std::to_string(i), &object.GetTransform(), referenceBase,
                 false, depth);
  }
  return object;
}

SceneObject& BuildTemplate(Build& build, const std::string& templatePath, Transform* parent, int depth) {
  if (depth > kMaxNesting) throw ContentError(build.templates.FileOf(templatePath).string() + ": templates nest too deeply (a cycle?)");
  const Json& json = build.templates.Load(templatePath);
  const std::string file = build.templates.FileOf(templatePath).string();
  return BuildEntry(build, json, file, "", parent, nullptr, true, depth);
}

} // namespace

Templates::Templates(std::filesystem::path assetsRoot, World& world) : _root(std::move(assetsRoot)), _world(world) {}

std::filesystem::path Templates::FileOf(const std::string& path) const { return _root / (path + ".json"); }

bool Templates::Exists(const std::string& path) const {
  return _cache.contains(path) || std::filesystem::is_regular_file(FileOf(path));
}

const Json& Templates::Load(const std::string& path) const {
  auto it = _cache.find(path);
  if (it != _cache.end()) return it->second;
  return _cache.emplace(path, LoadJsonFile(FileOf(path))).first->second;
}

SceneObject& Templates::Build(const std::string& path, Transform* parent, const glm::vec3* position,
                              const glm::quat* rotation) {
  ::vx::Build build{_world, *this, {}, {}};
  SceneObject* root = nullptr;
  build.Guarded([&] {
    root = &BuildTemplate(build, path, parent, 0);
    build.resolver.ResolveAll({});
  });
  if (position != nullptr) root->GetTransform().SetPosition(*position);
  if (rotation != nullptr) root->GetTransform().SetLocalRotation(*rotation);
  _world.WakeSubtree(*root);
  return *root;
}

SceneObject& Templates::Instantiate(const std::string& path, Transform* parent) {
  return Build(path, parent, nullptr, nullptr);
}

SceneObject& Templates::Instantiate(const std::string& path, const glm::vec3& position, Transform* parent) {
  return Build(path, parent, &position, nullptr);
}

SceneObject& Templates::Instantiate(const std::string& path, const glm::vec3& position, const glm::quat& rotation,
                                    Transform* parent) {
  return Build(path, parent, &position, &rotation);
}

std::vector<SceneObject*> Templates::BuildScene(const std::string& sceneName) {
  const std::string path = "Scenes/" + sceneName;
  const Json& json = Load(path);
  const std::string file = FileOf(path).string();
  auto objects = json.find("objects");
  if (!json.is_object() || objects == json.end() || !objects->is_array())
    throw ContentError(file + ": expected {\"objects\": [...]}");
  ::vx::Build build{_world, *this, {}, {}};
  std::vector<SceneObject*> roots;
  build.Guarded([&] {
    for (std::size_t i = 0; i < objects->size(); ++i)
      roots.push_back(&BuildEntry(build, (*objects)[i], file, "/objects/" + std::to_string(i), nullptr, nullptr, false, 0));
    build.resolver.ResolveAll(roots);
  });
  for (SceneObject* root : roots) _world.WakeSubtree(*root);
  return roots;
}

} // namespace vx
