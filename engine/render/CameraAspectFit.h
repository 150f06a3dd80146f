#pragma once
// CameraAspectFit: on a screen narrower than a reference aspect (a 20:9 phone against 9:16), widens its
// camera's vertical field of view so the horizontal one stays what the reference shows: a model framed
// for 9:16 keeps its width on the screen and gains room above and below instead of filling it.
//
// Template fields: "referenceAspect" (width / height, default 0.5625).

#include "engine/core/Component.h"

namespace vx {

class Camera;

class CameraAspectFit final : public Component {
public:
  void Configure(ConfigReader& reader) override;
  void OnCreated() override;
  void OnAfterFrame() override;

  // The vertical field of view (degrees) that shows at `aspect` what `referenceFieldOfView` shows at the
  // reference aspect; the reference itself on wider screens.
  static float FieldOfViewFor(float referenceFieldOfView, float referenceAspect, float aspect);

private:
  float _referenceAspect = 0.5625f;
  float _referenceFieldOfView = 60.0f; // degrees, the camera's own at creation
  Camera* _camera = nullptr;           // on the same object
};

} // namespace vx
