#pragma once

#include "game/services/IService.h"
#include "game/ui/services/WindowId.h"

namespace voltrix {

// How every part of the game opens a window: by identifier, through the UI factory.
class IWindowService : public IService {
public:
  virtual void Open(WindowId windowId) = 0;
  // Whether any window is on the screen now (the app pauses a run on losing focus only when none is).
  virtual bool IsAnyWindowOpen() const = 0;
};

} // namespace voltrix
