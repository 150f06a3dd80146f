#pragma once
// The replay file: a small text file with what a run needs to be played again exactly. Replays are shared
// between players, so a file is read as untrusted input: everything in it has a bound, stated here.
//   voltrix-replay 3                  the format: 1 to 3 are read (below: what the older ones lack); others refused
//   seed N | screen W H | platform NAME | scene NAME | video-seconds S
//   content HEX                       the fingerprint of the content the run was made on (16 hex digits)
//   version TEXT                      the game's version that made it (printable, no spaces)
//   store KEY VALUE                   a settings-store record at the start (\\, \n, \r and \0 escaped)
//   frames
//   f DT [EVENT ...] [*N]             a frame of DT seconds with what went into it; *N: N such frames
//   check S HEX                       the game's state checksum once the run's clock passed S seconds
//   end                               written last: a file without it was cut off
// Events: p X Y (press) | m X Y (move) | r X Y (release) | skip | click (the video overlay) | pause (focus
// lost) | resume (focus back) | back (Esc, the Back key) | steer A (keys or a stick, A in -1..1) | main (a
// window's main button) | start (a pad's Start) | screen W H | ad OUTCOME. Numbers are written so that
// they read back to the same float. Each setting is given at most once; lines end in \n (a \r before it is
// allowed). Format 1 had no resume: its focus came back at once, so its pause reads as a pause and a resume.
// Formats 1 and 2 have no content, version or check lines.
// Bounds: the file is a regular file of at most kMaxReplayBytes; DT in [kMinFrameSeconds, 1]; N and the whole
// run at most kMaxReplayFrames frames and kMaxReplaySeconds seconds; W and H in 16..kMaxScreenSide; X and Y
// within ±kMaxPointer; at most kMaxEventsPerFrame events a frame; video-seconds in 0..kMaxVideoSeconds; NAME
// one of the platforms ("desktop", "android", "iphone") or the game's scenes; KEY one of kReplayedStoreKeys,
// its VALUE at most kMaxStoreValueBytes; check seconds rising by whole seconds, at most the run's length.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace voltrix::app {

inline constexpr int kReplayFormat = 3;        // the format written
inline constexpr int kOldestReplayFormat = 1;  // the oldest one read
inline constexpr const char* kReplayMagic = "voltrix-replay";

inline constexpr std::size_t kMaxReplayBytes = 64u << 20;       // a long run with busy fingers is a few MB
inline constexpr std::uint32_t kMaxReplayFrames = 24u * 3600u * 100u; // a day of play at 100 frames a second
inline constexpr double kMaxReplaySeconds = 24.0 * 3600.0;
inline constexpr float kMinFrameSeconds = 1e-4f; // the headless runner's shortest frame time
inline constexpr int kMinScreenSide = 16;
inline constexpr int kMaxScreenSide = 8192;      // pixels, as --width and --height; a phone's is well inside
inline constexpr float kMaxPointer = 65536.0f;   // pixels: a dragged pointer can leave the window
inline constexpr std::size_t kMaxEventsPerFrame = 256;
inline constexpr float kMaxVideoSeconds = 3600.0f;
inline constexpr std::size_t kMaxStoreValueBytes = 1u << 20; // as the file store's own bound

struct ReplaySetup {
  std::uint32_t seed = 0;
  int width = 540;
  int height = 960;
  std::string platform = "desktop";
  std::string startScene = "00_Initial";
  float videoSeconds = 0.0f;
  std::string content; // the content fingerprint (16 hex digits); empty in a format-1 file
  std::string version; // the game's version; empty in a format-1 file
  std::vector<std::pair<std::string, std::string>> store; // key, value
};

struct ReplayEvent {
  enum class Kind : std::uint8_t {
    Press,
    Move,
    Release,
    SkipVideo,
    ClickVideo,
    Pause,
    Resume,
    Back,
    Steer,
    MainButton,
    StartButton,
    Screen,
    AdOutcome
  };
  Kind kind = Kind::Press;
  glm::vec2 point{0.0f}; // press, move, release: screen pixels; screen: width and height; steer: the axis in x
  std::string word;      // ad outcome

  bool operator==(const ReplayEvent&) const = default;
};

struct ReplayFrame {
  float delta = 0.0f;
  std::uint32_t repeat = 1; // this many frames of `delta`; only an eventless frame repeats
  std::vector<ReplayEvent> events;

  bool operator==(const ReplayFrame&) const = default;
};

// The state checksum a recorded run had once its clock passed `second`, after `afterFrames` frames.
struct ReplayCheck {
  std::uint64_t afterFrames = 0;
  std::uint32_t second = 0;
  std::uint64_t checksum = 0;

  bool operator==(const ReplayCheck&) const = default;
};

// The settings-store records a replay starts from ("SteerHint": whether the level shows its first-run hint,
// which saves when the player first steers).
inline const char* const kReplayedStoreKeys[] = {"Progress", "Settings", "Locale", "SteerHint"};

} // namespace voltrix::app
