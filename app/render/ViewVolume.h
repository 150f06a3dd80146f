#pragma once
// ViewVolume: what a camera can show of the world: the inside of its view frustum, up to the fog's end
// (beyond it a mesh would show only as fog, which the sky under the horizon shows too). A mesh whose
// bounding sphere lies wholly outside is not drawn.

#include <array>
#include <glm/glm.hpp>

namespace voltrix::app {

class ViewVolume {
public:
  // `viewProjection`: world to clip space, depth -1..1. `position`: the camera's, world units.
  // `fogEnd`: the distance from the camera at which the fog covers everything.
  ViewVolume(const glm::mat4& viewProjection, glm::vec3 position, float fogEnd);


  // False only when no part of the sphere can be in the picture.
  bool MaySee(glm::vec3 centre, float radius) const;

private:
  std::array<glm::vec4, 6> _planes; // xyz: unit normal pointing inside, w: offset
  glm::vec3 _position;
  float _fogEnd;
};

} // namespace voltrix::app
