/*
 * Turns a transform, a vertical field of view, two clip distances and a lens shift into view and
 * projection matrices, and converts points between screen, viewport and world. While enabled, a
 * camera is listed in the engine's render model, which is where the lookup of the main camera
 * searches. World conversions work through camera space: the placement's rotation and position,
 * then the half-extents of the picture at depth 1 scaled by depth. The matrix and the point
 * conversions apply the lens shift separately, so a change to one must be matched in the others.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderScene.h"

namespace vx {

VX_REGISTER_COMPONENT(Camera);

namespace {
constexpr float kMinDepth = 1e-6f; // world units; keeps points at the camera's own plane finite
}

void Camera::Configure(ConfigReader& reader) {
  reader.Field("fieldOfView", _fieldOfView);
  reader.Field("near", _near, Positive);
  reader.Field("far", _far);
  reader.Field("main", _main);
  reader.Color("background", _background);
  // Both checks run after all fields are read, so defaults count too: a template with only "near":
  // 2000 fails against the default far of 1000.
  if (!(_fieldOfView > 0.0f && _fieldOfView < 180.0f)) reader.Fail("fieldOfView", "expected degrees in (0, 180)");
  if (!(_far > _near)) reader.Fail("far", "expected a distance beyond \"near\"");
}

void Camera::OnEnabled() { Engine::Current().RenderModel().Add(*this); }

void Camera::OnDisabled() { Engine::Current().RenderModel().Remove(*this); }

Camera* Camera::Main() {
  if (!Engine::HasCurrent()) return nullptr;
  for (Camera* camera : Engine::Current().RenderModel().Cameras())
    if (camera->IsMain() && camera->IsActiveAndEnabled()) return camera;
  return nullptr;
}

void Camera::SetClipPlanes(float nearDistance, float farDistance) {
  _near = nearDistance;
  _far = farDistance;
}

glm::vec2 Camera::ScreenSize() const {
  const Engine& engine = Engine::Current();
  return {static_cast<float>(engine.ScreenWidth()), static_cast<float>(engine.ScreenHeight())};
}

float Camera::Aspect() const {
  const glm::vec2 size = ScreenSize();
  // A screen of zero height gives 1 instead of a division by zero.
  return size.y > 0.0f ? size.x / size.y : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  // The inverse of the camera's placement without its scale.
  const glm::mat4 placement = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(placement);
}

glm::mat4 Camera::ProjectionMatrix() const {
  glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _near, _far);
  // The shift moves clip-space y by the share of the half-height, in proportion to the depth (clip w).
  projection[2][1] = -_lensShift;
  return projection;
}

glm::vec3 Camera::ViewportToCameraSpace(glm::vec3 viewport) const {
  const float halfHeight = std::tan(glm::radians(_fieldOfView) * 0.5f); // at depth 1
  const float halfWidth = halfHeight * Aspect();
  const float x = (viewport.x * 2.0f - 1.0f) * halfWidth;
  // Undoes the projection's shift. With a shift of 0.2, viewport y 0.4 gives 0.8 - 1 + 0.2 = 0, a
  // point straight along the view direction.
  const float y = (viewport.y * 2.0f - 1.0f + _lensShift) * halfHeight;
  return {x * viewport.z, y * viewport.z, viewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * ViewportToCameraSpace(viewport);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  const Transform& t = GetTransform();
  const glm::vec3 local = glm::inverse(t.Rotation()) * (world - t.Position());
  // Only the divisor is clamped, with its sign kept; the returned z is the true depth, so a
  // negative z tells callers that the point lies behind the camera, where x and y come out
  // mirrored.
  const float depth = std::abs(local.z) < kMinDepth ? std::copysign(kMinDepth, local.z) : local.z;
  const float halfHeight = std::tan(glm::radians(_fieldOfView) * 0.5f);
  const float halfWidth = halfHeight * Aspect();
  return {(local.x / (depth * halfWidth) + 1.0f) * 0.5f, (local.y / (depth * halfHeight) - _lensShift + 1.0f) * 0.5f,
          local.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  const glm::vec3 viewport = WorldToViewportPoint(world);
  const glm::vec2 size = ScreenSize();
  // Viewport y grows upwards and screen y downwards, hence the flip.
  return {viewport.x * size.x, (1.0f - viewport.y) * size.y, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
  const glm::vec2 size = ScreenSize();
  return {screen.x / size.x, 1.0f - screen.y / size.y, screen.z};
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPixels) const {
  const glm::vec3 viewport = ScreenToViewportPoint({screenPixels, 1.0f});
  const Transform& t = GetTransform();
  const glm::quat rotation = t.Rotation();
  Ray ray;
  // Depth 1 is arbitrary, since normalising removes it. The origin is at depth _near along the
  // view direction, so off-centre rays start farther than _near from the camera.
  ray.direction = glm::normalize(rotation * ViewportToCameraSpace(viewport));
  ray.origin = t.Position() + rotation * ViewportToCameraSpace({viewport.x, viewport.y, _near});
  return ray;
}

} // namespace vx
