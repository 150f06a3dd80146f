#include "game/ui/services/WindowService.h"

#include "engine/core/Engine.h"
#include "game/ui/services/IUIFactory.h"
#include "game/ui/windows/WindowBase.h"

namespace voltrix {

void WindowService::Open(WindowId windowId) {
  switch (windowId) {
  case WindowId::Pause: _uIFactory->CreatePause(); break;
  case WindowId::Leaderboard: _uIFactory->CreateLeaderboard(); break;
  case WindowId::Fail: _uIFactory->CreateFail(); break;
  case WindowId::Continue: _uIFactory->CreateContinue(); break;
  case WindowId::Settings: _uIFactory->CreateSettings(); break;
  case WindowId::Lobby: _uIFactory->CreateLobby(); break;
  case WindowId::Unknown: break;
  }
}

bool WindowService::IsAnyWindowOpen() const {
  // Windows keep no registry: a window is open while its active scene object carries its component.
  return vx::Engine::Current().GetWorld().FindComponent<WindowBase>() != nullptr;
}

} // namespace voltrix
