#pragma once
// FailWindow: ends a run that was not continued, with the game stopped. Shows the result and the best
// result, offers a video that doubles the result once per run (stored at once), and leads to a restart,
// the lobby or the leaderboard. It has no close: a closed fail window would leave a dead run behind.
// A result above the best stored before the run (the run's own, or its doubling) pops a "new best" badge
// with its sound; a doubling counts the result up to its new figure and pops an "x2" mark where the video
// offer was.
//
// Template fields: those of WindowBase and, all required: "_returnLobbyButton", "_leaderboardButton",
// "_restartButton" (Button), "_textNumberOfPoints", "_textBestNumberOfPoints" (TextLabel), "_adItem"
// (RewardedAdItem), "_newBest", "_doubledMark" (BadgePop, hidden in the template), "_bestCaption" (the
// object the new-best badge replaces), "_resultCountUp" (CountUpText on the result's label).

#include <cstdint>

#include "game/ui/windows/WindowBase.h"

namespace vx {
class Button;
class SceneObject;
class TextLabel;
} // namespace vx

namespace voltrix {

class IAdsService;
class GameStateMachine;
class ISoundService;
class IPersistentProgressService;
class RewardedAdItem;
class BadgePop;
class CountUpText;

class FailWindow final : public WindowBase {
public:
  void Configure(vx::ConfigReader& config) override;

  // Called by the UI factory right after the window is created.
  void Construct(GameStateMachine* gameStateMachine, ISoundService* soundService, IAdsService* adsService,
                 IPersistentProgressService* progressService);

  vx::Button& MainButton() const override { return *_restartButton; }

protected:
  void OnAwake() override;
  void Initialize() override;
  void SubscribeUpdates() override;
  void CleanUp() override;

private:
  void SendRunToBoard();
  void ShowResults();
  void OnVideoFinished();
  bool IsResultDoubled() const;
  void HideDoubling();
  void ShowDoubledMark();
  // A new best for this run when `result` beats the best stored before it; shown once per window.
  void CelebrateIfNewBest(std::int32_t result);
  void OpenLobby();
  void OpenLeaderboardWindow();
  void Restart();

  vx::Button* _returnLobbyButton = nullptr;         // in the window's tree
  vx::Button* _leaderboardButton = nullptr;         // in the window's tree
  vx::Button* _restartButton = nullptr;             // in the window's tree
  vx::TextLabel* _textNumberOfPoints = nullptr;     // in the window's tree
  vx::TextLabel* _textBestNumberOfPoints = nullptr; // in the window's tree
  RewardedAdItem* _adItem = nullptr;                // in the window's tree
  BadgePop* _newBest = nullptr;                     // in the window's tree
  BadgePop* _doubledMark = nullptr;                 // in the window's tree
  vx::SceneObject* _bestCaption = nullptr;          // in the window's tree
  CountUpText* _resultCountUp = nullptr;            // in the window's tree
  GameStateMachine* _gameStateMachine = nullptr;    // lives as long as the game
};

} // namespace voltrix
