#include "app/autoplay/RoadView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/hero/HeroEnergy.h"
#include "game/road/BoosterView.h"
#include "game/road/Item.h"
#include "game/road/RoadSection.h"
#include "game/road/TrapZone.h"

namespace voltrix::app {

namespace {

constexpr float kLookAhead = 90.0f; // world units: about as far as the fog lets a player see
constexpr float kSunkBelow = 0.2f;  // a trap zone whose top is this far under the road top has been set off
constexpr float kSpeedSmoothing = 0.2f;

// The collider found once, when it is live now.
const vx::BoxCollider* Live(const vx::BoxCollider* collider) {
  return collider != nullptr && collider->IsActiveAndEnabled() ? collider : nullptr;
}

} // namespace

bool RoadView::Look(const vx::World& world, float delta) {
  if (!_energy) FindHero(world);
  const HeroEnergy* energy = _energy.Get();
  if (energy == nullptr || !energy->Owner().ActiveInHierarchy()) return false;

  const vx::SceneObject& hero = energy->Owner();
  const glm::vec3 previous = _heroPosition;
  _heroPosition = hero.GetTransform().Position();
  // A frame's step, not the jump to a new level's start.
  const float step = std::fabs(_heroPosition.x - previous.x);
  if (delta > 0.0f && step < 1.0f) _heroSideSpeed = std::max(_heroSideSpeed, step / delta);
  _heroCenter = _heroPosition;
  if (const vx::BoxCollider* body = Live(_heroBody)) {
    const vx::Aabb bounds = body->WorldBounds();
    _heroCenter = (bounds.min + bounds.max) * 0.5f;
    _heroHalfWidth = (bounds.max.x - bounds.min.x) * 0.5f;
    _heroFrontZ = bounds.max.z;
  } else {
    _heroFrontZ = _heroPosition.z;
  }
  // The road's sections are laid after the robot stands: look for them until they are there.
  if (_sections.empty()) FindSections(world);
  Collect();
  EstimateSpeed(delta);
  return energy->IsReducing();
}

void RoadView::FindHero(const vx::World& world) {
  // A new level: its robot and road are new too.
  _sections.clear();
  _items.clear();
  _traps.clear();
  _tracking = false;
  _roadSpeed = 0.0f;
  _energy = world.FindComponent<HeroEnergy>();
  _heroBody = _energy ? _energy.Get()->Owner().GetComponent<vx::BoxCollider>() : nullptr;
}

void RoadView::FindSections(const vx::World& world) {
  float minX = std::numeric_limits<float>::max();
  float maxX = std::numeric_limits<float>::lowest();
  world.ForEachObject([&](vx::SceneObject& object) {
    RoadSection* section = object.GetComponent<RoadSection>();
    if (section == nullptr) return;
    SectionThings entry{section, _items.size(), 0, _traps.size(), 0};
    for (const Item* item : section->Items()) {
      if (item == nullptr) continue;
      const bool booster = dynamic_cast<const BoosterView*>(item) != nullptr;
      _items.push_back({&item->Owner(), item->Owner().GetComponent<vx::BoxCollider>(),
                        booster ? RoadThing::Kind::Booster : RoadThing::Kind::Battery});
    }
    _found.clear();
    object.GetComponentsInChildren<TrapZone>(_found, true);
    for (const TrapZone* trap : _found) {
      _traps.push_back({&trap->Owner(), trap->Owner().GetComponent<vx::BoxCollider>(), RoadThing::Kind::Trap});
      _longestTrapDrain = std::max(_longestTrapDrain, trap->InfluenceTime());
    }
    entry.items = _items.size() - entry.firstItem;
    entry.traps = _traps.size() - entry.firstTrap;
    _sections.push_back(entry);
    for (const vx::Transform* child : object.GetTransform().Children()) {
      if (child->Owner().Name() != "Floor") continue;
      const float halfWidth = std::fabs(child->LossyScale().x) * 0.5f;
      minX = std::min(minX, child->Position().x - halfWidth);
      maxX = std::max(maxX, child->Position().x + halfWidth);
      _roadTopY = child->Position().y + std::fabs(child->LossyScale().y) * 0.5f;
    }
  });
  if (minX < maxX) {
    _roadMinX = minX;
    _roadMaxX = maxX;
  }
}

void RoadView::Collect() {
  _ahead.clear();
  const auto add = [this](RoadThing::Kind kind, const vx::Aabb& bounds) {
    const float distance = bounds.min.z - _heroFrontZ;
    if (bounds.max.z < _heroPosition.z - 1.0f || distance > kLookAhead) return;
    _ahead.push_back({kind, bounds.min.x, bounds.max.x, distance, bounds.max.z - bounds.min.z});
  };
  for (const SectionThings& entry : _sections) {
    const RoadSection* section = entry.section.Get();
    if (section == nullptr || !section->Owner().ActiveInHierarchy()) continue;
    for (std::size_t i = entry.firstItem; i < entry.firstItem + entry.items; ++i) {
      const Thing& item = _items[i];
      if (!item.owner->ActiveInHierarchy()) continue;
      if (const vx::BoxCollider* collider = Live(item.collider)) add(item.kind, collider->WorldBounds());
    }
    for (std::size_t i = entry.firstTrap; i < entry.firstTrap + entry.traps; ++i) {
      const Thing& trap = _traps[i];
      const vx::BoxCollider* collider = Live(trap.collider);
      if (collider == nullptr || !trap.owner->ActiveInHierarchy()) continue;
      const vx::Aabb bounds = collider->WorldBounds();
      if (bounds.max.y < _roadTopY - kSunkBelow) continue; // set off and sunk: harmless now
      add(RoadThing::Kind::Trap, bounds);
    }
  }
  std::sort(_ahead.begin(), _ahead.end(),
            [](const RoadThing& a, const RoadThing& b) { return a.distance < b.distance; });
}

void RoadView::EstimateSpeed(float delta) {
  // The road comes at the robot: follow the nearest thing ahead from one look to the next. A thing that
  // passes the robot hands over to the next one, which is farther away: that look only starts following.
  const RoadThing* nearest = nullptr;
  for (const RoadThing& thing : _ahead)
    if (thing.distance > 0.0f) {
      nearest = &thing;
      break;
    }
  if (nearest == nullptr) {
    _tracking = false;
    return;
  }
  const float step = _trackedDistance - nearest->distance;
  if (_tracking && delta > 0.0f && step > 0.0f && step < 5.0f) {
    const float measured = step / delta;
    _roadSpeed = _roadSpeed <= 0.0f ? measured : _roadSpeed + (measured - _roadSpeed) * kSpeedSmoothing;
  }
  _tracking = true;
  _trackedDistance = nearest->distance;
}

} // namespace voltrix::app
