#pragma once
// FrameDriver: the app's frame, the same for the headless runner and the window. Each frame: the last
// frame's tap is let go, then the input sources put what they do into FrameInput (a replay's recorded
// frame, or the script and the bot, live), the engine steps, and FrameInput closes the frame's record.
// FrameInput is the one seam where anything from outside enters play, so the recorder there sees all of
// it. The runner around the driver feeds the machine's own input into Input(), paces, draws and shoots.

#include <cstdint>
#include <memory>
#include <optional>

#include "app/autoplay/Autoplay.h"
#include "app/core/FrameInput.h"
#include "app/core/Options.h"
#include "app/headless/Script.h"
#include "app/headless/ScriptTarget.h"
#include "app/headless/TraceWriter.h"
#include "app/replay/ReplaySession.h"

namespace voltrix::app {

class GameHost;
class BoardClient;

class FrameDriver final : public ScriptTarget {
public:
  // After the host is made and before it boots; `host` outlives the driver. Throws std::runtime_error when
  // the record file cannot be written.
  FrameDriver(const Options& options, GameHost& host, std::optional<Script> script, std::optional<Replay> replay);
  ~FrameDriver();
  FrameDriver(const FrameDriver&) = delete;
  FrameDriver& operator=(const FrameDriver&) = delete;

  // What the script and the bot act on: the driver itself (its pointer goes straight into FrameInput)
  // unless the runner handles the pointer its own way (the window's video overlay). Outlives the driver.
  void ActOn(ScriptTarget& target) { _target = &target; }

  FrameInput& Input() { return _input; }
  bool Replaying() const { return _replay.Replaying(); }
  std::optional<ReplayParting> ReplayParted() const { return _replay.Parting(); }
  std::uint64_t Frames() const { return _frames; }
  float LastDelta() const { return _lastDelta; } // seconds the last frame stepped (a replay's recorded step)
  double Now() const; // unscaled seconds of the engine's clock

  // One frame of `delta` live seconds (a replay steps by its recorded ones): false, and no frame run, once
  // the run is over (quit, or the replay played out).
  bool Frame(float delta);
  // After the last frame and the runner's own end (content check, screenshots): writes the record and the
  // bot's report; the run's exit code.
  int Finish();

  void Press(float x, float y) override { _input.Press({x, y}); }
  void Move(float x, float y) override { _input.Move({x, y}); }
  void Release() override { _input.Release(); }
  void Quit() override { _quit = true; }

private:
  void PutBoardInPlace(const Options& options);

  GameHost& _host;
  FrameInput _input;
  ReplaySession _replay; // before the trace: a replay's settings store is in place when the trace starts
  TraceWriter _trace;
  std::optional<Script> _script;
  std::unique_ptr<Autoplay> _autoplay;
  BoardClient* _board = nullptr; // with a board address; the game's service container owns it
  ScriptTarget* _target = this;
  std::uint64_t _frames = 0; // Frame is the only writer, of this and of _lastDelta
  float _lastDelta = 0.0f;
  bool _quit = false;
};

} // namespace voltrix::app
