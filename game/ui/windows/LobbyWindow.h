#pragma once
// LobbyWindow: the lobby's panel: play, leaderboard and settings, and the stored best result
// ("_textBestResult": TextLabel).

#include "game/ui/windows/WindowBase.h"

namespace vx {
class Button;
class TextLabel;
} // namespace vx

namespace voltrix {

class GameStateMachine;
class ISoundService;
class IPersistentProgressService;

class LobbyWindow : public WindowBase {
public:
  void Configure(vx::ConfigReader& config) override;

  // Called by the UI factory right after the window is created.
  void Construct(GameStateMachine* gameStateMachine, ISoundService* soundService,
                 IPersistentProgressService* progressService);

  vx::Button& MainButton() const override { return *_playButton; }

protected:
  void Initialize() override;
  void SubscribeUpdates() override;
  void CleanUp() override;

private:
  void EnterLoadLevel();
  void OpenLeaderboardWindow();
  void OpenSettingsWindow();
  // The lobby's decorations go dark while another panel replaces this one.
  void DisableMenuDecorations();

  vx::Button* _playButton = nullptr;
  vx::Button* _leaderboardButton = nullptr;
  vx::Button* _settingsButton = nullptr;
  vx::TextLabel* _textBestResult = nullptr;
  GameStateMachine* _gameStateMachine = nullptr; // lives as long as the game
};

} // namespace voltrix
