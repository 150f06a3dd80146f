#pragma once
// ContentReader: reads one object of a content file (a template, a scene, a data table) field by field, with
// the checks and the error form of FieldReader (FieldReader.h). Code that reads a file makes one; a
// component reads its fields through a ConfigReader, which is a FieldReader too.

#include <string>
#include <utility>

#include "engine/platform/FieldReader.h"
#include "engine/platform/Json.h"

namespace vx {

class ContentReader final : public FieldReader {
public:
  ContentReader(const Json& object, std::string file, std::string path)
      : FieldReader(object, std::move(file), std::move(path)) {}
};

} // namespace vx
