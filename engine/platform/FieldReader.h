#pragma once
// FieldReader: the one way content JSON (templates, scenes, static data, tables, looks, clips) is read.
// It reads the fields of one JSON object, each declared once with its checks:
//
//   reader.Field("_speed", _speed, vx::Positive);
//   reader.Required("AndroidGameId", id);
//   reader.CheckAllRead();
//
// Every fault is a ContentError "<file>: <JSON path>: <reason>". An absent field keeps the value it had
// (the owner's default); the checks run on the value either way, so a default can never slip past them.
// A field of the wrong type, null included, and a field nobody reads are errors.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/platform/ContentError.h"
#include "engine/platform/JsonFwd.h"

namespace vx {

// [r, g, b(, a)] in 0..1 or "#RRGGBB(AA)"; nothing for anything else.
std::optional<glm::vec4> ParseColor(const Json& value);

// ---- Checks: each returns the reason a value is refused, or nothing. ----

struct PositiveCheck {
  template <class T> std::optional<std::string> operator()(const T& value) const {
    if (value > T{}) return std::nullopt;
    return std::string("expected a positive number");
  }
};
struct NotNegativeCheck {
  template <class T> std::optional<std::string> operator()(const T& value) const {
    if (value >= T{}) return std::nullopt;
    return std::string("expected a number of at least 0");
  }
};
// Inclusive bounds; for counts that size pools and loops, a bound keeps a typo from taking all memory.
struct InRange {
  double min;
  double max;
  template <class T> std::optional<std::string> operator()(const T& value) const {
    if (Holds(value)) return std::nullopt;
    return Reason();
  }
  // A float is held to the floats its bounds read as: "0.3" in a file is within a range that ends at 0.3,
  // though the float nearest 0.3 lies above the double nearest it.
  template <class T> bool Holds(const T& value) const {
    if constexpr (std::is_floating_point_v<T>) {
      return value >= static_cast<T>(min) && value <= static_cast<T>(max);
    } else {
      const double v = static_cast<double>(value);
      return v >= min && v <= max;
    }
  }
  std::string Reason() const;
};
struct NotEmptyCheck {
  template <class T> std::optional<std::string> operator()(const T& value) const {
    if (!value.empty()) return std::nullopt;
    return std::string("expected at least one entry");
  }
};

inline constexpr PositiveCheck Positive{};
inline constexpr NotNegativeCheck NotNegative{};
inline constexpr NotEmptyCheck NotEmpty{};
inline InRange AtMost(double max) { return InRange{-std::numeric_limits<double>::infinity(), max}; }

// ---- The reader ----

// Made as a ContentReader (ContentReader.h) by the code that reads a file, or as a ConfigReader for a
// component's fields: the component sees this interface, and the JSON library stays out of its header.
class ContentReader;

class FieldReader {
public:
  virtual ~FieldReader() = default;
  FieldReader(const FieldReader&) = delete;
  FieldReader& operator=(const FieldReader&) = delete;

  // Numbers, integers, flags, strings, [x, y], [x, y, z], arrays of numbers or strings.
  template <class T, class... Checks> void Field(const char* name, T& out, const Checks&... checks) {
    if (const Json* v = Take(name)) Read(name, *v, out);
    (Check(name, out, checks), ...);
  }
  // As Field, and absent is an error too.
  template <class T, class... Checks> void Required(const char* name, T& out, const Checks&... checks) {
    if (!Has(name)) Fail(name, "a value is required");
    Field(name, out, checks...);
  }

  // Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
  void Color(const char* name, glm::vec4& out);
  void Color(const char* name, glm::vec3& out);

  template <class E> void Enum(const char* name, E& out, std::initializer_list<std::pair<std::string_view, E>> values) {
    bool present = false;
    const std::string* word = TakeString(name, present);
    if (!present) return;
    if (word != nullptr) {
      for (const auto& [text, value] : values) {
        if (text == *word) {
          out = value;
          return;
        }
      }
    }
    std::string names;
    for (const auto& entry : values)
      names += (names.empty() ? "" : ", ") + std::string(entry.first);
    Fail(name, "expected one of " + names);
  }

  // A nested object, read by `read` with its own reader (which checks its own unknown fields).
  void Object(const char* name, const std::function<void(ContentReader&)>& read);
  // An array of objects, each read by `read(reader, index)`; absent reads as empty.
  void Objects(const char* name, const std::function<void(ContentReader&, std::size_t)>& read);

  bool Has(const char* name) const { return Find(name) != kAbsent; }
  // The object's keys, in file order (for objects keyed by name, such as colour properties).
  std::vector<std::string> Keys() const;
  // For fields with a shape of their own (curves, tables); marks the field read. Errors go through Fail.
  const Json* Raw(const char* name) { return Take(name); }
  // Every key of the object must have been read.
  void CheckAllRead() const;

  [[noreturn]] void Fail(std::string_view field, std::string_view message) const;
  // For faults of the object as a whole.
  [[noreturn]] void FailHere(std::string_view message) const;
  const std::string& File() const { return _file; }
  const std::string& Path() const { return _path; }
  std::string PathOf(std::string_view field) const { return _path + "/" + std::string(field); }

protected:
  // `object` must be a JSON object; `path` is its JSON path in `file` ("" for the document's root).
  FieldReader(const Json& object, std::string file, std::string path);

  // Marks `name` read; the value, or nullptr when absent.
  const Json* Take(const char* name);
  // Marks `name` read; `present` says whether it is there, the result is its text when it is a string.
  const std::string* TakeString(const char* name, bool& present);

private:
  template <class T> struct IsList : std::false_type {};
  template <class T> struct IsList<std::vector<T>> : std::true_type {};

  template <class T> void Read(const char* name, const Json& v, T& out) const {
    if (!ReadValue(v, out)) Fail(name, Expected(out));
  }
  template <class T, class C> void Check(const char* name, const T& value, const C& check) const {
    if constexpr (!IsList<T>::value || std::is_same_v<C, NotEmptyCheck>) {
      if (std::optional<std::string> reason = check(value)) Fail(name, *reason);
    } else {
      for (std::size_t i = 0; i < value.size(); ++i)
        if (std::optional<std::string> reason = check(value[i])) Fail(name + ("/" + std::to_string(i)), *reason);
    }
  }

  static const char* Expected(float) { return "expected a number within float range"; }
  static const char* Expected(std::int32_t) { return "expected a whole number within 32 bits"; }
  static const char* Expected(bool) { return "expected true or false"; }
  static const char* Expected(const std::string&) { return "expected a string"; }
  static const char* Expected(const glm::vec2&) { return "expected [x, y]"; }
  static const char* Expected(const glm::vec3&) { return "expected [x, y, z]"; }
  static const char* Expected(const std::vector<float>&) { return "expected an array of numbers"; }
  static const char* Expected(const std::vector<std::string>&) { return "expected an array of strings"; }

  static bool ReadValue(const Json& v, float& out);
  static bool ReadValue(const Json& v, std::int32_t& out);
  static bool ReadValue(const Json& v, bool& out);
  static bool ReadValue(const Json& v, std::string& out);
  static bool ReadValue(const Json& v, glm::vec2& out);
  static bool ReadValue(const Json& v, glm::vec3& out);
  static bool ReadValue(const Json& v, std::vector<float>& out);
  static bool ReadValue(const Json& v, std::vector<std::string>& out);

  static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
  // The place of `name` among the object's members, or kAbsent.
  std::size_t Find(std::string_view name) const;

  const Json& _object;
  std::string _file;
  std::string _path;
  // Which members were read, by their place in the object: a reader is made for every object of every
  // template, so this is a word rather than a set of names.
  std::uint64_t _readFirst = 0; // bit i: member i, for the first 64
  std::vector<bool> _readRest;  // members 64 on, sized when first needed
};

} // namespace vx
