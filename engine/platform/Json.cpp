#include "engine/platform/Json.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

namespace vx {

namespace {

// Finds `key` in `obj`. Returns nullptr when the key is absent; sets `isObject` so callers can
// tell "absent" from "not an object at all".
const Json* FindField(const Json& obj, const char* key, bool& isObject) {
  isObject = obj.is_object();
  if (!isObject) {
    return nullptr;
  }
  const auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

} // namespace

std::string ToCompactJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    if (error != nullptr) {
      *error = e.what();
    }
    return std::nullopt;
  }
}

Json LoadJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    throw ContentError(file.string() + ": cannot open file");
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    throw ContentError(file.string() + ": cannot read file");
  }
  std::string error;
  std::optional<Json> parsed = ParseJson(text.str(), &error);
  if (!parsed) {
    throw ContentError(file.string() + ": " + error);
  }
  return std::move(*parsed);
}

Json FloatToJson(float value) {
  // JSON numbers are held as double; going through the float's shortest decimal text gives the
  // double whose own shortest text is that same decimal.
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) {
    return static_cast<double>(value);
  }
  *end = '\0';
  return std::strtod(buffer, nullptr);
}

bool ReadField(const Json& obj, const char* key, std::int32_t& out) {
  bool isObject = false;
  const Json* field = FindField(obj, key, isObject);
  if (field == nullptr) {
    return isObject;
  }
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  if (field->is_number_unsigned()) {
    const auto value = field->get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(kMax)) {
      return false;
    }
    out = static_cast<std::int32_t>(value);
    return true;
  }
  if (field->is_number_integer()) {
    const auto value = field->get<std::int64_t>();
    if (value < kMin || value > kMax) {
      return false;
    }
    out = static_cast<std::int32_t>(value);
    return true;
  }
  return false;
}

bool ReadField(const Json& obj, const char* key, bool& out) {
  bool isObject = false;
  const Json* field = FindField(obj, key, isObject);
  if (field == nullptr) {
    return isObject;
  }
  if (!field->is_boolean()) {
    return false;
  }
  out = field->get<bool>();
  return true;
}

bool ReadField(const Json& obj, const char* key, float& out) {
  bool isObject = false;
  const Json* field = FindField(obj, key, isObject);
  if (field == nullptr) {
    return isObject;
  }
  if (!field->is_number()) {
    return false;
  }
  out = field->get<float>();
  return true;
}

bool ReadField(const Json& obj, const char* key, std::string& out) {
  bool isObject = false;
  const Json* field = FindField(obj, key, isObject);
  if (field == nullptr) {
    return isObject;
  }
  if (!field->is_string()) {
    return false;
  }
  out = field->get<std::string>();
  return true;
}

} // namespace vx
