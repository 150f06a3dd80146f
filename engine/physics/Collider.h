#pragma once
// Collider: the base of every physics shape. A collider takes part in ray casts and trigger contacts while
// it is enabled and its object is active; its layer is its object's layer. A rays-only collider (template
// field "raysOnly") is found by ray casts and never makes a contact: a touch area larger than the body.

#include "engine/core/Component.h"
#include "engine/physics/Aabb.h"

namespace vx {

class Collider : public Component {
public:
  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
  bool IsRaysOnly() const { return _raysOnly; }
  // A collider in the world leaves it and joins again: it loses its contacts.
  void SetRaysOnly(bool raysOnly);
  int Layer() const;

  // The world-space box the shape is tested as, from the object's current placement.
  virtual Aabb WorldBounds() const = 0;

  // Final: joining and leaving the physics world must not depend on a subclass remembering to.
  void OnEnabled() final;
  void OnDisabled() final;

protected:
  void ConfigureCollider(ConfigReader& reader);

private:
  bool _isTrigger = false;
  bool _raysOnly = false;
};

} // namespace vx
