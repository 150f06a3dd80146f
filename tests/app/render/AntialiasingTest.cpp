/*
 * Checks two decisions made from the name the graphics driver reports for its renderer: whether
 * that name means drawing on the processor, and how many samples per pixel to use. Both tests walk
 * a table of names, so a new driver is covered by adding a row.
 */
#include <gtest/gtest.h>

#include "app/render/Antialiasing.h"

namespace voltrix::app {
namespace {

TEST(Antialiasing, SoftwareRasterisersAreKnownByTheirNames) {
  // The Radeon row keeps the match honest: its name contains "LLVM" too, yet it is hardware, so
  // that word alone must not decide.
  const struct {
    const char* renderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"LLVMPIPE", true},
      {"Mali-G78", false},
      {"Adreno (TM) 640", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false},
      {"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsSoftwareRasteriser(c.renderer), c.software) << c.renderer;
}

TEST(Antialiasing, TheKindOfRasteriserChoosesUnlessTheCommandLineDoes) {
  const struct {
    const char* renderer;
    std::optional<int> forced;
    int maxSamples;
    int samples;
  } cases[] = {
      {"Mali-G78", std::nullopt, 16, 4},
      {"llvmpipe (LLVM 15.0.6, 256 bits)", std::nullopt, 16, 0},
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 4, 16, 4},
      {"Mali-G78", 0, 16, 0},
      {"Mali-G78", std::nullopt, 2, 2}, // as many as the driver has
      {"Mali-G78", 8, 4, 4},
      {"Mali-G78", std::nullopt, 0, 0},
  };
  for (const auto& c : cases) {
    // The 4 is the count for hardware and the 0 for software; a forced count replaces either, and
    // the driver's maximum caps the result, so forced 8 with a maximum of 4 gives 4.
    const AntialiasingChoice choice = ChooseAntialiasing(c.renderer, 4, 0, c.forced, c.maxSamples);
    EXPECT_EQ(choice.samples, c.samples) << c.renderer << ", forced " << c.forced.value_or(-1) << ", max "
                                         << c.maxSamples;
    EXPECT_FALSE(choice.reason.empty());
  }
}

} // namespace
} // namespace voltrix::app
