/*
 * Keeps the joined colliders in two lists, answers ray casts from both and finds trigger contacts
 * among the ordinary ones. Step takes a snapshot of boxes and trigger flags, matches the
 * overlapping pairs against the last step's contacts, then tells the components about the new
 * ones. Contacts are stored as indices into the collider list, so Remove has to renumber them. It
 * may run in the middle of reporting, when a handler disables a collider.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace vx {

namespace {
constexpr std::size_t kColliderCapacity = 1024;
constexpr std::size_t kContactCapacity = 1024;
constexpr std::size_t kBeganCapacity = 256;
} // namespace

Physics::Physics(Engine&) : _broadPhase(kColliderCapacity) {
  _colliders.reserve(kColliderCapacity);
  _raysOnly.reserve(kColliderCapacity);
  _bounds.reserve(kColliderCapacity);
  _triggers.reserve(kColliderCapacity);
  _contacts.reserve(kContactCapacity);
  _nextContacts.reserve(kContactCapacity);
  _began.reserve(kBeganCapacity);
  _pairs.reserve(kContactCapacity);
}

void Physics::Add(Collider& collider) {
  assert(std::find(_colliders.begin(), _colliders.end(), &collider) == _colliders.end());
  assert(std::find(_raysOnly.begin(), _raysOnly.end(), &collider) == _raysOnly.end());
  if (collider.IsRaysOnly()) _raysOnly.push_back(&collider);
  else _colliders.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
  if (auto it = std::find(_raysOnly.begin(), _raysOnly.end(), &collider); it != _raysOnly.end()) {
    _raysOnly.erase(it);
    return;
  }
  auto it = std::find(_colliders.begin(), _colliders.end(), &collider);
  if (it == _colliders.end()) return;
  const auto index = static_cast<std::uint32_t>(it - _colliders.begin());
  _colliders.erase(it);
  // Erasing shifts later colliders down by one. Removing index 2 drops contact (1,2) and turns
  // (1,3) into (1,2); the order of the remaining contacts does not change.
  std::erase_if(_contacts, [index](const Contact& c) { return c.ia == index || c.ib == index; });
  for (Contact& c : _contacts) {
    if (c.ia > index) --c.ia;
    if (c.ib > index) --c.ib;
  }
  // Reports are blanked, not erased, because ReportBegan may be walking this list by index.
  for (Began& report : _began) {
    if (report.a == &collider || report.b == &collider) report = {nullptr, nullptr};
  }
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layer) const {
  std::optional<RaycastHit> nearest;
  auto test = [&](Collider* collider) {
    if (layer != AnyLayer && collider->Layer() != layer) return;
    // The box is computed here, not taken from the step's snapshot, so a ray meets colliders where
    // they are now.
    const std::optional<float> entry = collider->WorldBounds().RayEntry(ray);
    if (!entry || *entry > maxDistance) return;
    // On equal distances the first one tested stays, so ordinary colliders win over rays-only
    // ones.
    if (nearest && nearest->distance <= *entry) return;
    nearest = RaycastHit{ray.PointAt(*entry), *entry, collider};
  };
  for (Collider* collider : _colliders) test(collider);
  for (Collider* collider : _raysOnly) test(collider);
  return nearest;
}

void Physics::Step() {
  RefreshBounds();
  FindContacts();
  ReportBegan();
}

// Entry i of both lists belongs to collider i, which FindContacts relies on when it looks up a
// pair.
void Physics::RefreshBounds() {
  _bounds.clear();
  _triggers.clear();
  for (const Collider* collider : _colliders) {
    _bounds.push_back(collider->WorldBounds());
    _triggers.push_back(collider->IsTrigger());
  }
}

void Physics::FindContacts() {
  _began.clear();
  _nextContacts.clear();
  _broadPhase.FindOverlaps(_bounds, _pairs);
  // Both lists are in (a, b) order: one pass carries over the contacts seen again and finds the new ones;
  // those not seen again ended.
  std::size_t kept = 0;
  for (const BroadPhase::Pair& pair : _pairs) {
    if (!_triggers[pair.a] && !_triggers[pair.b]) continue;
    Collider& a = *_colliders[pair.a];
    Collider& b = *_colliders[pair.b];
    if (&a.Owner() == &b.Owner()) continue;
    // With old contacts (0,2), (1,3) and pairs (0,2), (1,2), (1,3), the first and last are carried
    // over and (1,2) is new.
    while (kept < _contacts.size() &&
           (_contacts[kept].ia < pair.a || (_contacts[kept].ia == pair.a && _contacts[kept].ib < pair.b)))
      ++kept;
    if (kept < _contacts.size() && _contacts[kept].ia == pair.a && _contacts[kept].ib == pair.b) {
      _nextContacts.push_back(_contacts[kept++]);
      continue;
    }
    _nextContacts.push_back({pair.a, pair.b});
    _began.push_back({&a, &b});
  }
  // Swapped before any handler runs, so a Remove during reporting edits the current contacts. Both
  // buffers keep their capacity.
  _contacts.swap(_nextContacts);
}

void Physics::ReportBegan() {
  // Handlers may deactivate objects, which removes colliders and drops their reports; `_began` itself only
  // grows in FindContacts, so indices stay valid.
  for (std::size_t i = 0; i < _began.size(); ++i) {
    if (_began[i].a == nullptr) continue;
    // After a false the report's pointers are null, so the second side must not be looked up.
    if (!Tell(_began[i].a->Owner(), *_began[i].b, i)) continue;
    Tell(_began[i].b->Owner(), *_began[i].a, i);
  }
  _began.clear();
}

bool Physics::Tell(SceneObject& object, Collider& other, std::size_t reportIndex) {
  // The count is fixed up front, so a component appended by a handler is not told of this contact.
  const std::size_t count = object.Components().size();
  for (std::size_t k = 0; k < count; ++k) {
    Component& component = *object.Components()[k];
    if (component.IsActiveAndEnabled()) component.OnTriggerEntered(other);
    // Checked after each handler, since any of them may have made one of the two colliders leave.
    if (_began[reportIndex].a == nullptr) return false;
  }
  return true;
}

} // namespace vx
