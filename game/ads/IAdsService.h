#pragma once

#include "game/services/IService.h"

namespace voltrix {

// The game's gateway to rewarded videos.
class IAdsService : public IService {
public:
  virtual void Initialize() = 0;
};

} // namespace voltrix
