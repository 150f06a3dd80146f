#include "app/render/CameraView.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace voltrix::app {

CameraView CameraView::Of(const vx::Camera& camera, glm::vec3 shake) {
  CameraView v;
  const vx::Transform& t = camera.GetTransform();
  const glm::quat rotation = t.Rotation();
  v.right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
  v.up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
  v.forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
  v.position = t.Position() + v.right * shake.x + v.up * shake.y + v.forward * shake.z;
  // The engine's view, moved by the shake: translating the view by minus the offset in camera space.
  v.view = glm::translate(glm::mat4(1.0f), -shake) * camera.ViewMatrix();
  v.projection = camera.ProjectionMatrix();
  v.viewProjection = v.projection * v.view;

  // The horizon: where a far point straight ahead, level with the camera, lands on the screen.
  glm::vec3 level(v.forward.x, 0.0f, v.forward.z);
  if (glm::length(level) < 1e-4f) {
    v.horizon = v.forward.y < 0.0f ? 2.0f : -2.0f; // looking straight down (or up): the sky is off screen
  } else {
    const glm::vec4 clip =
        v.viewProjection * glm::vec4(v.position + glm::normalize(level) * camera.FarClip() * 0.5f, 1.0f);
    v.horizon = clip.w > 0.0f ? clip.y / clip.w : 2.0f;
  }
  return v;
}

} // namespace voltrix::app
