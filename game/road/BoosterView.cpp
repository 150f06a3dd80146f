/*
 * Registers BoosterView as a component; the class adds no members to Item.
 */
#include "game/road/BoosterView.h"

#include "engine/core/ComponentRegistry.h"

namespace voltrix {

VX_REGISTER_COMPONENT(BoosterView);

} // namespace voltrix
