/*
 * Turns JSON content files into trees of scene objects, either one template or a whole scene. Load
 * parses a file and caches it; BuildEntry and BuildTemplate then call each other to create
 * objects, copy nested templates and configure components. References met on the way go to the
 * resolver of the Build and are resolved once the full tree stands. Waking comes last, so a
 * failure while building or resolving removes the objects before their life cycle has begun.
 * CheckAll takes the same path over the content without waking anything.
 */
#include "engine/core/Templates.h"

#include <algorithm>
#include <iterator>
#include <utility>


#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/ContentReader.h"

namespace vx {

// The template builder attaches components before waking them.
class TemplateAccess {
public:
  // Passing false registers the component with the world but leaves its life cycle to the later
  // WakeSubtree call.
  static void Attach(SceneObject& object, std::unique_ptr<Component> component) {
    object.AttachComponent(std::move(component), false);
  }
};

namespace {

constexpr int kMaxNesting = 16; // templates copying templates; deeper is taken for a cycle
constexpr std::size_t kMaxComponentsPerObject = 64; // the busiest object of the game has a dozen

struct Build {
  World& world;
  const Templates& templates;
  ReferenceResolver resolver;
  std::vector<Ref<SceneObject>> created; // parents before children; removed again if the build fails

  // Both building and resolving belong inside `work`, as either can throw. If a root and its child
  // were created, destroying the root empties the child's Ref and the loop skips it. The original
  // exception then goes on to the caller.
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

// A transform's vectors: [x, y, z], or one number for all three.
void ReadVector(ContentReader& reader, const char* name, glm::vec3& out) {
  const Json* v = reader.Raw(name);
  // An absent vector leaves `out` as the caller filled it, which is how defaults and copied values
  // survive.
  if (v == nullptr) return;
  float uniform = 0.0f;
  // The single number is tried first: a scale of 2 becomes (2, 2, 2).
  if (ReadJsonValue(*v, uniform)) {
    out = glm::vec3(uniform);
    return;
  }
  reader.Field(name, out);
}

// Starts from the transform's present values, so an entry that copies a template and gives only a
// position keeps the template's scale.
void ApplyTransform(ContentReader& t, Transform& transform) {
  glm::vec3 position = transform.LocalPosition();
  glm::vec3 scale = transform.LocalScale();
  ReadVector(t, "position", position);
  ReadVector(t, "scale", scale);
  transform.SetLocalPosition(position);
  transform.SetLocalScale(scale);
  // Unlike position and scale, a rotation is written only when the entry has one; a copied
  // template otherwise keeps its own.
  if (t.Has("rotation")) {
    glm::vec3 rotation{0.0f}; // degrees
    ReadVector(t, "rotation", rotation);
    transform.SetLocalEulerAngles(rotation);
  }
}

// Serves new objects and template copies alike: a key missing from the entry leaves the object's
// value alone, a key that is present overrides it.
void ApplyCommon(ContentReader& entry, SceneObject& object) {
  std::string tag = object.Tag();
  entry.Field("tag", tag);
  object.SetTag(tag);
  if (entry.Has("layer")) {
    std::string layer;
    entry.Field("layer", layer);
    object.SetLayer(Layers::IndexOf(layer));
  }
  entry.Object("transform", [&object](ContentReader& t) { ApplyTransform(t, object.GetTransform()); });
  if (entry.Has("active")) {
    bool active = true;
    entry.Field("active", active);
    object.SetActive(active);
  }
}

// Declared ahead because the two builders recurse into each other: an entry may copy a template,
// and a template's file is itself one entry.
SceneObject& BuildTemplate(Build& build, const std::string& templatePath, Transform* parent, int depth);

// `base` is the root of the template being built (references are relative to it); nullptr while building a
// scene's own objects, whose references start at the scene's roots.
SceneObject& BuildEntry(Build& build, const Json& json, const std::string& file, const std::string& path,
                        Transform* parent, SceneObject* base, bool templateRoot, int depth) {
  ContentReader entry(json, file, path);
  std::string name = "Object";
  entry.Field("name", name);
  if (entry.Has("template")) {
    std::string copied;
    entry.Field("template", copied);
    if (!build.templates.Exists(copied)) entry.Fail("template", "no template '" + copied + "'");
    // Blamed here, on the file that copies one template too many, not on the one it names.
    if (depth + 1 > kMaxNesting)
      entry.Fail("template", "templates copy templates more than " + std::to_string(kMaxNesting) +
                                 " deep at '" + copied + "' (a cycle?)");
    // Depth counts copies, not children. An entry at depth 0 builds its copy at depth 1, and a
    // chain of 16 copies still passes while the 17th fails above.
    SceneObject& copy = BuildTemplate(build, copied, parent, depth + 1);
    // Without this test the default "Object" would replace the name the template gave its root.
    if (entry.Has("name")) copy.SetName(name);
    ApplyCommon(entry, copy);
    entry.CheckAllRead();
    return copy;
  }
  SceneObject& object = build.world.CreateObject(name, parent);
  // Recorded before anything else is read, so that a fault in the object's own entry still removes
  // it. Copies need no record here, as the nested call makes it.
  build.created.emplace_back(&object);
  // Runs while the object has no components, so an "active" of false here disables none through
  // the world.
  ApplyCommon(entry, object);
  // A template's root becomes the base for its whole file, and children inherit it. A nested
  // template gets a base of its own, so its references do not start from the object that copies
  // it.
  SceneObject* referenceBase = templateRoot ? &object : base;

  if (const Json* components = entry.Raw("components")) {
    if (!components->is_array()) entry.Fail("components", "expected an array");
    if (components->size() > kMaxComponentsPerObject)
      entry.Fail("components", "more than " + std::to_string(kMaxComponentsPerObject) + " components on one object");
    for (std::size_t i = 0; i < components->size(); ++i) {
      ConfigReader reader((*components)[i], file, entry.PathOf("components") + "/" + std::to_string(i), referenceBase,
                          build.resolver, build.templates);
      std::string type;
      reader.Required("type", type);
      const ComponentRegistry::Entry* registered = ComponentRegistry::Find(type);
      if (registered == nullptr) reader.Fail("type", "unknown component '" + type + "'");
      std::unique_ptr<Component> component = registered->create();
      // Taken before the move below empties the pointer; the object owns the component from then
      // on.
      Component& c = *component;
      TemplateAccess::Attach(object, std::move(component));
      // Configured after attaching, so the component already has its owner and transform when it
      // reads its settings.
      c.Configure(reader);
      reader.CheckAllRead();
    }
  }
  if (const Json* children = entry.Raw("children")) {
    if (!children->is_array()) entry.Fail("children", "expected an array");
    for (std::size_t i = 0; i < children->size(); ++i)
      BuildEntry(build, (*children)[i], file, entry.PathOf("children") + "/" + std::to_string(i),
                 &object.GetTransform(), referenceBase, false, depth);
  }
  entry.CheckAllRead();
  return object;
}

SceneObject& BuildTemplate(Build& build, const std::string& templatePath, Transform* parent, int depth) {
  if (depth > kMaxNesting)
    throw ContentError(build.templates.FileOf(templatePath).string() + ": templates nest too deeply (a cycle?)");
  const Json& json = build.templates.Load(templatePath);
  const std::string file = build.templates.FileOf(templatePath).string();
  return BuildEntry(build, json, file, "", parent, nullptr, true, depth);
}

} // namespace

Templates::Templates(std::filesystem::path assetsRoot, World& world) : _root(std::move(assetsRoot)), _world(world) {}

// The extension is appended, not replaced, so a dot in a name survives: "Props/Crate.v2" becomes
// "Props/Crate.v2.json" under the root.
std::filesystem::path Templates::FileOf(const std::string& path) const { return _root / (path + ".json"); }

bool Templates::Exists(const std::string& path) const {
  // Anything but a folder in a template's place (a pipe, a device, a link loop) is taken as the template, so
  // that Load names its fault in its own file; nothing here throws.
  if (_cache.contains(path)) return true;
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::symlink_status(FileOf(path), ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(std::filesystem::status(FileOf(path), ec));
}

const Json& Templates::Load(const std::string& path) const {
  auto it = _cache.find(path);
  if (it != _cache.end()) return it->second;
  // A file that fails to load throws before the insertion, so nothing is cached for it. Builders
  // hold the returned reference while nested templates load, so entries must not move when the
  // cache grows.
  return _cache.emplace(path, LoadJsonFile(FileOf(path))).first->second;
}

// Answers from the JSON alone, building nothing. An entry with a "template" key is judged by the
// template it copies, followed link by link to the last; a broken or overlong chain reads as
// false.
bool Templates::RootHasComponent(const std::string& path, std::string_view type) const {
  const Json* entry = &Load(path);
  for (int depth = 0; entry->is_object() && entry->contains("template"); ++depth) {
    const Json& copied = (*entry)["template"];
    if (depth > kMaxNesting || !copied.is_string() || !Exists(copied.get<std::string>())) return false;
    entry = &Load(copied.get<std::string>());
  }
  if (!entry->is_object()) return false;
  auto components = entry->find("components");
  if (components == entry->end() || !components->is_array()) return false;
  for (const Json& component : *components)
    if (component.is_object() && component.contains("type") && component["type"] == type) return true;
  return false;
}

SceneObject& Templates::Build(const std::string& path, Transform* parent, const glm::vec3* position,
                              const glm::quat* rotation) {
  ::vx::Build build{_world, *this, {}, {}};
  SceneObject* root = nullptr;
  build.Guarded([&] {
    root = &BuildTemplate(build, path, parent, 0);
    // No roots are passed, because each reference in a template has a template root as its base.
    // Resolving waits for the whole tree, since a reference may name an object built later.
    build.resolver.ResolveAll({});
  });
  if (position != nullptr) root->GetTransform().SetPosition(*position);
  if (rotation != nullptr) root->GetTransform().SetLocalRotation(*rotation);
  // Placement and references are settled before waking, so the life cycle starts with the object
  // where the caller wanted it.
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

std::vector<SceneObject*> Templates::BuildScene(const std::string& sceneName) { return BuildRoots(sceneName, true); }

std::vector<SceneObject*> Templates::BuildRoots(const std::string& sceneName, bool wake) {
  const std::string path = "Scenes/" + sceneName;
  const std::string file = FileOf(path).string();
  ContentReader scene(Load(path), file, "");
  const Json* objects = scene.Raw("objects");
  // The code below uses `objects` unchecked and so relies on Fail not returning.
  if (objects == nullptr || !objects->is_array()) scene.Fail("objects", "expected an array of objects");
  scene.CheckAllRead();
  ::vx::Build build{_world, *this, {}, {}};
  std::vector<SceneObject*> roots;
  build.Guarded([&] {
    for (std::size_t i = 0; i < objects->size(); ++i)
      roots.push_back(&BuildEntry(build, (*objects)[i], file, scene.PathOf("objects") + "/" + std::to_string(i),
                                  nullptr, nullptr, false, 0));
    // The scene's own objects were built without a base, so their references are looked up from
    // these roots, which must all exist first.
    build.resolver.ResolveAll(roots);
  });
  // A separate pass: the first root wakes only after the last one is built and resolved.
  if (wake)
    for (SceneObject* root : roots) _world.WakeSubtree(*root);
  return roots;
}

// Tells templates from other JSON by their keys. "name" with "children" passes; "name" alone does
// not, as it describes no tree; "components" beside an unlisted key does not either.
bool Templates::IsTemplate(const Json& json) {
  if (!json.is_object()) return false;
  static constexpr std::string_view kEntryKeys[] = {"name",      "tag",        "layer",    "active",
                                                    "transform", "components", "children", "template"};
  bool tree = false;
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (std::find(std::begin(kEntryKeys), std::end(kEntryKeys), it.key()) == std::end(kEntryKeys)) return false;
    tree = tree || it.key() == "components" || it.key() == "children" || it.key() == "template";
  }
  return tree;
}

void Templates::CheckAll() {
  std::vector<std::string> paths;
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(_root, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::directory_entry& file = *it;
    // Kept apart from `ec`, so that a file whose type cannot be read is not taken for a failed
    // listing.
    std::error_code typeError;
    // A link that leads nowhere readable (a loop) is read like a file, so that its fault is named.
    const bool json = file.path().extension() == ".json";
    if (!json || (!file.is_regular_file(typeError) && !file.is_symlink(typeError))) continue;
    // Gives the form Load expects, "Props/Crate" for Props/Crate.json, with forward slashes on
    // every platform so the prefix tests hold.
    std::string path = file.path().lexically_relative(_root).replace_extension().generic_string();
    if (path.rfind("Localization/", 0) != 0) paths.push_back(std::move(path));
  }
  // The loop ends on an error as well as at the end, and a partial list must not pass as a full
  // check.
  if (ec) throw ContentError(_root.string() + ": cannot list the content (" + ec.message() + ")");
  std::sort(paths.begin(), paths.end()); // the same first error on every machine
  // Every file is parsed before any is built, so a syntax error surfaces first.
  for (const std::string& path : paths) Load(path);
  for (const std::string& path : paths) {
    if (path.rfind("Scenes/", 0) == 0) {
      // Drops the seven characters of "Scenes/", which BuildRoots puts back.
      for (SceneObject* root : BuildRoots(path.substr(7), false)) _world.DestroyImmediately(*root);
    } else if (IsTemplate(Load(path))) {
      ::vx::Build build{_world, *this, {}, {}};
      build.Guarded([&] {
        SceneObject& root = BuildTemplate(build, path, nullptr, 0);
        build.resolver.ResolveAll({});
        _world.DestroyImmediately(root);
      });
    }
  }
  for (const std::function<void()>& check : _contentChecks) check();
  // Reached only when nothing above threw.
  _checkedAll = true;
}

// Until CheckAll has succeeded, checks wait in the list; afterwards a new one runs at once and its
// exception reaches whoever adds it.
void Templates::AddContentCheck(std::function<void()> check) {
  if (_checkedAll) {
    check();
    return;
  }
  _contentChecks.push_back(std::move(check));
}

} // namespace vx
