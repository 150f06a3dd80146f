#pragma once
// LobbyWindow: the lobby's panel: play, leaderboard and settings.

#include "game/ui/windows/WindowBase.h"

namespace voltrix {

class GameStateMachine;
class ISoundService;
class IPersistentProgressService;

class LobbyWindow : public WindowBase {
public:
  // Called by the UI factory right after the window is created.
  void Construct(GameStateMachine* gameStateMachine, ISoundService* soundService,
                 IPersistentProgressService* progressService);

private:
  GameStateMachine* _gameStateMachine = nullptr; // lives as long as the game
};

} // namespace voltrix
