#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace voltrix {

class ItemAnimator;

// A collectable item on a road section. Only its kinds exist (BatteryView, BoosterView); the hero tells
// them apart by type and refills its energy by the item's reward.
class Item : public vx::Component {
public:
  void Configure(vx::ConfigReader& config) override;

  ItemAnimator& Animator() const { return *_animator; }
  std::int32_t Reward() const { return _reward; } // energy gained on collection

protected:
  Item() = default;

private:
  ItemAnimator* _animator = nullptr;
  std::int32_t _reward = 0;
};

} // namespace voltrix
