#pragma once
// ConfigReader: how a component reads the fields configured for it in a template or scene.
// Absent fields keep the component's own defaults; a field of the wrong type, a field nobody reads, a value
// its checks refuse, or a reference that resolves to nothing is a ContentError naming the file and the JSON
// path.
//
// References are written "@Path/To/Object" or "@Path/To/Object:ComponentType", relative to the template's
// root ("@." is the root itself; in a scene the first name is a root object). They are resolved after the
// whole tree exists.

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ContentError.h"
#include "engine/platform/FieldReader.h"
#include "engine/platform/JsonFwd.h"

namespace vx {

// A template named by path ("Hero/Prefabs/Hero"), checked to exist when configured.
struct TemplateRef {
  std::string path;
  bool IsSet() const { return !path.empty(); }
};

class Templates;

// Collects the references of one build and resolves them once the tree exists.
class ReferenceResolver {
public:
  using Bind = std::function<bool(Component*, SceneObject&)>;
  struct Pending {
    std::string file;
    std::string jsonPath;
    std::string objectPath;
    std::string typeName;
    SceneObject* base; // the template root, or nullptr for a scene's roots
    Bind bind;
  };
  void Add(Pending pending) { _pending.push_back(std::move(pending)); }
  // Throws ContentError for the first reference that does not resolve.
  void ResolveAll(const std::vector<SceneObject*>& sceneRoots);

private:
  std::vector<Pending> _pending;
};

// The fields of one component, read with the content reader, plus references to objects and components of
// the tree and to other templates.
class ConfigReader final : public FieldReader {
public:
  ConfigReader(const Json& fields, std::string file, std::string jsonPath, SceneObject* base,
               ReferenceResolver& resolver, const Templates& templates);

  // A reference the component works with. Absent is a load error rather than a crash frames later, unless a
  // value was set before (a retune of a copied template may leave it out).
  template <class T>
  void Reference(const char* name, T& out) {
    if (!Has(name) && !static_cast<bool>(out)) Fail(name, "a reference is required");
    OptionalReference(name, out);
  }
  // A reference the component checks before each use.
  template <class T>
  void OptionalReference(const char* name, T*& out) {
    Defer(name, [&out](Component* c, SceneObject& o) { return Assign(out, c, o); });
  }
  template <class T>
  void OptionalReference(const char* name, Ref<T>& out) {
    Defer(name, [&out](Component* c, SceneObject& o) {
      T* raw = nullptr;
      if (!Assign(raw, c, o)) return false;
      out = MakeTracked(raw, c, o);
      return true;
    });
  }
  template <class T>
  void ReferenceList(const char* name, std::vector<T*>& out) {
    const std::optional<std::size_t> count = TakeList(name);
    if (!count) return;
    out.assign(*count, nullptr);
    for (std::size_t i = 0; i < *count; ++i) {
      T*& slot = out[i];
      DeferElement(name, i, [&slot](Component* c, SceneObject& o) { return Assign(slot, c, o); });
    }
  }

  // A template the component builds from: absent is a load error unless set before.
  void Template(const char* name, TemplateRef& out);
  void OptionalTemplate(const char* name, TemplateRef& out);
  void TemplateList(const char* name, std::vector<TemplateRef>& out);

private:
  using Binder = std::function<bool(Component*, SceneObject&)>;

  void Defer(const char* name, Binder bind);
  void DeferOne(std::string field, const Json& value, Binder bind);
  // The length of the array of references `name` (marked read), nothing when absent; fails when not an array.
  std::optional<std::size_t> TakeList(const char* name);
  void DeferElement(const char* name, std::size_t index, Binder bind);

  template <class T>
  static bool Assign(T*& out, Component* c, SceneObject& o) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      out = &o;
      return true;
    } else if constexpr (std::is_same_v<T, Transform>) {
      out = &o.GetTransform();
      return true;
    } else {
      if (c != nullptr) {
        out = dynamic_cast<T*>(c);
        return out != nullptr;
      }
      out = o.GetComponent<T>();
      return out != nullptr;
    }
  }
  template <class T>
  static Ref<T> MakeTracked(T* raw, Component* c, SceneObject& o) {
    if constexpr (std::is_same_v<T, SceneObject>) return Ref<T>(raw, o.LifeToken());
    else if constexpr (std::is_same_v<T, Transform>) return Ref<T>(raw, o.LifeToken());
    else {
      Component* owner = c != nullptr ? c : dynamic_cast<Component*>(raw);
      return Ref<T>(raw, owner != nullptr ? owner->LifeToken() : o.LifeToken());
    }
  }

  SceneObject* _base;
  ReferenceResolver& _resolver;
  const Templates& _templates;
};

} // namespace vx
