#pragma once
// FailWindow: ends a run that was not continued. Shows the result and the best result, offers a video that
// doubles the result, and leads to a restart, the lobby or the leaderboard.

#include "game/ui/windows/WindowBase.h"

namespace voltrix {

class IAdsService;
class GameStateMachine;
class ISoundService;
class IPersistentProgressService;

class FailWindow : public WindowBase {
public:
  // Called by the UI factory right after the window is created.
  void Construct(GameStateMachine* gameStateMachine, ISoundService* soundService, IAdsService* adsService,
                 IPersistentProgressService* progressService);

private:
  GameStateMachine* _gameStateMachine = nullptr; // lives as long as the game
};

} // namespace voltrix
