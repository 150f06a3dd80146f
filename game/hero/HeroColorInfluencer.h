#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

namespace voltrix {

// Makes the robot's body flash when it enters a trap zone (a colour pulse on its material, repeated a few
// times) and restores the normal colours.
class HeroColorInfluencer final : public vx::Component {
public:
  static constexpr std::int32_t ColorDim = vx::Material::PropertyId("_ColorDim"); // tint of the shaded side

  void Configure(vx::ConfigReader& config) override;
  // The material is shared with the lobby robot: a pulse cut short when the hero goes must not stay on it.
  void OnDisabled() override { Reset(); }

  // Starts a pulse beside any running one; only the latest is remembered (and stopped by Reset).
  void Pulse();
  // Stops the latest pulse without completing it and puts the normal colours back.
  void Reset();

private:
  void Blend(const glm::vec4& fromColor, const glm::vec4& toColor, const glm::vec4& fromShadow,
             const glm::vec4& toShadow, float x);

  glm::vec4 _targetColor{1.0f};                   // main colour at the peak of a pulse
  glm::vec4 _targetShadowColor{1.0f};             // "_ColorDim" at the peak of a pulse
  glm::vec4 _startColor{1.0f};                    // normal main colour
  glm::vec4 _startShadowColor{1.0f};              // normal "_ColorDim"
  std::shared_ptr<vx::Material> _currentMaterial; // the robot's material, shared with its body's renderers
  std::int32_t _numberOfLoops = 1;
  vx::SequenceHandle _sequence;
  vx::TweenHandle _fadeInTween;
  vx::TweenHandle _fadeOutTween;
  float _durationFadeIn = 0.25f;   // seconds
  float _durationFadeOut = 0.125f; // seconds
};

} // namespace voltrix
