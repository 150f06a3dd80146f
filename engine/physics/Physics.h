#pragma once
// Physics: the colliders of the world, ray casts against them and trigger contacts.
//
// Contacts: after the components' OnPhysicsStep of each step, every pair of colliders on different
// objects, at least one of them a trigger, whose boxes overlap is a contact. A contact that began in this
// step is reported once to both sides: Component::OnTriggerEntered(other) on every active, enabled
// component of the first collider's object, then of the second's. It is reported again only after the
// boxes have separated for at least one step.
// A collider that is disabled or whose object is deactivated leaves the world at once and loses its
// contacts; enabled again while still overlapping, it begins new ones at the next step. A report not yet
// delivered when one of its colliders leaves (say, the first side's handler hides the other object) is
// dropped for the side still to be told.
//
// The overlapping pairs come from a sweep along the road (BroadPhase), in the order a test of every pair
// finds them in. Nothing is allocated per step while the counts stay within the reserved capacity.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/Aabb.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace vx {

class Engine;

class Collider;
class SceneObject;

class Physics final {
public:
  static constexpr int AnyLayer = -1;

  explicit Physics(Engine& engine);

  // The nearest collider on `layer` (a Layers index, or AnyLayer) that the ray enters within
  // `maxDistance`. Triggers and rays-only colliders are hit too.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layer) const;

  std::size_t ColliderCount() const { return _colliders.size(); }
  // The colliders that make contacts (not the rays-only ones), in the order they joined, which is the
  // order contacts are reported in.
  const std::vector<Collider*>& Colliders() const { return _colliders; }

  void Step();

private:
  friend class Collider;

  // A pair whose boxes overlapped in the last step, by the pair's indices in `_colliders` (ia < ib), kept
  // in step with it.
  struct Contact {
    std::uint32_t ia;
    std::uint32_t ib;
  };
  struct Began {
    Collider* a; // nullptr once it left the world before being told
    Collider* b;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);

  void RefreshBounds();
  void FindContacts();
  void ReportBegan();
  // Tells the components of `object`; false when the report was dropped while doing so.
  bool Tell(SceneObject& object, Collider& other, std::size_t reportIndex);

  std::vector<Collider*> _colliders; // registration order, which is the order contacts are reported in
  std::vector<Collider*> _raysOnly;  // found by ray casts alone, in registration order
  std::vector<Aabb> _bounds;         // per collider, refreshed at each step
  std::vector<bool> _triggers;       // per collider, refreshed at each step
  // Sorted by (ia, ib): the order the broad phase hands out the pairs in, so a step matches them in one
  // pass. Leaving the world keeps the order of the others, so it stays sorted.
  std::vector<Contact> _contacts;
  std::vector<Contact> _nextContacts; // the step's contacts while they are matched
  std::vector<Began> _began;
  BroadPhase _broadPhase;
  std::vector<BroadPhase::Pair> _pairs; // overlapping boxes of the step
};

} // namespace vx
