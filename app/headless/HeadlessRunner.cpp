#include "app/headless/HeadlessRunner.h"

#include <cstdio>
#include <optional>
#include <stdexcept>

#include "app/core/GameHost.h"
#include "app/core/RunLength.h"
#include "app/headless/Script.h"
#include "app/headless/TraceWriter.h"

namespace voltrix::app {

namespace {

class HeadlessRunner final : public ScriptTarget {
public:
  HeadlessRunner(const Options& options, std::optional<Script> script, HeadlessObserver* observer)
      : _options(options), _host(options, EnvironmentLocales()), _trace(_host.Engine(), options.trace),
        _script(std::move(script)), _observer(observer) {
    if (_script) _trace.AddListener([this](std::string_view line) { _script->OnTraceEvent(line, Now()); });
  }

  int Run() {
    _host.Boot();
    vx::Engine& engine = _host.Engine();
    const float dt = static_cast<float>(_options.dt);
    for (std::uint64_t frame = 0; !Finished(frame); ++frame) {
      ReleaseTap();
      if (_script) _script->RunDue(Now(), *this);
      if (_quit) break;
      engine.Frame(dt);
      if (_observer != nullptr) _observer->AfterFrame(engine);
    }
    if (_observer != nullptr) _observer->AtEnd(engine);
    return 0;
  }

  void Press(float x, float y) override { _host.Engine().GetInput().QueuePress({x, y}); }
  void Move(float x, float y) override { _host.Engine().GetInput().QueueMove({x, y}); }
  void Release() override { _host.Engine().GetInput().QueueRelease(); }
  void Quit() override { _quit = true; }

private:
  double Now() { return _host.Engine().GetClock().UnscaledTime(); }

  bool Finished(std::uint64_t frame) { return RunIsOver(_options, frame, Now(), kDefaultHeadlessSeconds); }

  Options _options;
  GameHost _host;
  TraceWriter _trace;
  std::optional<Script> _script;
  HeadlessObserver* _observer;
  bool _quit = false;
};

} // namespace

int RunHeadless(const Options& options, HeadlessObserver* observer) {
  std::optional<Script> script;
  if (!Script::LoadIfGiven(options.scriptFile, script)) return 2;
  HeadlessRunner runner(options, std::move(script), observer);
  return runner.Run();
}

} // namespace voltrix::app
