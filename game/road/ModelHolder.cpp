/*
 * Registers a marker with no data or behaviour of its own; ItemAnimator moves the object carrying
 * it.
 */
#include "game/road/ModelHolder.h"

#include "engine/core/ComponentRegistry.h"

namespace voltrix {

VX_REGISTER_COMPONENT(ModelHolder);

} // namespace voltrix
