#pragma once
// IBoardService: the game's way to the leaderboard server. Nothing here waits: asks go out in the
// background and their answers arrive in a later frame, when StandingChanged is raised on the main thread.
// Without a board configured the service answers nothing and the panel shows the template's rows.

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "game/board/BoardStanding.h"
#include "game/services/IService.h"

namespace voltrix {

class IBoardService : public IService {
public:
  // The level of a run has loaded and nothing of it has played yet: the run's record starts here and a
  // ticket for it is asked.
  virtual void RunStarted() = 0;
  // The run reached the fail window with `result`, the figure before any video doubles it: the run is sent
  // (or kept until the board answers). Only the first call after RunStarted counts.
  virtual void RunFinished(std::int32_t result) = 0;
  // Asks the board's top and the player's standing again.
  virtual void RefreshStanding() = 0;
  virtual const BoardStanding& Standing() const = 0;

  virtual std::string PlayerName() const = 0;
  // Keeps and sends a valid name (see PlayerName.h); false, and nothing changed, for an invalid one.
  virtual bool SetPlayerName(const std::string& name) = 0;

  vx::Event<> StandingChanged;
};

} // namespace voltrix
