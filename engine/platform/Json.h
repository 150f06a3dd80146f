#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/platform/ContentError.h"
#include "engine/platform/JsonFwd.h"

namespace vx {

// Compact text: no spaces, no newlines. Invalid UTF-8 in strings is replaced rather than thrown.
std::string ToCompactJson(const Json& value);

// Parses one JSON document. Never throws: on failure returns nothing and, when `error` is given,
// stores the parser's message there.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// As ParseJson, and a key given twice in one object is a failure too ("<JSON path>: duplicate field"):
// the parser alone would keep the last value without a word, and the first would be lost.
std::optional<Json> ParseJsonDistinctKeys(std::string_view text, std::string* error = nullptr);

// Reads and parses an asset file. Throws ContentError("<file>: <reason>") when the file is missing,
// unreadable, larger than kMaxContentFileBytes or not JSON, and "<file>: <JSON path>: duplicate field" when
// an object names a key twice (the parser would keep the last one without a word).
// Content files are regular files (a pipe, a device or a link loop is an error that names the file, never
// a wait), and no object or array nests deeper than kMaxContentDepth ("<file>: <JSON path>: nested ...").
inline constexpr std::uintmax_t kMaxContentFileBytes = 16u << 20;
inline constexpr int kMaxContentDepth = 200; // objects and arrays within each other
Json LoadJsonFile(const std::filesystem::path& file);

// A float as the JSON number with the shortest text that reads back as the same float
// (0.1f is written 0.1, not 0.10000000149011612).
Json FloatToJson(float value);

// Typed reading of one value: false (and `out` untouched) when the value is not of that type. Integers must
// be whole numbers within the 32-bit range; floats any number that stays finite as a float.
bool ReadJsonValue(const Json& value, std::int32_t& out);
bool ReadJsonValue(const Json& value, bool& out);
bool ReadJsonValue(const Json& value, float& out);
bool ReadJsonValue(const Json& value, std::string& out);

// Typed readers for record deserialisation. An absent key leaves `out` at its default and returns
// true; a value of the wrong type (or an `obj` that is not an object) leaves `out` untouched and
// returns false. Integers must be whole numbers within the 32-bit range; floats accept any number.
bool ReadField(const Json& obj, const char* key, std::int32_t& out);
bool ReadField(const Json& obj, const char* key, bool& out);
bool ReadField(const Json& obj, const char* key, float& out);
bool ReadField(const Json& obj, const char* key, std::string& out);

} // namespace vx
