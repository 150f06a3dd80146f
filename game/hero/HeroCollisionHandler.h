#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace voltrix {

class Item;

// Turns the hero's trigger contacts into two events: an item was taken, a trap zone was entered.
// The item disappears and the zone plays its animation whether or not anyone listens, so a dead hero
// still clears items it touches without counting them.
class HeroCollisionHandler final : public vx::Component {
public:
  void OnTriggerEntered(vx::Collider& other) override;

  vx::Event<Item&> ItemTaken;
  // Energy removed per change, seconds between changes, seconds the drain lasts.
  vx::Event<std::int32_t, float, float> TrapZoneEnter;
};

} // namespace voltrix
