/*
 * Turns the members of one JSON object into typed values and remembers which of them were asked
 * for. Each typed read goes through Take, which finds the member by name, marks its place as read
 * and hands back its value for conversion. CheckAllRead compares those marks with the object's
 * members, so it must come after the last read. Nested objects get a reader of their own with a
 * longer path. Faults leave as a ContentError that names the file and the JSON path.
 */
#include "engine/platform/FieldReader.h"

#include "engine/platform/ContentReader.h"

#include <cmath>
#include <cstdlib>

#include "engine/platform/Json.h"
#include "engine/platform/ShortestDecimal.h"

namespace vx {

std::string InRange::Reason() const {
  // AtMost sets an infinite lower bound, which has no useful text, so only the upper one is named.
  if (std::isinf(min)) return "expected a number of at most " + ShortestDecimal(max);
  return "expected a number from " + ShortestDecimal(min) + " to " + ShortestDecimal(max);
}

std::optional<glm::vec4> ParseColor(const Json& v) {
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    glm::vec4 c{1.0f};
    // Each step takes the two digits after i: "#FF8000" gives FF, 80 and 00, so 1, 128/255 and 0.
    // Alpha keeps its 1 unless a fourth pair is there.
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
      const std::string byte = s.substr(i + 1, 2);
      char* end = nullptr;
      const long value = std::strtol(byte.c_str(), &end, 16);
      // strtol stops at the first character it can't use, so "1G" ends after one and is refused.
      if (end != byte.c_str() + 2) return std::nullopt;
      c[static_cast<int>(i / 2)] = static_cast<float>(value) / 255.0f;
    }
    return c;
  }
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    glm::vec4 c{1.0f};
    for (std::size_t i = 0; i < v.size(); ++i) {
      float channel = 0.0f;
      if (!ReadJsonValue(v[i], channel)) return std::nullopt;
      c[static_cast<int>(i)] = channel;
    }
    return c;
  }
  return std::nullopt;
}

FieldReader::FieldReader(const Json& object, std::string file, std::string path)
    : _object(object), _file(std::move(file)), _path(std::move(path)) {
  // MembersOf needs an object, so nothing else may pass here.
  if (!_object.is_object()) FailHere("expected an object");
}

namespace {

// The members in file order, by place (the object type's own operator[] takes a key).
const Json::object_t::Container& MembersOf(const Json& object) { return object.get_ref<const Json::object_t&>(); }

} // namespace

std::size_t FieldReader::Find(std::string_view name) const {
  const Json::object_t::Container& members = MembersOf(_object);
  for (std::size_t i = 0; i < members.size(); ++i)
    if (members[i].first == name) return i;
  return kAbsent;
}

const Json* FieldReader::Take(const char* name) {
  const std::size_t i = Find(name);
  if (i == kAbsent) return nullptr;
  if (i < 64) {
    _readFirst |= std::uint64_t{1} << i;
  } else {
    // The size is the same on each call, so marks already set survive. Member 70 is held at index
    // 6.
    _readRest.resize(_object.size() - 64);
    _readRest[i - 64] = true;
  }
  return &MembersOf(_object)[i].second;
}

void FieldReader::Fail(std::string_view field, std::string_view message) const {
  throw ContentError(_file + ": " + PathOf(field) + ": " + std::string(message));
}

void FieldReader::FailHere(std::string_view message) const {
  throw ContentError(_file + ": " + (_path.empty() ? "/" : _path) + ": " + std::string(message));
}

namespace {

template <std::size_t N> bool ReadVector(const Json& v, float (&out)[N]) {
  if (!v.is_array() || v.size() != N) return false;
  for (std::size_t i = 0; i < N; ++i)
    if (!ReadJsonValue(v[i], out[i])) return false;
  return true;
}

template <class T> bool ReadList(const Json& v, std::vector<T>& out) {
  if (!v.is_array()) return false;
  // Elements go to a separate list first, so a bad one late in the array leaves `out` as it was.
  std::vector<T> values(v.size());
  for (std::size_t i = 0; i < v.size(); ++i)
    if (!ReadJsonValue(v[i], values[i])) return false;
  out = std::move(values);
  return true;
}

} // namespace

const std::string* FieldReader::TakeString(const char* name, bool& present) {
  const Json* v = Take(name);
  present = v != nullptr;
  // A null result with `present` true means a value of the wrong type, which Enum reports
  // differently from an absent one.
  return v != nullptr && v->is_string() ? &v->get_ref<const std::string&>() : nullptr;
}

bool FieldReader::ReadValue(const Json& v, float& out) { return ReadJsonValue(v, out); }
bool FieldReader::ReadValue(const Json& v, std::int32_t& out) { return ReadJsonValue(v, out); }
bool FieldReader::ReadValue(const Json& v, bool& out) { return ReadJsonValue(v, out); }
bool FieldReader::ReadValue(const Json& v, std::string& out) { return ReadJsonValue(v, out); }

bool FieldReader::ReadValue(const Json& v, glm::vec2& out) {
  float f[2];
  if (!ReadVector(v, f)) return false;
  out = {f[0], f[1]};
  return true;
}

bool FieldReader::ReadValue(const Json& v, glm::vec3& out) {
  float f[3];
  if (!ReadVector(v, f)) return false;
  out = {f[0], f[1], f[2]};
  return true;
}

bool FieldReader::ReadValue(const Json& v, std::vector<float>& out) { return ReadList(v, out); }
bool FieldReader::ReadValue(const Json& v, std::vector<std::string>& out) { return ReadList(v, out); }

void FieldReader::Color(const char* name, glm::vec4& out) {
  if (const Json* v = Take(name)) {
    auto c = ParseColor(*v);
    if (!c) Fail(name, "expected a colour: [r, g, b(, a)] or \"#RRGGBB(AA)\"");
    out = *c;
  }
}

void FieldReader::Color(const char* name, glm::vec3& out) {
  // Starting from the current colour keeps it when the field is absent. An alpha in the file is
  // accepted and then dropped.
  glm::vec4 c(out, 1.0f);
  Color(name, c);
  out = glm::vec3(c);
}

void FieldReader::Object(const char* name, const std::function<void(ContentReader&)>& read) {
  const Json* v = Take(name);
  if (v == nullptr) return;
  ContentReader inner(*v, _file, PathOf(name));
  read(inner);
  // Runs after the callback, since only then are all its reads marked. Take above marked just the
  // outer member, not the fields inside it.
  inner.CheckAllRead();
}

void FieldReader::Objects(const char* name, const std::function<void(ContentReader&, std::size_t)>& read) {
  const Json* v = Take(name);
  if (v == nullptr) return;
  if (!v->is_array()) Fail(name, "expected an array of objects");
  for (std::size_t i = 0; i < v->size(); ++i) {
    // The index becomes part of the path, so a fault in the third entry of "items" at the root
    // reads "/items/2/...".
    ContentReader inner((*v)[i], _file, PathOf(name) + "/" + std::to_string(i));
    read(inner, i);
    inner.CheckAllRead();
  }
}

std::vector<std::string> FieldReader::Keys() const {
  std::vector<std::string> keys;
  for (auto it = _object.begin(); it != _object.end(); ++it)
    keys.push_back(it.key());
  return keys;
}

void FieldReader::CheckAllRead() const {
  const Json::object_t::Container& members = MembersOf(_object);
  for (std::size_t i = 0; i < members.size(); ++i) {
    // _readRest stays empty until a member past the first 64 is read, so its size is tested before
    // it is indexed.
    const bool read = i < 64 ? (_readFirst >> i & 1u) != 0 : i - 64 < _readRest.size() && _readRest[i - 64];
    if (!read) Fail(members[i].first, "unknown field");
  }
}

} // namespace vx
