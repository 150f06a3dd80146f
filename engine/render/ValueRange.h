#pragma once

namespace vx {

// A start value drawn between two bounds for each particle (both equal for a constant).
template <class T> struct ValueRange {
  T min;
  T max;
  ValueRange() : min{}, max{} {}
  ValueRange(T value) : min(value), max(value) {}
  ValueRange(T low, T high) : min(low), max(high) {}
  // `t` in 0..1 picks the point between the bounds.
  T At(float t) const { return min + (max - min) * t; }
};

} // namespace vx
