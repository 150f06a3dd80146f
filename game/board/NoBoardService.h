#pragma once
// NoBoardService: the board service when no board is configured: runs stay the player's own, the panel
// shows the template's rows, and a name is kept for the session only.

#include "game/board/IBoardService.h"
#include "game/board/PlayerName.h"

namespace voltrix {

class NoBoardService final : public IBoardService {
public:
  void RunStarted() override {}
  void RunFinished(std::int32_t) override {}
  void RefreshStanding() override {}
  const BoardStanding& Standing() const override { return _standing; }
  std::string PlayerName() const override { return _name; }
  bool SetPlayerName(const std::string& name) override {
    if (!IsValidPlayerName(name)) return false;
    _name = name;
    return true;
  }

private:
  BoardStanding _standing;
  std::string _name;
};

} // namespace voltrix
