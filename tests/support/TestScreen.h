#pragma once
// A phone screen for suites run once per screen size: gtest prints it by its name.

#include <ostream>

namespace voltrix::test {

struct Screen {
  const char* name;
  int width, height; // pixels
  friend void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }
};

} // namespace voltrix::test
