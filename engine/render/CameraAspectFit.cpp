/*
 * Recomputes the camera's vertical field of view after each frame, starting from the angle stored
 * at creation rather than the current one, so the widening never compounds. An angle set on the
 * camera elsewhere is therefore overwritten at the next OnAfterFrame.
 */
#include "engine/render/CameraAspectFit.h"

#include <cassert>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace vx {

VX_REGISTER_COMPONENT(CameraAspectFit);

void CameraAspectFit::Configure(ConfigReader& reader) {
  reader.Field("referenceAspect", _referenceAspect, Positive);
}

void CameraAspectFit::OnCreated() {
  _camera = Owner().GetComponent<Camera>();
  assert(_camera != nullptr && "a CameraAspectFit sits beside a Camera");
  _referenceFieldOfView = _camera->FieldOfView();
}

void CameraAspectFit::OnAfterFrame() {
  _camera->SetFieldOfView(FieldOfViewFor(_referenceFieldOfView, _referenceAspect, _camera->Aspect()));
}

float CameraAspectFit::FieldOfViewFor(float referenceFieldOfView, float referenceAspect, float aspect) {
  // The negated tests also catch NaN, and a zero aspect never reaches the division.
  if (!(aspect < referenceAspect) || !(aspect > 0.0f)) return referenceFieldOfView;
  // With 60 degrees, reference 0.5625 and aspect 0.45, tan(30°) = 0.577 grows to 0.722, giving
  // about 71.6 degrees.
  const float halfHeight = std::tan(glm::radians(referenceFieldOfView) * 0.5f) * referenceAspect / aspect;
  return glm::degrees(2.0f * std::atan(halfHeight));
}

} // namespace vx
