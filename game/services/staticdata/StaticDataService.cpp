#include "game/services/staticdata/StaticDataService.h"

namespace voltrix {

void StaticDataService::Load() {}

const WindowConfig* StaticDataService::ForWindow(WindowId windowId) const {
  auto it = _windowConfigs.find(windowId);
  return it == _windowConfigs.end() ? nullptr : &it->second;
}

} // namespace voltrix
