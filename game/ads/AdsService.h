#pragma once

#include "game/ads/IAdsService.h"

namespace voltrix {

class AdsService final : public IAdsService {
public:
  void Initialize() override {}
};

} // namespace voltrix
