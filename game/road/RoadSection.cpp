/*
 * Reads a section's items, floor and material settings, and restores its trap zones when
 * ObjectPools recycles it. Items come from a configured list, while trap zones are found by
 * walking the section's transform tree each time, so a zone needs no entry in the configuration.
 * The Change* commands apply the configured values to the floor, renderer and items.
 */
#include "game/road/RoadSection.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/road/Item.h"
#include "game/road/TrapZoneAnimator.h"

namespace voltrix {

VX_REGISTER_COMPONENT(RoadSection);

void RoadSection::Configure(vx::ConfigReader& config) {
  config.ReferenceList("_items", _items);
  config.Field("_scalingFloor", _scalingFloor);
  config.OptionalReference("_floor", _floor);
  config.OptionalReference("_meshRenderer", _meshRenderer);
  vx::ReadMaterial(config, "_targetMaterialFloor", _targetMaterialFloor);
  config.Field("_itemPositionY", _itemPositionY);
}

namespace {

// Walks the tree in place: recycling happens in the running frame, which allocates nothing.
void RestoreTrapZonesUnder(vx::Transform& transform) {
  // Finding a zone does not end the descent, so zones nested below another one are restored too.
  if (TrapZoneAnimator* zone = transform.Owner().GetComponent<TrapZoneAnimator>()) zone->Restore();
  for (vx::Transform* child : transform.Children())
    RestoreTrapZonesUnder(*child);
}

} // namespace

void RoadSection::RestoreTrapZones() { RestoreTrapZonesUnder(GetTransform()); }

// The commands leave the section as it is when what they change was not configured.

void RoadSection::ChangeScalingFloor() {
  if (_floor != nullptr) _floor->GetTransform().SetLocalScale(_scalingFloor);
}

void RoadSection::ChangeMaterialFloor() {
  if (_meshRenderer != nullptr && _targetMaterialFloor != nullptr)
    _meshRenderer->SetSharedMaterial(_targetMaterialFloor);
}

void RoadSection::ChangeItemPositionY() {
  // Only y changes: an item at height 1 with _itemPositionY 0.5 ends at 1.5.
  for (Item* item : _items) {
    vx::Transform& transform = item->GetTransform();
    glm::vec3 position = transform.Position();
    position.y += _itemPositionY;
    transform.SetPosition(position);
  }
}

} // namespace voltrix
