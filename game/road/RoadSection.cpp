#include "game/road/RoadSection.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/road/Item.h"

namespace voltrix {

VX_REGISTER_COMPONENT(RoadSection);

void RoadSection::Configure(vx::ConfigReader& config) {
  config.ReferenceList("_items", _items);
  config.Field("_scalingFloor", _scalingFloor);
  config.Reference("_floor", _floor);
  config.Reference("_meshRenderer", _meshRenderer);
  vx::ReadMaterial(config, "_targetMaterialFloor", _targetMaterialFloor);
  config.Field("_itemPositionY", _itemPositionY);
}

// The commands leave the section as it is when what they change was not configured.

void RoadSection::ChangeScalingFloor() {
  if (_floor != nullptr) _floor->GetTransform().SetLocalScale(_scalingFloor);
}

void RoadSection::ChangeMaterialFloor() {
  if (_meshRenderer != nullptr && _targetMaterialFloor != nullptr)
    _meshRenderer->SetSharedMaterial(_targetMaterialFloor);
}

void RoadSection::ChangeItemPositionY() {
  for (Item* item : _items) {
    vx::Transform& transform = item->GetTransform();
    glm::vec3 position = transform.Position();
    position.y += _itemPositionY;
    transform.SetPosition(position);
  }
}

} // namespace voltrix
