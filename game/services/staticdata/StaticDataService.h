#pragma once

#include <map>

#include "game/services/staticdata/IStaticDataService.h"

namespace voltrix {

class StaticDataService final : public IStaticDataService {
public:
  static constexpr const char* StaticDataWindowsPath = "StaticData/WindowStaticData";

  // Reads the window configurations once, at boot.
  void Load();
  const WindowConfig* ForWindow(WindowId windowId) const override;

private:
  std::map<WindowId, WindowConfig> _windowConfigs;
};

} // namespace voltrix
