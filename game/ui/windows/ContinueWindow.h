#pragma once
// ContinueWindow: offered after a death. A finished rewarded video continues the run; the countdown, the
// close button or a skipped video hand over to the fail window.

#include "game/ui/windows/WindowBase.h"

namespace voltrix {

class IAdsService;
class ISoundService;
class IPersistentProgressService;

class ContinueWindow : public WindowBase {
public:
  // Called by the UI factory right after the window is created.
  void Construct(IAdsService* adsService, ISoundService* soundService, IPersistentProgressService* progressService);
};

} // namespace voltrix
