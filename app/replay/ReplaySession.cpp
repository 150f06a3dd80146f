/*
 * Prepares a run for recording or replaying in two steps. PrepareReplayOptions settles the options
 * first, from the replay's setup or with a random seed. The constructor then puts the recorded
 * store and video length into the engine and, when a record is wanted, opens a recorder and
 * attaches it to the input. Both can be active at once, in which case the new record describes the
 * replayed setup.
 */
#include "app/replay/ReplaySession.h"

#include <cstdio>
#include <random>
#include <stdexcept>

#include "app/core/FrameInput.h"
#include "app/core/Options.h"
#include "engine/ads/AdsNetwork.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"

namespace voltrix::app {

bool PrepareReplayOptions(Options& options, std::optional<Replay>& replay) {
  // A seed already given is kept. With a replay as well, the recorded seed replaces either one
  // below.
  if (!options.recordFile.empty() && !options.seed) options.seed = std::random_device{}();
  if (options.replayFile.empty()) return true;
  try {
    replay = Replay::Load(options.replayFile);
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "voltrix: %s\n", e.what());
    return false;
  }
  const ReplaySetup& setup = replay->Setup();
  options.seed = setup.seed;
  options.width = setup.width;
  options.height = setup.height;
  options.platform = setup.platform;
  options.startScene = setup.startScene;
  return true;
}

ReplaySession::ReplaySession(const Options& options, std::optional<Replay> replay, vx::Engine& engine, FrameInput& input)
    : _input(input), _replay(std::move(replay)) {
  vx::AdsNetwork& network = engine.Ads();
  if (_replay) {
    // The run starts from the recorded store, whatever is on this machine, and its videos last as long.
    auto store = std::make_unique<vx::MemorySettingsStore>();
    for (const auto& [key, value] : _replay->Setup().store) store->SetString(key, value);
    vx::SettingsStore::Install(std::move(store));
    network.SetVideoSeconds(_replay->Setup().videoSeconds);
  }
  // Recording is set up after the replay part, so the store and video length read below are the
  // replayed ones.
  if (options.recordFile.empty()) return;
  ReplaySetup setup;
  setup.seed = options.seed.value_or(0);
  setup.width = engine.Config().screenWidth;
  setup.height = engine.Config().screenHeight;
  setup.platform = options.platform;
  setup.startScene = options.startScene;
  setup.videoSeconds = network.VideoSeconds();
  const vx::SettingsStore& store = vx::SettingsStore::Current();
  // A key the store lacks is left out instead of being written as an empty value, so the replay
  // starts without it too.
  for (const char* key : kReplayedStoreKeys)
    if (store.HasKey(key)) setup.store.emplace_back(key, store.GetString(key));
  _recorder = std::make_unique<ReplayRecorder>(options.recordFile, setup);
  input.SetRecorder(_recorder.get());
}

bool ReplaySession::Finish() {
  if (!_recorder) return true;
  // Detached before the recorder closes its file, so that the input no longer points to it.
  _input.SetRecorder(nullptr);
  return _recorder->Finish();
}

} // namespace voltrix::app
