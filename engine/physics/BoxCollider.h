#pragma once
// BoxCollider: a box given in the object's local space (centre and size), placed in the world by the
// object's world position and lossy scale and kept axis-aligned: rotations do not turn it.
//
// Template fields: "center": [x, y, z], "size": [x, y, z], "isTrigger": bool, "raysOnly": bool.

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace vx {

class BoxCollider final : public Collider {
public:
  void Configure(ConfigReader& reader) override;

  const glm::vec3& Center() const { return _center; }
  void SetCenter(const glm::vec3& center) { _center = center; }
  const glm::vec3& Size() const { return _size; }
  void SetSize(const glm::vec3& size) { _size = size; }

  Aabb WorldBounds() const override;

private:
  glm::vec3 _center{0.0f}; // local units
  glm::vec3 _size{1.0f};   // local units
};

} // namespace vx
