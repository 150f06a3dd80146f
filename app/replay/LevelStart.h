#pragma once
// A run recorded from its level's load, as the board takes runs: its replay names the level scene as its
// start, holds the settings store as it was when the level loaded, and its seed is the one the random
// generator took at that moment. Played back, the game boots as it always does, is moved from the lobby into
// the level, and the recorded frames start with the frame after the level was built, exactly where the
// recording started.

#include <cstdint>
#include <memory>

namespace vx {
class Engine;
}

namespace voltrix::app {

inline constexpr const char* kLevelStartScene = "02_Main";

// Puts the engine where every run recorded from its level's load starts: the random generator seeded with
// `seed` and the physics steps' phase restarted. Called as the level loaded, before it is built, by the run's
// recording and by its playback alike.
void BeginLevelRun(vx::Engine& engine, std::uint32_t seed);

// The playback's side: puts a hook in the game's board slot that begins the run when its level loads, and
// moves the game from the lobby into the level once it stands there. Made before the game boots.
class LevelStartPlayback {
public:
  // Frames of booting and lobby at most before the level must have loaded (a minute at 60 frames a second).
  static constexpr int kMaxLeadFrames = 3600;
  static constexpr float kLeadFrameSeconds = 1.0f / 60.0f; // the unrecorded frames' step

  LevelStartPlayback(vx::Engine& engine, std::uint32_t seed);

  // Before each unrecorded frame: true while the lead goes on; false once it lasted too long.
  bool BeforeLeadFrame();
  // The level loaded and the run began: the recorded frames play from the next frame.
  bool Begun() const { return _state->begun; }

private:
  struct State {
    bool begun = false;
  };
  vx::Engine& _engine;
  std::shared_ptr<State> _state; // shared with the hook the game's service container owns
  bool _levelAsked = false;
  int _leadFrames = 0;
};

} // namespace voltrix::app
