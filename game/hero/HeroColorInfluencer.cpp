/*
 * Fades two colours of one shared material between their normal and target values. Pulse chains a
 * fade-in and a fade-out into a looping sequence, and both tweens paint through Blend. Reset kills
 * them and writes the normal colours back.
 */
#include "game/hero/HeroColorInfluencer.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/tween/Tweens.h"

namespace voltrix {

VX_REGISTER_COMPONENT(HeroColorInfluencer);

void HeroColorInfluencer::Configure(vx::ConfigReader& config) {
  config.Color("_targetColor", _targetColor);
  config.Color("_targetShadowColor", _targetShadowColor);
  config.Color("_startColor", _startColor);
  config.Color("_startShadowColor", _startShadowColor);
  // Only the first configuration has to name the material; a later one may leave it out and keep
  // the current one.
  if (config.Raw("_currentMaterial") == nullptr && !_currentMaterial)
    config.Fail("_currentMaterial", "a material is required");
  vx::ReadMaterial(config, "_currentMaterial", _currentMaterial);
  config.Field("_numberOfLoops", _numberOfLoops, vx::Positive);
  config.Field("_durationFadeIn", _durationFadeIn, vx::Positive);
  config.Field("_durationFadeOut", _durationFadeOut, vx::Positive);
}

void HeroColorInfluencer::Pulse() {
  _sequence = vx::Tweens::Sequence();
  _fadeInTween = vx::Tweens::Float(0.0f, 1.0f, _durationFadeIn, [this](float x) {
    Blend(_startColor, _targetColor, _startShadowColor, _targetShadowColor, x);
  });
  _fadeInTween.LinkTo(*this);
  _sequence.Append(_fadeInTween);
  // This tween also runs from 0 to 1; the way back comes from swapping the start and target
  // colours.
  _fadeOutTween = vx::Tweens::Float(0.0f, 1.0f, _durationFadeOut, [this](float x) {
    Blend(_targetColor, _startColor, _targetShadowColor, _startShadowColor, x);
  });
  _fadeOutTween.LinkTo(*this);
  _sequence.Append(_fadeOutTween);
  // A loop is one fade-in plus one fade-out: the default durations give 0.25 + 0.125 = 0.375
  // seconds each.
  _sequence.SetLoops(_numberOfLoops).LinkTo(*this);
}

void HeroColorInfluencer::Reset() {
  // The tweens are stopped before the colours are written, or their next update would paint over
  // them.
  _fadeInTween.Kill(false);
  _fadeOutTween.Kill(false);
  _sequence.Kill(false);
  _currentMaterial->SetColor(_startColor);
  _currentMaterial->SetColor(ColorDim, _startShadowColor);
}

void HeroColorInfluencer::Blend(const glm::vec4& fromColor, const glm::vec4& toColor, const glm::vec4& fromShadow,
                                const glm::vec4& toShadow, float x) {
  // The clamp keeps the mix between the two colours: a channel going from 1.0 to 0.2 stands at 0.8
  // when x is 0.25.
  const float t = std::clamp(x, 0.0f, 1.0f);
  _currentMaterial->SetColor(ColorDim, fromShadow + (toShadow - fromShadow) * t);
  _currentMaterial->SetColor(fromColor + (toColor - fromColor) * t);
}

} // namespace voltrix
