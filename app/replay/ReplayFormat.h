#pragma once
// The replay file: a small text file with what a run needs to be played again exactly.
//   voltrix-replay 2                  the format; 1 is read too, other numbers are refused
//   seed N | screen W H | platform NAME | scene NAME | video-seconds S
//   store KEY VALUE                   a settings-store record at the start (\\ and \n escaped)
//   frames
//   f DT [EVENT ...] [*N]             a frame of DT seconds with what went into it; *N: N such frames
//   end                               written last: a file without it was cut off
// Events: p X Y (press) | m X Y (move) | r X Y (release) | skip | click (the video overlay) | pause (focus
// lost) | resume (focus back) | back (Esc, the Back key) | screen W H | ad OUTCOME. Format 1 had no resume:
// its focus came back at once, so its pause reads as a pause and a resume. Numbers are written so that they read back to the same float.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace voltrix::app {

inline constexpr int kReplayFormat = 2;
inline constexpr int kOldestReplayFormat = 1;
inline constexpr const char* kReplayMagic = "voltrix-replay";

struct ReplaySetup {
  std::uint32_t seed = 0;
  int width = 540;
  int height = 960;
  std::string platform = "desktop";
  std::string startScene = "00_Initial";
  float videoSeconds = 0.0f;
  std::vector<std::pair<std::string, std::string>> store; // key, value
};

struct ReplayEvent {
  enum class Kind : std::uint8_t { Press, Move, Release, SkipVideo, ClickVideo, Pause, Resume, Back, Screen, AdOutcome };
  Kind kind = Kind::Press;
  glm::vec2 point{0.0f}; // press, move, release: screen pixels; screen: width and height
  std::string word;      // ad outcome
};

struct ReplayFrame {
  float delta = 0.0f;
  std::uint32_t repeat = 1; // this many frames of `delta`; only an eventless frame repeats
  std::vector<ReplayEvent> events;
};

// The settings-store records a replay starts from.
inline const char* const kReplayedStoreKeys[] = {"Progress", "Settings", "Locale"};

} // namespace voltrix::app
