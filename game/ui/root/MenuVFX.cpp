/*
 * Shows or hides the glow through the scene object that owns the particle system, which Configure
 * has to bind first.
 */
#include "game/ui/root/MenuVFX.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/render/ParticleSystem.h"

namespace voltrix {

VX_REGISTER_COMPONENT(MenuVFX);

void MenuVFX::Configure(vx::ConfigReader& config) {
  config.Reference("_glowParticle", _glowParticle);
}

void MenuVFX::Enable() { _glowParticle->Owner().SetActive(true); }

void MenuVFX::Disable() { _glowParticle->Owner().SetActive(false); }

} // namespace voltrix
