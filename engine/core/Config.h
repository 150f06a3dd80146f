#pragma once
// ConfigReader: how a component reads the fields configured for it in a template or scene.
// Absent fields keep the component's own defaults; a field of the wrong type, a field nobody reads, or a
// reference that resolves to nothing is a ContentError naming the file and the JSON path.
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
#include "engine/platform/Json.h"

namespace vx {

// A template named by path ("Hero/Prefabs/Hero"), checked to exist when configured.
struct TemplateRef {
  std::string path;
  bool IsSet() const { return !path.empty(); }
};

class Templates;

// [r, g, b(, a)] in 0..1 or "#RRGGBB(AA)"; nothing for anything else.
std::optional<glm::vec4> ParseColor(const Json& value);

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

class ConfigReader {
public:
  ConfigReader(const Json& fields, std::string file, std::string jsonPath, SceneObject* base,
               ReferenceResolver& resolver, const Templates& templates);

  void Field(const char* name, float& out);
  void Field(const char* name, std::int32_t& out);
  void Field(const char* name, bool& out);
  void Field(const char* name, std::string& out);
  void Field(const char* name, glm::vec2& out);
  void Field(const char* name, glm::vec3& out);
  // Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
  void Color(const char* name, glm::vec4& out);
  void Field(const char* name, std::vector<float>& out);
  void Field(const char* name, std::vector<std::string>& out);

  template <class E>
  void Enum(const char* name, E& out, std::initializer_list<std::pair<std::string_view, E>> values) {
    const Json* v = Take(name);
    if (v == nullptr) return;
    if (v->is_string()) {
      for (const auto& [text, value] : values) {
        if (text == v->get_ref<const std::string&>()) {
          out = value;
          return;
        }
      }
    }
    std::string names;
    for (const auto& entry : values) names += (names.empty() ? "" : ", ") + std::string(entry.first);
    Fail(name, "expected one of " + names);
  }

  template <class T>
  void Reference(const char* name, T*& out) {
    Defer(name, [&out](Component* c, SceneObject& o) { return Assign(out, c, o); });
  }
  template <class T>
  void Reference(const char* name, Ref<T>& out) {
    Defer(name, [&out](Component* c, SceneObject& o) {
      T* raw = nullptr;
      if (!Assign(raw, c, o)) return false;
      out = MakeTracked(raw, c, o);
      return true;
    });
  }
  template <class T>
  void ReferenceList(const char* name, std::vector<T*>& out) {
    const Json* v = Take(name);
    if (v == nullptr) return;
    if (!v->is_array()) Fail(name, "expected an array of references");
    out.assign(v->size(), nullptr);
    for (std::size_t i = 0; i < v->size(); ++i) {
      T*& slot = out[i];
      DeferOne(name + std::string("/") + std::to_string(i), (*v)[i],
               [&slot](Component* c, SceneObject& o) { return Assign(slot, c, o); });
    }
  }

  // A reference the component cannot work without: absent (and not set before, as a retune may leave it
  // out) is a load error rather than a crash frames later.
  template <class T>
  void RequiredReference(const char* name, T& out) {
    if (Raw(name) == nullptr && !static_cast<bool>(out)) Fail(name, "a reference is required");
    Reference(name, out);
  }
  // Checks on values already read: a zero interval would make a timer fire every frame.
  void RequirePositive(const char* name, float value) const {
    if (!(value > 0.0f)) Fail(name, "expected a positive number");
  }
  void RequirePositive(const char* name, std::int32_t value) const {
    if (value <= 0) Fail(name, "expected a positive integer");
  }
  void RequireNotNegative(const char* name, float value) const {
    if (!(value >= 0.0f)) Fail(name, "expected a number of at least 0");
  }
  void RequireNotNegative(const char* name, std::int32_t value) const {
    if (value < 0) Fail(name, "expected an integer of at least 0");
  }

  void Template(const char* name, TemplateRef& out);
  void TemplateList(const char* name, std::vector<TemplateRef>& out);

  // For fields with a shape of their own (curves, tables); the caller reports errors through Fail.
  const Json* Raw(const char* name) { return Take(name); }

  [[noreturn]] void Fail(std::string_view field, std::string_view message) const;
  const std::string& File() const { return _file; }

  // Every configured key must have been read.
  void CheckAllRead() const;

private:
  using Binder = std::function<bool(Component*, SceneObject&)>;

  const Json* Take(const char* name);
  void Defer(const char* name, Binder bind);
  void DeferOne(std::string field, const Json& value, Binder bind);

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

  const Json& _fields;
  std::string _file;
  std::string _jsonPath;
  SceneObject* _base;
  ReferenceResolver& _resolver;
  const Templates& _templates;
  std::set<std::string, std::less<>> _read;
};

} // namespace vx
