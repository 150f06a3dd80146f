#pragma once
// LeaderboardWindow: a panel whose content is all its template's; its close button leads back by scene and
// hero state.

#include "game/ui/windows/WindowBase.h"

namespace voltrix {

class ISoundService;
class IPersistentProgressService;

class LeaderboardWindow : public WindowBase {
public:
  // Called by the UI factory right after the window is created.
  void Construct(IPersistentProgressService* progressService, ISoundService* soundService);
};

} // namespace voltrix
