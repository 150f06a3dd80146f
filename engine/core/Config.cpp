/*
 * Reads a component's template and reference fields in two phases. Template paths are checked at
 * once, but a reference may name an object not built yet, so it is parsed into a pending entry
 * with a binder that writes the field later. ResolveAll, called once the tree exists, finds each
 * target and runs its binder; the fields must stay at the same address until then.
 */
#include "engine/core/Config.h"

#include "engine/core/Templates.h"
#include "engine/platform/Json.h"

namespace vx {

namespace {

// Walks one name per pass: with a base, "Body/Arm" finds child "Body" of the base, then "Arm" of
// that child. With a null base the first name is matched against the roots, and "." gives null.
SceneObject* FindByPath(SceneObject* base, const std::vector<SceneObject*>& roots, std::string_view path) {
  if (path == "." || path.empty()) return base;
  SceneObject* at = nullptr;
  std::size_t start = 0;
  bool first = true;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string_view name = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (first && base == nullptr) {
      // Among roots of the same name the last one wins.
      for (SceneObject* root : roots)
        if (root->Name() == name) at = root;
    } else {
      Transform* child = (first ? base : at)->GetTransform().FindChild(name);
      at = child != nullptr ? &child->Owner() : nullptr;
    }
    if (at == nullptr) return nullptr;
    first = false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return at;
}

} // namespace

void ReferenceResolver::ResolveAll(const std::vector<SceneObject*>& sceneRoots) {
  for (Pending& p : _pending) {
    SceneObject* target = FindByPath(p.base, sceneRoots, p.objectPath);
    const std::string where = p.file + ": " + p.jsonPath + ": ";
    if (target == nullptr) throw ContentError(where + "no object at '" + p.objectPath + "'");
    Component* typed = nullptr;
    if (!p.typeName.empty()) {
      const ComponentRegistry::Entry* entry = ComponentRegistry::Find(p.typeName);
      if (entry == nullptr) throw ContentError(where + "unknown component type '" + p.typeName + "'");
      // Derived types match too, and the last match is taken.
      for (const auto& c : target->Components())
        if (entry->isInstance(*c)) typed = c.get();
      if (typed == nullptr) throw ContentError(where + "'" + p.objectPath + "' has no " + p.typeName);
    }
    // Without a type name `typed` is null, and the binder looks on the target itself for the
    // field's type.
    if (!p.bind(typed, *target))
      throw ContentError(where + "'" + p.objectPath + "' has no component of the field's type");
  }
  _pending.clear();
}

ConfigReader::ConfigReader(const Json& fields, std::string file, std::string jsonPath, SceneObject* base,
                           ReferenceResolver& resolver, const Templates& templates)
    : FieldReader(fields, std::move(file), std::move(jsonPath)), _base(base), _resolver(resolver),
      _templates(templates) {
  // Marks "type" as read, or it would count as a field nobody reads.
  Take("type");
}

void ConfigReader::Template(const char* name, TemplateRef& out) {
  if (!Has(name) && !out.IsSet()) Fail(name, "a template path is required");
  OptionalTemplate(name, out);
}

void ConfigReader::OptionalTemplate(const char* name, TemplateRef& out) {
  if (const Json* v = Take(name)) {
    if (!v->is_string()) Fail(name, "expected a template path");
    const std::string path = v->get<std::string>();
    if (!_templates.Exists(path)) Fail(name, "no template '" + path + "'");
    out.path = path;
  }
}

void ConfigReader::TemplateList(const char* name, std::vector<TemplateRef>& out) {
  if (const Json* v = Take(name)) {
    if (!v->is_array()) Fail(name, "expected an array of template paths");
    // A configured list replaces the earlier one; an absent field keeps it.
    out.clear();
    for (const Json& e : *v) {
      if (!e.is_string()) Fail(name, "expected an array of template paths");
      const std::string path = e.get<std::string>();
      if (!_templates.Exists(path)) Fail(name, "no template '" + path + "'");
      out.push_back(TemplateRef{path});
    }
  }
}

void ConfigReader::Defer(const char* name, Binder bind) {
  if (const Json* v = Take(name)) DeferOne(name, *v, std::move(bind));
}

// Absent gives nothing, an empty array gives 0, so the caller can tell "keep" from "empty".
std::optional<std::size_t> ConfigReader::TakeList(const char* name) {
  const Json* v = Take(name);
  if (v == nullptr) return std::nullopt;
  if (!v->is_array()) Fail(name, "expected an array of references");
  return v->size();
}

// Needs a count from TakeList first: the field is dereferenced unchecked, and `index` must be
// below that count.
void ConfigReader::DeferElement(const char* name, std::size_t index, Binder bind) {
  DeferOne(name + ("/" + std::to_string(index)), (*Take(name))[index], std::move(bind));
}

void ConfigReader::DeferOne(std::string field, const Json& value, Binder bind) {
  if (!value.is_string() || value.get_ref<const std::string&>().rfind('@', 0) != 0)
    Fail(field, "expected a reference \"@Path/To/Object[:Component]\"");
  // "@Body/Arm:Collider" loses its "@" and splits at the first colon into path "Body/Arm" and type
  // "Collider"; without a colon the type stays empty.
  const std::string text = value.get<std::string>().substr(1);
  const std::size_t colon = text.find(':');
  ReferenceResolver::Pending p;
  p.file = File();
  p.jsonPath = PathOf(field);
  p.objectPath = text.substr(0, colon);
  p.typeName = colon == std::string::npos ? "" : text.substr(colon + 1);
  p.base = _base;
  p.bind = std::move(bind);
  _resolver.Add(std::move(p));
}

} // namespace vx
