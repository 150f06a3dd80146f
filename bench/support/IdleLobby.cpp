#include "support/IdleLobby.h"

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/services/AllServices.h"
#include "support/RunningLevel.h"

namespace voltrix::bench {

IdleLobby::IdleLobby() {
  vx::SettingsStore::Install(std::make_unique<vx::MemorySettingsStore>());
  _engine = std::make_unique<vx::Engine>();
  _engine->GetScenes().LoadNow("00_Initial");
  // The curtain covers the lobby for about 5 s after it loads; the lobby idles after that.
  for (int i = 0; i < 8 * 60; ++i)
    Frame();
}

IdleLobby::~IdleLobby() {
  _engine.reset();
  AllServices::Container().Clear();
}

void IdleLobby::Frame() { _engine->Frame(RunningLevel::kFrame); }

} // namespace voltrix::bench
