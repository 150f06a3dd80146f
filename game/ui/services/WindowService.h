#pragma once

#include "game/ui/services/IWindowService.h"

namespace voltrix {

class IUIFactory;

// Opens windows by identifier. It keeps no record: the same identifier twice makes two windows, and
// opening one never closes another.
class WindowService final : public IWindowService {
public:
  explicit WindowService(IUIFactory* uIFactory) : _uIFactory(uIFactory) {}

  // Unknown, or any value outside the enumeration, opens nothing.
  void Open(WindowId windowId) override;
  bool IsAnyWindowOpen() const override;

private:
  IUIFactory* _uIFactory; // owned by the service container
};

} // namespace voltrix
