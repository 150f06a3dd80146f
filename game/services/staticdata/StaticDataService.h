#pragma once

#include <map>

#include "game/services/staticdata/IStaticDataService.h"

namespace voltrix {

// The window configurations, read once at boot and never changed afterwards.
class StaticDataService final : public IStaticDataService {
public:
  static constexpr const char* StaticDataWindowsPath = "StaticData/WindowStaticData";

  // Reads the asset at StaticDataWindowsPath. Content errors (a missing or malformed asset, an identifier
  // configured twice) throw vx::ContentError naming the file and the JSON path: the game cannot start
  // without its windows.
  void Load();
  const WindowConfig* ForWindow(WindowId windowId) const override;

private:
  std::map<WindowId, WindowConfig> _windowConfigs;
};

} // namespace voltrix
