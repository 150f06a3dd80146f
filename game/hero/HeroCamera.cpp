#include "game/hero/HeroCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/hero/HeroView.h"

namespace voltrix {

VX_REGISTER_COMPONENT(HeroCamera);

void HeroCamera::Configure(vx::ConfigReader& config) {
  config.Field("_follow", _follow);
  if (!(_follow >= 0.0f && _follow < 1.0f)) config.Fail("_follow", "expected a share in [0, 1)");
  config.Field("_shakeAmplitude", _shakeAmplitude, vx::NotNegative);
  config.Field("_shakeDuration", _shakeDuration, vx::Positive);
}

void HeroCamera::OnStarted() {
  _baseX = GetTransform().Position().x;
  _baseY = GetTransform().Position().y;
}

void HeroCamera::OnDestroyed() {
  if (HeroView* hero = _hero.Get()) hero->HitTrapZone.Unsubscribe(this, &HeroCamera::Shake);
}

// Two uneven wobbles (so the jolt does not read as a sway), fading linearly to rest.
glm::vec2 HeroCamera::ShakeOffset() {
  if (_shakeLeft <= 0.0f) return glm::vec2(0.0f);
  _shakeLeft = std::max(0.0f, _shakeLeft - vx::Time::Delta());
  const float strength = _shakeAmplitude * _shakeLeft / _shakeDuration;
  const float t = _shakeDuration - _shakeLeft; // seconds into the jolt
  return strength * glm::vec2(std::sin(t * 97.0f), 0.6f * std::cos(t * 71.0f));
}

void HeroCamera::OnAfterFrame() {
  if (!_hero) {
    // Only until the hero exists: the level builds it in its first frame.
    _hero = vx::Engine::Current().GetWorld().FindComponent<HeroView>();
    if (!_hero) return;
    _hero->HitTrapZone.Subscribe(this, &HeroCamera::Shake);
  }
  vx::Transform& transform = GetTransform();
  glm::vec3 position = transform.Position();
  const glm::vec2 shake = ShakeOffset();
  position.x = _baseX + _follow * _hero->GetTransform().Position().x + shake.x;
  position.y = _baseY + shake.y;
  transform.SetPosition(position);
}

} // namespace voltrix
