/*
 * Picks a source for the sample count, a forced value before the renderer's name, then limits it.
 * The name is searched for known words, so one matching none, even an empty one, counts as a GPU.
 * No state is kept between calls.
 */
#include "app/render/Antialiasing.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace voltrix::app {

namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
  return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
           // tolower is undefined for negative values other than EOF, and a plain char may be
           // negative.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         }) != text.end();
}

} // namespace

bool IsSoftwareRasteriser(std::string_view glRenderer) {
  // Mesa's rasterisers name themselves so ("llvmpipe (LLVM 15.0.7, 256 bits)", "softpipe"); others say
  // "software" in the name.
  constexpr std::array<std::string_view, 3> kNames = {"llvmpipe", "softpipe", "software"};
  return std::any_of(kNames.begin(), kNames.end(),
                     [glRenderer](std::string_view name) { return ContainsIgnoringCase(glRenderer, name); });
}

AntialiasingChoice ChooseAntialiasing(std::string_view glRenderer, int onGpu, int onSoftware, std::optional<int> forced,
                                      int maxSamples) {
  AntialiasingChoice choice;
  // Tests presence, not value: a forced 0 still wins.
  if (forced) {
    choice.samples = *forced;
    choice.reason = "asked for on the command line";
  } else if (IsSoftwareRasteriser(glRenderer)) {
    choice.samples = onSoftware;
    choice.reason = "software rasteriser \"" + std::string(glRenderer) + "\"";
  } else {
    choice.samples = onGpu;
    choice.reason = "GPU \"" + std::string(glRenderer) + "\"";
  }
  const int allowed = std::max(maxSamples, 0);
  // A forced 8 with a limit of 4 becomes 4, and the reason says so.
  if (choice.samples > allowed) {
    choice.samples = allowed;
    choice.reason += ", at most " + std::to_string(allowed) + " on this driver";
  }
  // The cap only lowers, so a negative count is raised to 0 here.
  choice.samples = std::max(choice.samples, 0);
  return choice;
}

} // namespace voltrix::app
