#pragma once

namespace vx {

// Which component of a position or scale a value animation drives.
enum class Axis { X = 0, Y = 1, Z = 2 };

} // namespace vx
