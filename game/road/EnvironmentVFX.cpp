/*
 * Registers EnvironmentVFX and fills its particle reference from the template, for others to read
 * through the getter.
 */
#include "game/road/EnvironmentVFX.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "game/road/ParallaxParticle.h"

namespace voltrix {

VX_REGISTER_COMPONENT(EnvironmentVFX);

void EnvironmentVFX::Configure(vx::ConfigReader& config) { config.Reference("_parallaxParticle", _parallaxParticle); }

} // namespace voltrix
