#pragma once

#include <cstdio>
#include <string>

namespace voltrix::bench {

// A row of the benchmark table: what is measured, and the figure with its unit.
struct Row {
  std::string figure;
  std::string value;
};

// `value` through a printf format of one number.
inline std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

} // namespace voltrix::bench
