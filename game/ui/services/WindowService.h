#pragma once

#include "game/ui/services/IWindowService.h"

namespace voltrix {

class IUIFactory;

class WindowService final : public IWindowService {
public:
  explicit WindowService(IUIFactory* uiFactory) : _uiFactory(uiFactory) {}
  void Open(WindowId) override {}

private:
  [[maybe_unused]] IUIFactory* _uiFactory;
};

} // namespace voltrix
