#pragma once
// PauseWindow: stops the run while open. Setting switches, back to the lobby, leaderboard and restart; the
// close button resumes the run.

#include "game/services/progress/ISavedProgress.h"
#include "game/ui/windows/WindowBase.h"

namespace voltrix {

class GameStateMachine;
class ISoundService;
class IPersistentProgressService;

class PauseWindow : public WindowBase, public ISavedProgress {
public:
  // Called by the UI factory right after the window is created.
  void Construct(GameStateMachine* gameStateMachine, ISoundService* soundService,
                 IPersistentProgressService* progressService);

  // Registered as a progress writer by the UI factory: SaveSettings asks it for the settings it shows.
  void LoadProgress(PlayerProgress&) override {}
  void UpdateProgress(PlayerProgress&) override {}

private:
  GameStateMachine* _gameStateMachine = nullptr; // lives as long as the game
};

} // namespace voltrix
