#pragma once

#include <memory>

#include "game/services/IService.h"
#include "game/services/progress/PlayerProgress.h"

namespace voltrix {

class ISaveLoadService : public IService {
public:
  // Update from the game factory's writers, store under "Progress".
  virtual void SaveProgress() = 0;
  // The record stored under "Progress", or nothing.
  virtual std::shared_ptr<PlayerProgress> LoadProgress() = 0;
  // Update from the UI factory's writers, store under "Settings".
  virtual void SaveSettings() = 0;
  // The record stored under "Settings", or nothing. Read at start-up for its three settings flags.
  virtual std::shared_ptr<PlayerProgress> LoadSettings() = 0;
};

} // namespace voltrix
