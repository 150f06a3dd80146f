#pragma once
// Camera: a perspective view of the scene, and conversions between screen, viewport and world points.
//
// Axes: the world's +x is right, +y up, +z forward, away from the viewer. The hero stands near z = 0
// facing +z; the road lies ahead of it along +z and its sections come towards the camera (decreasing
// z) until they pass behind it. A camera looks along its local +z, with local +y up and local +x to the
// right of the screen. That is a left-handed view: ProjectionMatrix maps view-space +z into the screen
// (clip depth -1..1), so the renderer draws the right-handed meshes with clockwise front faces.
//
// Points: screen points are pixels from the top-left corner of the screen (as Input reports them);
// viewport points are 0..1 from the bottom-left corner, with z the distance in front of the camera
// along its view direction. The screen size is the engine's (Engine::ScreenWidth/ScreenHeight).
//
// Template fields: "fieldOfView" (vertical, degrees, default 60), "near" (0.3), "far" (1000),
// "main" (true), "background" (colour the renderer clears to).

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Ray.h"

namespace vx {

class Camera final : public Component {
public:
  void Configure(ConfigReader& reader) override;
  void OnEnabled() override;
  void OnDisabled() override;

  // The scene's main camera: the first enabled camera on an active object whose main flag is set, in
  // the order they became enabled. nullptr when there is none.
  static Camera* Main();

  float FieldOfView() const { return _fieldOfView; } // degrees, vertical
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  // How far the picture's centre sits above the view direction, as a share of the picture's half-height
  // (0: centred, the default). The view direction stays; the picture shows more above it (or below, when
  // negative), as a lens shifted in its mount would.
  float LensShift() const { return _lensShift; }
  void SetLensShift(float share) { _lensShift = share; }
  float NearClip() const { return _near; }
  float FarClip() const { return _far; }
  void SetClipPlanes(float nearDistance, float farDistance);
  bool IsMain() const { return _main; }
  void SetMain(bool main) { _main = main; }
  const glm::vec4& Background() const { return _background; }
  void SetBackground(const glm::vec4& colour) { _background = colour; }

  glm::vec2 ScreenSize() const; // pixels
  float Aspect() const;         // width / height

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;

  // From the near plane through the screen point, normalised direction.
  Ray ScreenPointToRay(glm::vec2 screenPixels) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  // x, y in screen pixels from the top-left corner; z the distance in front of the camera.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;

private:
  // Camera-space point (x right, y up, z forward) at viewport (x, y) and depth z.
  glm::vec3 ViewportToCameraSpace(glm::vec3 viewport) const;

  float _fieldOfView = 60.0f; // degrees
  float _lensShift = 0.0f;    // share of the half-height
  float _near = 0.3f;         // world units
  float _far = 1000.0f;       // world units
  bool _main = true;
  glm::vec4 _background{0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace vx
