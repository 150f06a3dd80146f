#pragma once
// JsonAssetReader: the shared checks of hand-read JSON assets (clips, controllers): errors name the file and
// the JSON path, and fields nobody reads are errors rather than silently ignored typos.

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/platform/ContentError.h"
#include "engine/platform/Json.h"

namespace vx {

class JsonAssetReader {
public:
  explicit JsonAssetReader(std::string file) : _file(std::move(file)) {}

  const std::string& File() const { return _file; }

  [[noreturn]] void Fail(const std::string& at, const std::string& message) const {
    throw ContentError(_file + ": " + at + ": " + message);
  }

  // `object` must be an object whose keys are all in `known`.
  void CheckFields(const Json& object, const std::string& at, std::initializer_list<const char*> known) const {
    if (!object.is_object()) Fail(at.empty() ? "/" : at, "expected an object");
    for (auto it = object.begin(); it != object.end(); ++it)
      if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
        Fail(at + "/" + it.key(), "unknown field");
  }

private:
  std::string _file;
};

} // namespace vx
