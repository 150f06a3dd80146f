#include "app/core/FrameDriver.h"

#include <algorithm>

#include "app/board/BoardAddress.h"
#include "app/board/BoardClient.h"
#include "app/board/RunRecording.h"
#include "app/core/GameHost.h"
#include "app/replay/ReplayFormat.h"
#include "app/replay/RunFingerprint.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/services/AllServices.h"

namespace voltrix::app {

FrameDriver::FrameDriver(const Options& options, GameHost& host, std::optional<Script> script,
                         std::optional<Replay> replay)
    : _host(host), _input(host.Engine()), _replay(options, std::move(replay), host.Engine(), _input),
      _trace(host.Engine(), options.trace), _script(std::move(script)), _autoplay(Autoplay::FromOptions(options, _trace)) {
  RouteOutcomesThrough(_input);
  if (_script) _trace.AddListener([this](std::string_view line) { _script->OnTraceEvent(line, Now()); });
  if (!_replay.Replaying()) PutBoardInPlace(options);
}

FrameDriver::~FrameDriver() {
  if (_board != nullptr) _board->Shutdown();
}

// A played replay sends nothing; a live game sends its runs where --board or the content says. The page
// takes its command line from its address, which anyone can link to: there only the content names the board,
// so that a link cannot send the player's token to a board of its choosing.
void FrameDriver::PutBoardInPlace(const Options& options) {
#ifdef __EMSCRIPTEN__
  const std::string address = ContentBoardAddress(_host.Engine().GetTemplates());
#else
  const std::string address =
      options.boardAddress.empty() ? ContentBoardAddress(_host.Engine().GetTemplates()) : options.boardAddress;
#endif
  if (address.empty()) return;
  std::string reason;
  const std::optional<std::string> normal = NormalBoardAddress(address, reason);
  std::unique_ptr<BoardTransport> transport = normal ? MakeBoardTransport(*normal) : nullptr;
  if (!transport) return;
  const ContentFingerprintResult content = ContentFingerprint(AssetsDirectory(options));
  auto recording =
      std::make_unique<RunRecording>(_host.Engine(), _input, options.platform, content.fingerprint.value_or(""));
  auto board = std::make_unique<BoardClient>(vx::SettingsStore::Current(), std::move(transport),
                                             std::move(recording));
  _board = board.get();
  AllServices::Container().RegisterSingle<IBoardService>(std::move(board));
}

double FrameDriver::Now() const { return _host.Engine().GetClock().UnscaledTime(); }

bool FrameDriver::Frame(float delta) {
  if (_quit) return false;
  vx::Engine& engine = _host.Engine();
  if (_replay.Replaying()) {
    if (!_replay.NextFrame(delta)) return false;
  } else {
    // A window's frame with next to nothing to draw may come sooner than the shortest step a replay holds;
    // it steps that long, so that every live run can be replayed.
    delta = std::clamp(delta, kMinFrameSeconds, 1.0f);
    _target->ReleaseTap();
    if (_script) _script->RunDue(Now(), *_target);
    if (_autoplay) _autoplay->BeforeFrame(engine, *_target);
    if (_quit) return false;
  }
  engine.Frame(delta);
  _host.FrameDone();
  _input.FrameDone(delta);
  if (_board != nullptr) _board->AfterFrame();
  if (_autoplay) _autoplay->AfterFrame(engine);
  ++_frames;
  _lastDelta = delta;
  return true;
}

int FrameDriver::Finish() {
  const bool recorded = _replay.Finish();
  if (_autoplay && !_autoplay->Finish()) return 1;
  return recorded ? 0 : 1;
}

} // namespace voltrix::app
