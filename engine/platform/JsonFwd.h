#pragma once
// The JSON value's name without the library's body: for headers that pass values by reference. Code that
// reads or builds values includes engine/platform/Json.h.

#include <nlohmann/json_fwd.hpp>

namespace vx {

// Objects keep their keys in insertion order, so a record written field by field serialises its
// fields in declaration order.
using Json = nlohmann::ordered_json;

} // namespace vx
