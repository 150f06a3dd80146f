#pragma once

#include "game/services/IService.h"
#include "game/ui/services/WindowId.h"

namespace voltrix {

class IWindowService : public IService {
public:
  virtual void Open(WindowId windowId) = 0;
};

} // namespace voltrix
