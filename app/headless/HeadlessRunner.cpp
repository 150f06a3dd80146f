/*
 * Plays the game frame by frame at a constant step until the run length is reached or the driver
 * stops it. RunHeadless settles the replay and the script first and returns 2 before the host is
 * built when either fails. The runner then boots the host, loops, checks the content, lets the
 * observer finish and takes the exit code from the driver.
 */
#include "app/headless/HeadlessRunner.h"

#include <cstdio>
#include <optional>
#include <stdexcept>

#include "app/core/FrameDriver.h"
#include "app/core/GameHost.h"
#include "app/core/RunLength.h"
#include "app/headless/Script.h"
#include "app/replay/ReplaySession.h"

namespace voltrix::app {

namespace {

class HeadlessRunner {
public:
  HeadlessRunner(const Options& options, std::optional<Script> script, std::optional<Replay> replay,
                 HeadlessObserver* observer)
      : _options(options), _host(options, EnvironmentLocales()),
        _driver(options, _host, std::move(script), std::move(replay)), _observer(observer) {}

  int Run() {
    _host.Boot();
    vx::Engine& engine = _host.Engine();
    const float dt = static_cast<float>(_options.dt);
    // The length is tested before each frame, so --frames 0 plays none; a frame for which the
    // driver returns false ends the loop without AfterFrame.
    while (!Finished() && _driver.Frame(dt))
      if (_observer != nullptr) _observer->AfterFrame(engine);
    _host.CheckContent();
    if (_observer != nullptr) _observer->AtEnd(engine);
    return _driver.Finish();
  }

private:
  bool Finished() const {
    // A replay plays to its last frame and a bot with a number of runs plays them all, unless a time is given.
    const bool toTheEnd = _driver.Replaying() || (_options.autoplay && _options.runs);
    return RunIsOver(_options, _driver.Frames(), _driver.Now(),
                     toTheEnd ? std::nullopt : std::optional<double>(kDefaultHeadlessSeconds));
  }

  Options _options;
  // Declared before _driver, which is constructed from it: members are initialised in declaration
  // order.
  GameHost _host;
  FrameDriver _driver;
  HeadlessObserver* _observer;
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
