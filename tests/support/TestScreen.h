#pragma once
// A phone screen for suites run once per screen size: gtest prints it by its name.

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/ScreenInsets.h"

namespace voltrix::test {

struct Screen {
  const char* name;
  int width, height; // pixels
  friend void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }
};

// A screen with its safe area, for suites that check the layout on every shape the game fills.
struct Display {
  std::string name;
  int width, height;         // pixels
  vx::ScreenInsets safeArea; // pixels
  friend void PrintTo(const Display& d, std::ostream* out) { *out << d.name; }
};

// The portrait shapes from a 3:4 tablet to a 9:21 phone, each bare and with a notch of 90 px at the top
// and a gesture bar of 60 px at the bottom.
inline std::vector<Display> PortraitDisplays() {
  const Screen shapes[] = {{"Tablet3x4", 1536, 2048},
                           {"Phone9x16", 1080, 1920},
                           {"Phone9x19_5", 1080, 2340},
                           {"Phone9x20", 1080, 2400},
                           {"Phone9x21", 1080, 2520}};
  std::vector<Display> out;
  for (const Screen& s : shapes) {
    out.push_back({s.name, s.width, s.height, {}});
    out.push_back({std::string(s.name) + "WithCutOuts", s.width, s.height, {90, 0, 60, 0}});
  }
  return out;
}

} // namespace voltrix::test
