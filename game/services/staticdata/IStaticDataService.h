#pragma once

#include "game/services/IService.h"
#include "game/services/staticdata/WindowConfig.h"

namespace voltrix {

class IStaticDataService : public IService {
public:
  // The configuration of that window, or nothing when there is none.
  virtual const WindowConfig* ForWindow(WindowId windowId) const = 0;
};

} // namespace voltrix
