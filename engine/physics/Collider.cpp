/*
 * Ties a collider's presence in the current engine's Physics to its enabled state.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"

namespace vx {

int Collider::Layer() const { return Owner().Layer(); }

void Collider::OnEnabled() { Engine::Current().GetPhysics().Add(*this); }

void Collider::OnDisabled() { Engine::Current().GetPhysics().Remove(*this); }

// Physics::Add chooses the list by this flag, so a joined collider leaves before the change and
// joins after it; otherwise it would stay in the old list.
void Collider::SetRaysOnly(bool raysOnly) {
  if (raysOnly == _raysOnly) return;
  const bool inWorld = IsActiveAndEnabled();
  if (inWorld) Engine::Current().GetPhysics().Remove(*this);
  _raysOnly = raysOnly;
  if (inWorld) Engine::Current().GetPhysics().Add(*this);
}

void Collider::ConfigureCollider(ConfigReader& reader) {
  reader.Field("isTrigger", _isTrigger);
  reader.Field("raysOnly", _raysOnly);
}

} // namespace vx
