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

constexpr float kLookAhead = 90.0f;  // world units: about as far as the fog lets a player see
constexpr float kSunkBelow = 0.2f;   // a trap zone whose top is this far under the road top has been set off
constexpr float kSpeedSmoothing = 0.2f;

const vx::BoxCollider* ColliderOf(const vx::SceneObject& object) {
  const vx::BoxCollider* collider = object.GetComponent<vx::BoxCollider>();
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
  if (const vx::BoxCollider* body = ColliderOf(hero)) {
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
  _traps.clear();
  _tracking = false;
  _roadSpeed = 0.0f;
  _energy = world.FindComponent<HeroEnergy>();
}

void RoadView::FindSections(const vx::World& world) {
  float minX = std::numeric_limits<float>::max();
  float maxX = std::numeric_limits<float>::lowest();
  world.ForEachObject([&](vx::SceneObject& object) {
    RoadSection* section = object.GetComponent<RoadSection>();
    if (section == nullptr) return;
    SectionTraps entry{section, _traps.size(), 0};
    object.GetComponentsInChildren<TrapZone>(_traps, true);
    entry.count = _traps.size() - entry.first;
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
  for (const TrapZone* trap : _traps) _longestTrapDrain = std::max(_longestTrapDrain, trap->InfluenceTime());
}

void RoadView::Collect() {
  _ahead.clear();
  const auto add = [this](RoadThing::Kind kind, const vx::Aabb& bounds) {
    const float distance = bounds.min.z - _heroFrontZ;
    if (bounds.max.z < _heroPosition.z - 1.0f || distance > kLookAhead) return;
    _ahead.push_back({kind, bounds.min.x, bounds.max.x, distance, bounds.max.z - bounds.min.z});
  };
  for (const SectionTraps& entry : _sections) {
    const RoadSection* section = entry.section.Get();
    if (section == nullptr || !section->Owner().ActiveInHierarchy()) continue;
    for (const Item* item : section->Items()) {
      if (item == nullptr || !item->Owner().ActiveInHierarchy()) continue;
      const vx::BoxCollider* collider = ColliderOf(item->Owner());
      if (collider == nullptr) continue;
      const bool booster = dynamic_cast<const BoosterView*>(item) != nullptr;
      add(booster ? RoadThing::Kind::Booster : RoadThing::Kind::Battery, collider->WorldBounds());
    }
    for (std::size_t i = entry.first; i < entry.first + entry.count; ++i) {
      const vx::BoxCollider* collider = ColliderOf(_traps[i]->Owner());
      if (collider == nullptr || !_traps[i]->Owner().ActiveInHierarchy()) continue;
      const vx::Aabb bounds = collider->WorldBounds();
      if (bounds.max.y < _roadTopY - kSunkBelow) continue; // set off and sunk: harmless now
      add(RoadThing::Kind::Trap, bounds);
    }
  }
  std::sort(_ahead.begin(), _ahead.end(), [](const RoadThing& a, const RoadThing& b) { return a.distance < b.distance; });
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
