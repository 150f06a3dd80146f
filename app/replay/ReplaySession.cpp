/*
 * Ties playing and recording a replay to the engine. PrepareReplayOptions comes first and
 * overwrites the options with the replay's setup; the session's constructor then installs the
 * recorded store and, if asked, attaches a recorder to the frame input. For each frame NextFrame
 * compares the state reached so far and then feeds the next events, and Finish reports how the run
 * went and completes the recording. Both can be active at once, so a replay can be recorded again
 * while it plays.
 */
#include "app/replay/ReplaySession.h"

#include <cstdio>
#include <random>
#include <stdexcept>

#include "app/core/DecimalNumber.h"
#include "app/core/FrameInput.h"
#include "app/core/Options.h"
#include "app/replay/ReplayText.h"
#include "app/replay/RunFingerprint.h"
#include "engine/ads/AdsNetwork.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"

namespace voltrix::app {

namespace {

// Says on stderr when the replay was made on other content or by another version: it may part, and the
// checks will tell where.
void WarnOfOtherMaking(const Options& options, const Replay& replay) {
  const ReplaySetup& setup = replay.Setup();
  const std::string file = Printable(options.replayFile);
  // These formats leave content and version empty, so the comparisons below would warn about
  // differences that mean nothing.
  if (replay.Format() < 3) {
    std::fprintf(stderr, "voltrix: warning: %s was recorded before replays held a content fingerprint and checks: "
                 "it is played unchecked\n", file.c_str());
    return;
  }
  const ContentFingerprintResult content = ContentFingerprint(AssetsDirectory(options));
  if (!content.fingerprint)
    std::fprintf(stderr, "voltrix: warning: the content's fingerprint cannot be taken (%s)\n",
                 Printable(content.error).c_str());
  else if (*content.fingerprint != setup.content)
    std::fprintf(stderr, "voltrix: warning: %s was recorded on other content (fingerprint %s, this content %s)\n",
                 file.c_str(), setup.content.c_str(), content.fingerprint->c_str());
  if (setup.version != GameVersion())
    std::fprintf(stderr, "voltrix: warning: %s was recorded by version %s, this is %s\n", file.c_str(),
                 setup.version.c_str(), GameVersion());
}

} // namespace

// False only when the replay cannot be loaded. Without a replay file `replay` stays as it was and
// the options keep their values, apart from a seed drawn for a recording.
bool PrepareReplayOptions(Options& options, std::optional<Replay>& replay) {
  // A recorded run needs its seed fixed in the options, because the constructor writes that value
  // into the recording. A replay's own seed replaces it below.
  if (!options.recordFile.empty() && !options.seed) options.seed = std::random_device{}();
  if (options.replayFile.empty()) return true;
  try {
    replay = Replay::Load(options.replayFile);
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "voltrix: %s\n", e.what());
    return false;
  }
  WarnOfOtherMaking(options, *replay);
  const ReplaySetup& setup = replay->Setup();
  options.seed = setup.seed;
  options.width = setup.width;
  options.height = setup.height;
  options.platform = setup.platform;
  // A run recorded from its level's load is reached the way a player reaches it: through the boot and the lobby.
  options.startScene = setup.startScene == kLevelStartScene ? "00_Initial" : setup.startScene;
  return true;
}

ReplaySession::ReplaySession(const Options& options, std::optional<Replay> replay, vx::Engine& engine, FrameInput& input)
    : _replayFile(options.replayFile), _engine(engine), _input(input), _replay(std::move(replay)) {
  vx::AdsNetwork& network = engine.Ads();
  if (_replay) {
    // The run starts from the recorded store, whatever is on this machine, and its videos last as long.
    auto store = std::make_unique<vx::MemorySettingsStore>();
    for (const auto& [key, value] : _replay->Setup().store) store->SetString(key, value);
    vx::SettingsStore::Install(std::move(store));
    network.SetVideoSeconds(_replay->Setup().videoSeconds);
    _checker.emplace(_replay->Checks());
    if (_replay->Setup().startScene == kLevelStartScene) _levelStart.emplace(engine, _replay->Setup().seed);
  }
  if (options.recordFile.empty()) return;
  // Filled after the replay's store and video length were put in place above, so recording a
  // playback takes over the same start.
  ReplaySetup setup;
  setup.seed = options.seed.value_or(0);
  setup.width = engine.Config().screenWidth;
  setup.height = engine.Config().screenHeight;
  setup.platform = options.platform;
  setup.startScene = options.startScene;
  setup.videoSeconds = network.VideoSeconds();
  const ContentFingerprintResult content = ContentFingerprint(AssetsDirectory(options));
  if (content.fingerprint)
    setup.content = *content.fingerprint;
  else
    std::fprintf(stderr, "voltrix: warning: the replay holds no content fingerprint: %s\n",
                 Printable(content.error).c_str());
  setup.version = GameVersion();
  const vx::SettingsStore& store = vx::SettingsStore::Current();
  // A key the store lacks is left out, not written as an empty value.
  for (const char* key : kReplayedStoreKeys)
    if (store.HasKey(key)) setup.store.emplace_back(key, store.GetString(key));
  _recorder = std::make_unique<ReplayRecorder>(options.recordFile, setup);
  // Holds the engine by reference, so the engine must live as long as frames are recorded.
  _recorder->SetStateChecksum([&engine] { return GameStateChecksum(engine.GetWorld()); });
  input.SetRecorder(_recorder.get());
}

// Only for a session with a replay, as `_checker` and `_replay` are used untested. The caller runs
// each frame before asking for the next one.
bool ReplaySession::NextFrame(float& delta) {
  // Frames that lead up to the level carry no replay events and do not count in FramesPlayed, so
  // the checks still line up with the recorded frames.
  if (_levelStart && !_levelStart->Begun()) {
    if (!_levelStart->BeforeLeadFrame()) {
      std::fprintf(stderr, "voltrix: %s: the game did not reach the level the replay starts in\n",
                   Printable(_replayFile).c_str());
      _levelNeverBegan = true;
      return false;
    }
    delta = LevelStartPlayback::kLeadFrameSeconds;
    return true;
  }
  // Compares before handing out more: the world has by now lived through the frames counted. The
  // call after the last frame thus still reaches the final checks before Next returns false.
  if (!_checker->AfterFrames(_replay->FramesPlayed(), _engine.GetWorld())) return false;
  return _replay->Next(_input, delta);
}

bool ReplaySession::Finish() {
  bool whole = true;
  if (_checker && _checker->Parting()) {
    const ReplayParting& parting = *_checker->Parting();
    std::fprintf(stderr, "voltrix: %s: the run parts from the recorded one at second %u (state checksum %s, recorded %s)\n",
                 Printable(_replayFile).c_str(), parting.second, HexDigits(parting.played).c_str(),
                 HexDigits(parting.recorded).c_str());
    whole = false;
  }
  if (_levelNeverBegan) whole = false;
  if (!_recorder) return whole;
  // Detached first, so the input no longer points to a recorder that is finished.
  _input.SetRecorder(nullptr);
  // Finish stands on the left so that the recording is completed even when the run parted or never
  // reached its level.
  return _recorder->Finish() && whole;
}

} // namespace voltrix::app
