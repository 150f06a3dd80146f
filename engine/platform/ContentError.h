#pragma once

#include <stdexcept>

namespace vx {

// Thrown when an asset (template, scene, table) cannot be used. The message names the file and,
// where there is one, the JSON path of the offending value, so a bad asset is found at load.
class ContentError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

} // namespace vx
