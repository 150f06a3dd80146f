/*
 * Shifts the camera sideways by a share of the hero's x, measured from the x it had at its start.
 */
#include "game/hero/HeroCamera.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/hero/HeroView.h"

namespace voltrix {

VX_REGISTER_COMPONENT(HeroCamera);

void HeroCamera::Configure(vx::ConfigReader& config) {
  config.Field("_follow", _follow);
  // Written as a negated range so that a NaN fails as well.
  if (!(_follow >= 0.0f && _follow < 1.0f)) config.Fail("_follow", "expected a share in [0, 1)");
}

void HeroCamera::OnStarted() { _baseX = GetTransform().Position().x; }

void HeroCamera::OnAfterFrame() {
  if (!_hero) {
    // Only until the hero exists: the level builds it in its first frame.
    _hero = vx::Engine::Current().GetWorld().FindComponent<HeroView>();
    if (!_hero) return;
  }
  vx::Transform& transform = GetTransform();
  glm::vec3 position = transform.Position();
  // Computed afresh from the base, so nothing accumulates: base 0, share 0.5 and hero x 2 give 1.
  position.x = _baseX + _follow * _hero->GetTransform().Position().x;
  transform.SetPosition(position);
}

} // namespace voltrix
