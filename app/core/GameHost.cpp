/*
 * Sets up what a run needs in two stages. The constructor makes the engine, then installs the
 * process-wide settings store, random seed and platform; Boot then picks the language and loads
 * the start scene, which relies on all of these. After that FrameDone counts frames and starts the
 * content check once, unless CheckContent was called sooner. The destructor takes the engine down
 * before it empties the service container.
 */
#include "app/core/GameHost.h"

#include "app/core/ContentFolders.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "app/core/ScreenFit.h"
#include "engine/core/Templates.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/platform/SettingsStore.h"
#include "game/localization/StartLocale.h"
#include "game/services/AllServices.h"

namespace voltrix::app {

std::vector<std::string> EnvironmentLocales() {
  std::vector<std::string> out;
  auto add = [&out](const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return;
    // "de::en" adds "de", skips the empty part and adds "en". Each variable is split this way, and
    // a language named by two of them is listed twice.
    for (std::string_view rest = value; !rest.empty();) {
      const std::size_t colon = rest.find(':');
      if (colon != 0) out.emplace_back(rest.substr(0, colon));
      rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    }
  };
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    add(name);
  return out;
}

GameHost::GameHost(const Options& options, std::vector<std::string> systemLocales,
                   std::unique_ptr<vx::SettingsStore> store)
    : _options(options), _systemLocales(std::move(systemLocales)) {
  vx::EngineConfig config;
  const ContentFolders content = FindContentFolders(options.assetsDir);
  config.assetsDirectory = content.assets;
  config.generatedAssetsDirectory = content.generated;
  // Laid out as the window lays out a framebuffer of that size, so a headless picture is what a player sees.
  const ScreenFit fit = FitScreen({options.width, options.height}, options.safeArea.value_or(vx::ScreenInsets{}));
  config.screenWidth = fit.viewport.width;
  config.screenHeight = fit.viewport.height;
  _engine = std::make_unique<vx::Engine>(config);
  _engine->SetSafeArea(fit.safeArea);

  // A store passed in wins over the data directory; without either, settings live in memory and
  // end with the process.
  if (!store) {
    if (options.dataDir.empty())
      store = std::make_unique<vx::MemorySettingsStore>();
    else
      store = std::make_unique<vx::FileSettingsStore>(options.dataDir);
  }
  vx::SettingsStore::Install(std::move(store));

  if (options.seed) vx::Random::Seed(*options.seed);
  // A name that does not parse counts as desktop.
  vx::Device::SetPlatform(vx::Device::ParsePlatform(options.platform).value_or(vx::RuntimePlatform::Desktop));
}

GameHost::~GameHost() {
  // Scene objects hold pointers into services: the world goes first.
  _engine.reset();
  AllServices::Container().Clear();
}

void GameHost::Boot() {
  vx::Localization& localization = _engine->Strings();
  const std::vector<vx::Locale>& locales = localization.AvailableLocales();
  // An empty locale is never known, but it is no error either: the test below lets it through, and
  // StartLocale chooses with the system's languages at hand.
  const bool known =
      std::any_of(locales.begin(), locales.end(), [&](const vx::Locale& l) { return l.code == _options.locale; });
  if (!_options.locale.empty() && !known) {
    std::string codes;
    for (const vx::Locale& l : locales)
      codes += (codes.empty() ? "" : ", ") + l.code;
    throw std::runtime_error("--locale: no string table for '" + _options.locale + "' (there are " + codes + ")");
  }
  StartLocale::Select(localization, vx::SettingsStore::Current(), _options.locale, _systemLocales);
  _engine->GetScenes().LoadNow(_options.startScene);
}

void GameHost::CheckContent() {
  if (_contentChecked) return;
  // Set before the check runs, so if that throws, a later call does not go through the content
  // again.
  _contentChecked = true;
  _engine->GetTemplates().CheckAll();
}

void GameHost::FrameDone() {
  // Equality, not "at least": the counter passes 2 once, so later frames cost only the comparison.
  if (++_framesDone == kFramesBeforeContentCheck) CheckContent();
}

} // namespace voltrix::app
