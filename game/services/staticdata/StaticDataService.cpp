/*
 * Builds a map from window identifier to configuration out of the authored asset, which ForWindow
 * then searches; before Load has run, every lookup gives nothing.
 */
#include "game/services/staticdata/StaticDataService.h"

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/platform/ContentError.h"
#include "game/services/staticdata/WindowsStaticData.h"

namespace voltrix {

void StaticDataService::Load() {
  const vx::Templates& templates = vx::Engine::Current().GetTemplates();
  WindowsStaticData data = WindowsStaticData::Load(templates, StaticDataWindowsPath);
  for (std::size_t i = 0; i < data.Configs.size(); ++i) {
    const WindowConfig& config = data.Configs[i];
    // emplace keeps the first entry and reports false for a repeat, so i in the message is the
    // position of the second one.
    if (!_windowConfigs.emplace(config.WindowId, config).second)
      throw vx::ContentError(templates.FileOf(StaticDataWindowsPath).string() + ": /Configs/" + std::to_string(i) +
                             "/WindowId: " + WindowIdName(config.WindowId) + " is configured twice");
  }
}

const WindowConfig* StaticDataService::ForWindow(WindowId windowId) const {
  auto it = _windowConfigs.find(windowId);
  // The pointer refers to the map's own entry and must not outlive this service.
  return it == _windowConfigs.end() ? nullptr : &it->second;
}

} // namespace voltrix
