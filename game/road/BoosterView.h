#pragma once

#include "game/road/Item.h"

namespace voltrix {

// A booster: refills by its reward and starts the hero's boost.
class BoosterView final : public Item {};

} // namespace voltrix
