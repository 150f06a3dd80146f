#include "app/render/ViewVolume.h"

namespace voltrix::app {

ViewVolume::ViewVolume(const glm::mat4& viewProjection, glm::vec3 position, float fogEnd)
    : _planes{}, _position(position), _fogEnd(fogEnd) {
  // The clip-space bounds -w <= x, y, z <= w, each a plane in world space: the fourth row plus or minus
  // one of the others.
  const glm::mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    _planes[static_cast<std::size_t>(axis * 2)] = rows[3] + rows[axis];
    _planes[static_cast<std::size_t>(axis * 2 + 1)] = rows[3] - rows[axis];
  }
  for (glm::vec4& plane : _planes) {
    const float length = glm::length(glm::vec3(plane));
    if (length > 0.0f) plane /= length;
  }
}

bool ViewVolume::MaySee(glm::vec3 centre, float radius) const {
  const glm::vec3 away = centre - _position;
  const float reach = _fogEnd + radius;
  if (glm::dot(away, away) > reach * reach) return false;
  for (const glm::vec4& plane : _planes)
    if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
  return true;
}

} // namespace voltrix::app
