#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vx {
class ParticleSystem;
}

namespace voltrix {

class HeroView;

// The engine flames on the bar: burning while the energy is full.
class HudEnergyBarVFX final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnStarted() override;
  void OnDestroyed() override;

  void Construct(HeroView& hero);
  void Enable();
  void Disable();

private:
  std::vector<vx::ParticleSystem*> _enginesParticles;
  vx::Ref<HeroView> _hero;
  bool _subscribed = false;
};

} // namespace voltrix
