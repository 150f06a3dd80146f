#pragma once
// LeaderboardWindow: the template's rows and, ranked among them afresh at every opening, the player's own
// row with the stored best ("_table": LeaderboardTable). Where its close button leads is chosen
// once, when the window starts: in the lobby back to the lobby window (with the menu decorations on
// again); in a run back to the fail window when the hero is dead, to the pause window when it is not; in
// any other scene it only closes. The time scale is left as the window before set it.
//
// With a board that answers, the panel shows the board's top and the player's rank there instead, and
// follows the board's answers while it is open ("_unrankedNote": shown when the last run started without
// a ticket, so the board will not rank it).

#include "game/ui/windows/WindowBase.h"

namespace voltrix {

class ISoundService;
class IPersistentProgressService;
class LeaderboardTable;
class IBoardService;

class LeaderboardWindow : public WindowBase {
public:
  void Configure(vx::ConfigReader& config) override;
  // Called by the UI factory right after the window is created.
  void Construct(IPersistentProgressService* progressService, ISoundService* soundService);

protected:
  void Initialize() override;
  void SubscribeUpdates() override;
  void CleanUp() override;

private:
  void OpenLobbyWindow();
  void OpenFailWindow();
  void OpenPauseWindow();
  void ShowStanding();

  LeaderboardTable* _table = nullptr; // in the window's tree
  vx::SceneObject* _unrankedNote = nullptr; // in the window's tree; optional
  IBoardService* _board = nullptr;      // a service: outlives the window
};

} // namespace voltrix
