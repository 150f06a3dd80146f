#pragma once

#include "engine/core/Component.h"

namespace vx {
class ParticleSystem;
}

namespace voltrix {

// The glow behind the lobby menu: switched on and off with the robot menu texture.
//
// Template fields: "_glowParticle": reference to a ParticleSystem (by convention the child "GlowParticle").
class MenuVFX final : public vx::Component {
public:
  void Configure(vx::ConfigReader& config) override;

  // Activates / deactivates the particle system's scene object.
  void Enable();
  void Disable();

private:
  vx::ParticleSystem* _glowParticle = nullptr; // in the UI root's own tree
};

} // namespace voltrix
