#pragma once
// CameraView: what the passes of one frame need to know of the main camera, worked out once per frame.

#include <glm/glm.hpp>

namespace vx {
class Camera;
}

namespace voltrix::app {

struct CameraView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::mat4 viewProjection{1.0f};
  glm::vec3 position{0.0f};
  glm::vec3 right{1.0f, 0.0f, 0.0f}; // world directions of the screen's axes
  glm::vec3 up{0.0f, 1.0f, 0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  float horizon = 0.0f; // where the horizon crosses the viewport, -1 (bottom) to 1 (top)

  // The camera as placed, moved by `shake` (world units, along its own axes).
  static CameraView Of(const vx::Camera& camera, glm::vec3 shake);
};

} // namespace voltrix::app
