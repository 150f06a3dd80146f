#include "engine/core/Config.h"

#include "engine/core/Templates.h"

namespace vx {

namespace {

SceneObject* FindByPath(SceneObject* base, const std::vector<SceneObject*>& roots, std::string_view path) {
  if (path == "." || path.empty()) return base;
  SceneObject* at = nullptr;
  std::size_t start = 0;
  bool first = true;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string_view name = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (first && base == nullptr) {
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
      for (const auto& c : target->Components())
        if (entry->isInstance(*c)) typed = c.get();
      if (typed == nullptr) throw ContentError(where + "'" + p.objectPath + "' has no " + p.typeName);
    }
    if (!p.bind(typed, *target))
      throw ContentError(where + "'" + p.objectPath + "' has no component of the field's type");
  }
  _pending.clear();
}

ConfigReader::ConfigReader(const Json& fields, std::string file, std::string jsonPath, SceneObject* base,
                           ReferenceResolver& resolver, const Templates& templates)
    : _fields(fields), _file(std::move(file)), _jsonPath(std::move(jsonPath)), _base(base), _resolver(resolver),
      _templates(templates) {
  _read.insert("type");
}

const Json* ConfigReader::Take(const char* name) {
  _read.insert(name);
  auto it = _fields.find(name);
  if (it == _fields.end() || it->is_null()) return nullptr;
  return &*it;
}

void ConfigReader::Fail(std::string_view field, std::string_view message) const {
  throw ContentError(_file + ": " + _jsonPath + "/" + std::string(field) + ": " + std::string(message));
}

void ConfigReader::Field(const char* name, float& out) {
  if (const Json* v = Take(name)) {
    if (!v->is_number()) Fail(name, "expected a number");
    out = v->get<float>();
  }
}

void ConfigReader::Field(const char* name, std::int32_t& out) {
  if (const Json* v = Take(name)) {
    if (!v->is_number_integer()) Fail(name, "expected an integer");
    out = v->get<std::int32_t>();
  }
}

void ConfigReader::Field(const char* name, bool& out) {
  if (const Json* v = Take(name)) {
    if (!v->is_boolean()) Fail(name, "expected true or false");
    out = v->get<bool>();
  }
}

void ConfigReader::Field(const char* name, std::string& out) {
  if (const Json* v = Take(name)) {
    if (!v->is_string()) Fail(name, "expected a string");
    out = v->get<std::string>();
  }
}

namespace {
template <std::size_t N>
bool ReadVector(const Json& v, float (&out)[N]) {
  if (!v.is_array() || v.size() != N) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (!v[i].is_number()) return false;
    out[i] = v[i].get<float>();
  }
  return true;
}
} // namespace

void ConfigReader::Field(const char* name, glm::vec2& out) {
  if (const Json* v = Take(name)) {
    float f[2];
    if (!ReadVector(*v, f)) Fail(name, "expected [x, y]");
    out = {f[0], f[1]};
  }
}

void ConfigReader::Field(const char* name, glm::vec3& out) {
  if (const Json* v = Take(name)) {
    float f[3];
    if (!ReadVector(*v, f)) Fail(name, "expected [x, y, z]");
    out = {f[0], f[1], f[2]};
  }
}

std::optional<glm::vec4> ParseColor(const Json& v) {
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    glm::vec4 c{1.0f};
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
      const std::string byte = s.substr(i + 1, 2);
      char* end = nullptr;
      const long value = std::strtol(byte.c_str(), &end, 16);
      if (end != byte.c_str() + 2) return std::nullopt;
      c[static_cast<int>(i / 2)] = static_cast<float>(value) / 255.0f;
    }
    return c;
  }
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    glm::vec4 c{1.0f};
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) return std::nullopt;
      c[static_cast<int>(i)] = v[i].get<float>();
    }
    return c;
  }
  return std::nullopt;
}

void ConfigReader::Color(const char* name, glm::vec4& out) {
  if (const Json* v = Take(name)) {
    auto c = ParseColor(*v);
    if (!c) Fail(name, "expected a colour: [r, g, b(, a)] or \"#RRGGBB(AA)\"");
    out = *c;
  }
}

void ConfigReader::Field(const char* name, std::vector<float>& out) {
  if (const Json* v = Take(name)) {
    if (!v->is_array()) Fail(name, "expected an array of numbers");
    out.clear();
    for (const Json& e : *v) {
      if (!e.is_number()) Fail(name, "expected an array of numbers");
      out.push_back(e.get<float>());
    }
  }
}

void ConfigReader::Field(const char* name, std::vector<std::string>& out) {
  if (const Json* v = Take(name)) {
    if (!v->is_array()) Fail(name, "expected an array of strings");
    out.clear();
    for (const Json& e : *v) {
      if (!e.is_string()) Fail(name, "expected an array of strings");
      out.push_back(e.get<std::string>());
    }
  }
}

void ConfigReader::Template(const char* name, TemplateRef& out) {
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

void ConfigReader::DeferOne(std::string field, const Json& value, Binder bind) {
  if (!value.is_string() || value.get_ref<const std::string&>().rfind('@', 0) != 0)
    Fail(field, "expected a reference \"@Path/To/Object[:Component]\"");
  const std::string text = value.get<std::string>().substr(1);
  const std::size_t colon = text.find(':');
  ReferenceResolver::Pending p;
  p.file = _file;
  p.jsonPath = _jsonPath + "/" + field;
  p.objectPath = text.substr(0, colon);
  p.typeName = colon == std::string::npos ? "" : text.substr(colon + 1);
  p.base = _base;
  p.bind = std::move(bind);
  _resolver.Add(std::move(p));
}

void ConfigReader::CheckAllRead() const {
  for (auto it = _fields.begin(); it != _fields.end(); ++it)
    if (!_read.contains(it.key())) Fail(it.key(), "unknown field");
}

} // namespace vx
