#pragma once

#include <memory>

#include "game/services/IService.h"
#include "game/services/progress/PlayerProgress.h"

namespace voltrix {

// Holds the one current progress record; everyone who reads it sees changes at once.
// Progress is empty until the progress state sets it, and it is never replaced afterwards.
class IPersistentProgressService : public IService {
public:
  virtual PlayerProgress* Progress() const = 0;
  virtual void SetProgress(std::shared_ptr<PlayerProgress> progress) = 0;
};

} // namespace voltrix
