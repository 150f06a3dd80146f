#pragma once
// OpenWindowButton: a button that opens a configured window when clicked; no sound of its own.
//
// Template fields: "_button": Button (required), "_windowId": a window name ("Pause", "Leaderboard",
// "Fail", "Continue", "Settings", "Lobby" or "Unknown", which opens nothing).

#include "engine/core/Component.h"
#include "game/ui/services/WindowId.h"

namespace vx {
class Button;
}

namespace voltrix {

class IWindowService;

class OpenWindowButton final : public vx::Component {
public:
  void Configure(vx::ConfigReader& config) override;
  void OnCreated() override;

private:
  void Open();

  vx::Button* _button = nullptr; // in the template's tree
  WindowId _windowId = WindowId::Unknown;
  IWindowService* _windowService = nullptr; // owned by the service container
};

} // namespace voltrix
