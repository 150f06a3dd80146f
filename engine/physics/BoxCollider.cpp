/*
 * Turns the configured local box into the world box that physics tests, computed afresh from the
 * transform on each call.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Transform.h"

namespace vx {

VX_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Configure(ConfigReader& reader) {
  reader.Field("center", _center);
  reader.Field("size", _size);
  ConfigureCollider(reader);
}

Aabb BoxCollider::WorldBounds() const {
  const Transform& transform = GetTransform();
  const glm::vec3 scale = transform.LossyScale();
  // FromCenterSize takes the size's absolute value, so a negative scale still gives min <= max.
  return Aabb::FromCenterSize(transform.Position() + scale * _center, scale * _size);
}

} // namespace vx
