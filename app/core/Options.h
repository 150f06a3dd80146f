#pragma once
// The command line of `voltrix`.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ScreenInsets.h"
#include "engine/platform/Log.h"

namespace voltrix::app {

struct Options {
  bool headless = false;
  std::string dataDir;           // settings store folder; empty: in memory (the window fills in the user's folder)
  std::optional<double> seconds; // unscaled simulated seconds, then quit
  std::optional<std::uint64_t> frames;
  int width = 540; // screen pixels
  int height = 960;
  // The screen's safe area (pixels in from the top, right, bottom and left edge, in the unit of --width):
  // none given, the display's own on a phone and none elsewhere.
  std::optional<vx::ScreenInsets> safeArea;
  double dt = 1.0 / 60.0; // headless frame time, seconds
  std::optional<std::uint32_t> seed;
  std::string scriptFile;
  bool trace = false;
  std::string platform = "desktop"; // android | iphone | desktop
  std::string startScene = "00_Initial";
  std::string assetsDir;      // empty: the packaged assets
  std::string screenshotFile; // PNG of the last frame, written when the run ends
  struct TimedScreenshot {
    double at; // unscaled seconds from the start
    std::string file;
  };
  std::vector<TimedScreenshot> screenshotsAt; // in the order given
  std::string fontFile;             // empty: DejaVu Sans, shipped with the assets
  std::optional<int> samples;       // antialiasing's samples a pixel; none: as the look gives for the rasteriser
  std::optional<float> sceneScale;  // the world's share of the screen's pixels each way, 0.5..1; none: adapted
  bool mute = false;                // no sound device at all
  std::string locale;               // locale code for this run only; empty: the stored choice or the system's
  bool autoplay = false;            // a player bot plays
  std::string policy = "continue-once"; // the bot's answer to the continue window
  std::optional<int> runs;          // autoplay: quit after this many runs
  std::string reportFile;           // autoplay: SVG balance report, with the table on stdout
  std::string recordFile;           // a replay of this run is written here
  std::string replayFile;           // plays this replay instead of live input
  std::string boardAddress;         // the leaderboard server; empty: the content's setting (none by default)
  vx::LogLevel logLevel = vx::LogLevel::Warning; // the least weighty log line shown on stderr
};

struct ParseResult {
  std::optional<Options> options; // nothing: `error` says why (or help was asked for)
  std::string error;
  bool help = false;
  bool version = false; // --version was asked for
};

// The assets folder of the run: --assets, else the game's own (see ContentFolders.h).
std::filesystem::path AssetsDirectory(const Options& options);
// The font of the texts: --font, else DejaVu Sans from the assets (a phone has no system font path).
std::filesystem::path FontFile(const Options& options);

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage(); // the generated help text

} // namespace voltrix::app
