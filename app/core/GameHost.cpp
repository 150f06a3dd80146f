#include "app/core/GameHost.h"

#include <cstdlib>

#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/platform/SettingsStore.h"
#include "game/services/AllServices.h"

namespace voltrix::app {

std::string DefaultDataDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') return std::string(xdg) + "/voltrix";
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return std::string(home) + "/.local/share/voltrix";
  return ".voltrix";
}

GameHost::GameHost(const Options& options) : _options(options) {
  vx::EngineConfig config;
  if (!options.assetsDir.empty()) config.assetsDirectory = options.assetsDir;
  config.screenWidth = options.width;
  config.screenHeight = options.height;
  _engine = std::make_unique<vx::Engine>(config);

  std::string dataDir = options.dataDir;
  if (dataDir.empty() && !options.headless) dataDir = DefaultDataDirectory();
  if (dataDir.empty()) vx::SettingsStore::Install(std::make_unique<vx::MemorySettingsStore>());
  else vx::SettingsStore::Install(std::make_unique<vx::FileSettingsStore>(dataDir));

  if (options.seed) vx::Random::Seed(*options.seed);
  vx::Device::SetPlatform(vx::Device::ParsePlatform(options.platform).value_or(vx::RuntimePlatform::Desktop));
}

GameHost::~GameHost() {
  // Scene objects hold pointers into services: the world goes first.
  _engine.reset();
  AllServices::Container().Clear();
}

void GameHost::Boot() { _engine->GetScenes().LoadNow(_options.startScene); }

} // namespace voltrix::app
