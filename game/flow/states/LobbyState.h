#pragma once

#include "game/flow/states/IState.h"

namespace voltrix {

// Idle while the lobby is shown; the lobby window leaves it.
class LobbyState final : public IState {
public:
  static constexpr const char* TypeName = "LobbyState";
  void Enter() override {}
  void Exit() override {}
};

} // namespace voltrix
