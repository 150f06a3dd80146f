#pragma once

#include "engine/core/Component.h"

namespace voltrix {

class ParallaxParticle;

// Holds the level's environment effects so tools and designers find them in one place.
class EnvironmentVFX final : public vx::Component {
public:
  void Configure(vx::ConfigReader& config) override;

  voltrix::ParallaxParticle* ParallaxParticle() const { return _parallaxParticle; }

private:
  voltrix::ParallaxParticle* _parallaxParticle = nullptr;
};

} // namespace voltrix
