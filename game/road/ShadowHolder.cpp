/*
 * Registers the component that marks a shadow object; ItemAnimator rescales that object in x and
 * z.
 */
#include "game/road/ShadowHolder.h"

#include "engine/core/ComponentRegistry.h"

namespace voltrix {

VX_REGISTER_COMPONENT(ShadowHolder);

} // namespace voltrix
