/*
 * Both overloads share one template, so a float is searched at float precision and not as a
 * double.
 */
#include "engine/platform/ShortestDecimal.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace vx {

namespace {

template <class T>
std::string Shortest(T value) {
  char buffer[40];
#if defined(__cpp_lib_to_chars)
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec == std::errc()) return std::string(buffer, end);
#endif
  // max_digits10 digits are enough for a finite value; 0.2f already stops at one. NaN equals
  // nothing and runs through them all.
  for (int digits = 1; digits <= std::numeric_limits<T>::max_digits10; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (static_cast<T>(std::strtod(buffer, nullptr)) == value) break;
  }
  return buffer;
}

} // namespace

std::string ShortestDecimal(float value) { return Shortest(value); }
std::string ShortestDecimal(double value) { return Shortest(value); }

} // namespace vx
