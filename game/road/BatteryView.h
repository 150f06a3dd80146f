#pragma once

#include "game/road/Item.h"

namespace voltrix {

// A battery: refills the hero's energy by its reward.
class BatteryView final : public Item {};

} // namespace voltrix
