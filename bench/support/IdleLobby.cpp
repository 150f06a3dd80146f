/*
 * Boots the game on in-memory settings and steps it one fixed 1/60 s frame at a time.
 */
#include "support/IdleLobby.h"

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/services/AllServices.h"
#include "support/RunningLevel.h"

namespace voltrix::bench {

IdleLobby::IdleLobby(float playedSeconds) {
  vx::SettingsStore::Install(std::make_unique<vx::MemorySettingsStore>());
  _engine = std::make_unique<vx::Engine>();
  _engine->GetScenes().LoadNow("00_Initial");
  // The default 8 s makes 480 frames; zero or less plays none.
  for (int i = static_cast<int>(playedSeconds * 60.0f); i > 0; --i)
    Frame();
}

IdleLobby::~IdleLobby() {
  _engine.reset();
  AllServices::Container().Clear();
}

void IdleLobby::Frame() { _engine->Frame(RunningLevel::kFrame); }

} // namespace voltrix::bench
