#pragma once
// LeaderboardWindow: the template's rows and, ranked among them afresh at every opening, the player's own
// row with the stored best ("_table": LeaderboardTable). Where its close button leads is chosen
// once, when the window starts: in the lobby back to the lobby window (with the menu decorations on
// again); in a run back to the fail window when the hero is dead, to the pause window when it is not; in
// any other scene it only closes. The time scale is left as the window before set it.

#include "game/ui/windows/WindowBase.h"

namespace voltrix {

class ISoundService;
class IPersistentProgressService;
class LeaderboardTable;

class LeaderboardWindow : public WindowBase {
public:
  void Configure(vx::ConfigReader& config) override;
  // Called by the UI factory right after the window is created.
  void Construct(IPersistentProgressService* progressService, ISoundService* soundService);

protected:
  void Initialize() override;
  void SubscribeUpdates() override;

private:
  void OpenLobbyWindow();
  void OpenFailWindow();
  void OpenPauseWindow();

  LeaderboardTable* _table = nullptr; // in the window's tree
};

} // namespace voltrix
