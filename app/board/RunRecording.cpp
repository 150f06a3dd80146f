/*
 * Records a run by hanging a ReplayRecorder on the game's FrameInput and takes the finished text
 * from it. Begin makes the recorder but does not attach it; the next AfterFrame does, so the frame
 * that loaded the level stays out of the record. End only sets a flag, which a later AfterFrame
 * turns into the text. After Detach, Begin and AfterFrame do nothing.
 */
#include "app/board/RunRecording.h"

#include <random>

#include "app/core/FrameInput.h"
#include "app/replay/LevelStart.h"
#include "app/replay/RunFingerprint.h"
#include "engine/ads/AdsNetwork.h"
#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"

namespace voltrix::app {

RunRecording::RunRecording(vx::Engine& engine, FrameInput& input, std::string platform, std::string content)
    : _engine(engine), _input(&input), _platform(std::move(platform)), _content(std::move(content)) {}

RunRecording::~RunRecording() { Detach(); }

void RunRecording::Detach() {
  if (_input != nullptr && _attached) _input->SetRunRecorder(nullptr);
  _input = nullptr;
  _attached = false;
}

void RunRecording::Begin() {
  if (_input == nullptr) return;
  // The input holds a bare pointer to the recorder, so it must let go before the old one is
  // destroyed below.
  if (_attached) _input->SetRunRecorder(nullptr);
  _attached = false;
  _ending = false;
  ReplaySetup setup;
  setup.seed = std::random_device{}();
  setup.width = _engine.Config().screenWidth;
  setup.height = _engine.Config().screenHeight;
  setup.platform = _platform;
  setup.startScene = kLevelStartScene;
  setup.videoSeconds = _engine.Ads().VideoSeconds();
  setup.content = _content;
  setup.version = GameVersion();
  const vx::SettingsStore& store = vx::SettingsStore::Current();
  // Only keys that are present are recorded, so an absent one stays distinct from an empty value.
  for (const char* key : kReplayedStoreKeys)
    if (store.HasKey(key)) setup.store.emplace_back(key, store.GetString(key));
  BeginLevelRun(_engine, setup.seed);
  _recorder = std::make_unique<ReplayRecorder>(setup);
  _recorder->Reserve(kReservedBytes);
  vx::Engine* engine = &_engine;
  _recorder->SetStateChecksum([engine] { return GameStateChecksum(engine->GetWorld()); });
}

void RunRecording::End() {
  if (_recorder) _ending = true;
}

std::optional<std::string> RunRecording::AfterFrame() {
  if (!_recorder || _input == nullptr) return std::nullopt;
  if (!_attached) {
    // Keys held across the load steer the run from its first frame, as they do the recorded one.
    if (_input->Steering() != 0.0f) _recorder->Axis(_input->Steering());
    _input->SetRunRecorder(_recorder.get());
    _attached = true;
    // A run that also ended in this frame falls through and is handed over at once.
    if (!_ending) return std::nullopt;
  }
  if (!_ending) return std::nullopt;
  _input->SetRunRecorder(nullptr);
  _attached = false;
  _ending = false;
  _recorder->Finish();
  std::string text = _recorder->TakeText();
  _recorder.reset();
  return text;
}

} // namespace voltrix::app
