#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"

namespace vx {
class Material;
class MeshRenderer;
class SceneObject;
} // namespace vx

namespace voltrix {

class Item;

// The root of every road section: a floor, the items to collect and, on some sections, trap zones. The
// pools use the section's active state alone to tell a section on the road from a free one, and its item
// list to hand items the motion template and to bring collected items back when the section is recycled.
//
// The three Change* commands prepare section templates in a tool; the running game never calls them.
class RoadSection final : public vx::Component {
public:
  void Configure(vx::ConfigReader& config) override;

  std::span<Item* const> Items() const { return _items; }
  // Brings every trap zone of the section back up, for the section's next lap on the road.
  void RestoreTrapZones();

  // The floor's local scale becomes _scalingFloor.
  void ChangeScalingFloor();
  // _targetMaterialFloor becomes the material of _meshRenderer.
  void ChangeMaterialFloor();
  // Every item rises by _itemPositionY in world space; running it again raises them again.
  void ChangeItemPositionY();

private:
  std::vector<Item*> _items; // in this section's own tree
  glm::vec3 _scalingFloor{6.0f, 0.15f, 7.5f};
  vx::SceneObject* _floor = nullptr;
  vx::MeshRenderer* _meshRenderer = nullptr;
  std::shared_ptr<vx::Material> _targetMaterialFloor;
  float _itemPositionY = 0.0f; // world units
};

} // namespace voltrix
