#include "app/headless/HeadlessRunner.h"

#include <cstdio>
#include <optional>
#include <stdexcept>

#include "app/autoplay/Autoplay.h"
#include "app/core/FrameInput.h"
#include "app/core/GameHost.h"
#include "app/core/RunLength.h"
#include "app/headless/Script.h"
#include "app/headless/TraceWriter.h"
#include "app/replay/ReplaySession.h"

namespace voltrix::app {

namespace {

class HeadlessRunner final : public ScriptTarget {
public:
  HeadlessRunner(const Options& options, std::optional<Script> script, std::optional<Replay> replay,
                 HeadlessObserver* observer)
      : _options(options), _host(options, EnvironmentLocales()), _input(_host.Engine()),
        _replay(options, std::move(replay), _host.Engine(), _input), _trace(_host.Engine(), options.trace),
        _script(std::move(script)), _observer(observer), _autoplay(Autoplay::FromOptions(options, _trace)) {
    RouteOutcomesThrough(_input);
    if (_script) _trace.AddListener([this](std::string_view line) { _script->OnTraceEvent(line, Now()); });
  }

  int Run() {
    _host.Boot();
    vx::Engine& engine = _host.Engine();
    for (std::uint64_t frame = 0; !Finished(frame); ++frame) {
      float dt = static_cast<float>(_options.dt);
      if (_replay.Replaying()) {
        if (!_replay.NextFrame(dt)) break;
      } else {
        ReleaseTap();
        if (_script) _script->RunDue(Now(), *this);
        if (_autoplay) _autoplay->BeforeFrame(engine, *this);
        if (_quit) break;
      }
      engine.Frame(dt);
      _host.FrameDone();
      _input.FrameDone(dt);
      if (_autoplay) _autoplay->AfterFrame(engine);
      if (_observer != nullptr) _observer->AfterFrame(engine);
    }
    _host.CheckContent();
    if (_observer != nullptr) _observer->AtEnd(engine);
    const bool recorded = _replay.Finish();
    if (_autoplay && !_autoplay->Finish()) return 1;
    return recorded ? 0 : 1;
  }

  void Press(float x, float y) override { _input.Press({x, y}); }
  void Move(float x, float y) override { _input.Move({x, y}); }
  void Release() override { _input.Release(); }
  void Quit() override { _quit = true; }

private:
  double Now() { return _host.Engine().GetClock().UnscaledTime(); }

  bool Finished(std::uint64_t frame) {
    // A replay plays to its last frame and a bot with a number of runs plays them all, unless a time is given.
    const bool toTheEnd = _replay.Replaying() || (_options.autoplay && _options.runs);
    return RunIsOver(_options, frame, Now(), toTheEnd ? std::nullopt : std::optional<double>(kDefaultHeadlessSeconds));
  }

  Options _options;
  GameHost _host;
  FrameInput _input;
  ReplaySession _replay; // before the trace: a replay's settings store is in place when the trace starts
  TraceWriter _trace;
  std::optional<Script> _script;
  HeadlessObserver* _observer;
  std::unique_ptr<Autoplay> _autoplay;
  bool _quit = false;
};

} // namespace

int RunHeadless(const Options& given, HeadlessObserver* observer) {
  Options options = given;
  std::optional<Replay> replay;
  if (!PrepareReplayOptions(options, replay)) return 2;
  std::optional<Script> script;
  if (!Script::LoadIfGiven(options.scriptFile, script)) return 2;
  HeadlessRunner runner(options, std::move(script), std::move(replay), observer);
  return runner.Run();
}

} // namespace voltrix::app
