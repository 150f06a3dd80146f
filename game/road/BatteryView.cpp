/*
 * Registers BatteryView as a component; the class adds no members to Item.
 */
#include "game/road/BatteryView.h"

#include "engine/core/ComponentRegistry.h"

namespace voltrix {

VX_REGISTER_COMPONENT(BatteryView);

} // namespace voltrix
