/*
 * Reframes the camera beside it on each after-frame step, so that a picture composed for a
 * reference screen still fits the actual one. The camera's field of view is captured once at
 * creation, and each later framing is computed from that value, either from the aspect ratios or
 * from where the UI's reference rectangle lies. The static functions hold the arithmetic and touch
 * no component state.
 */
#include "engine/render/CameraAspectFit.h"

#include <cassert>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/ReferenceScreen.h"

namespace vx {

VX_REGISTER_COMPONENT(CameraAspectFit);

void CameraAspectFit::Configure(ConfigReader& reader) {
  reader.Field("referenceAspect", _referenceAspect, Positive);
  reader.Field("shareAbove", _shareAbove, InRange{0.0f, 1.0f});
  reader.Field("followUI", _followUI);
}

void CameraAspectFit::OnCreated() {
  _camera = Owner().GetComponent<Camera>();
  assert(_camera != nullptr && "a CameraAspectFit sits beside a Camera");
  // Must be read before the first OnAfterFrame overwrites it; starting from the camera's current
  // value instead would widen the view again on each frame.
  _referenceFieldOfView = _camera->FieldOfView();
}

void CameraAspectFit::OnAfterFrame() {
  const Framing framing =
      _followUI ? FramingForUI(_referenceFieldOfView,
                               ReferenceScreen::Of(Engine::Current())
                                   .ToScreen(PixelRect{{0.0f, 0.0f}, {ReferenceScreen::Width, ReferenceScreen::Height}}),
                               _camera->ScreenSize().y)
                : FramingFor(_referenceFieldOfView, _referenceAspect, _camera->Aspect(), _shareAbove);
  // Replaces whatever field of view and lens shift other code has set on the camera since the last
  // step.
  _camera->SetFieldOfView(framing.fieldOfView);
  _camera->SetLensShift(framing.lensShift);
}

CameraAspectFit::Framing CameraAspectFit::FramingFor(float referenceFieldOfView, float referenceAspect, float aspect,
                                                     float shareAbove) {
  const float fieldOfView = FieldOfViewFor(referenceFieldOfView, referenceAspect, aspect);
  // Half-heights at depth 1: the reference's picture spans -reference..reference about the view direction,
  // the new one `added` more in all, `shareAbove` of it above.
  const float reference = std::tan(glm::radians(referenceFieldOfView) * 0.5f);
  const float half = std::tan(glm::radians(fieldOfView) * 0.5f);
  const float added = 2.0f * (half - reference);
  // An even share gives no shift. Going from 60 degrees to a half-height of 0.722 (reference
  // 0.577) with shareAbove 1, the centre rises 0.144, a shift of 0.2, and the lower edge stays at
  // -0.577.
  const float centre = (shareAbove - 0.5f) * added;
  return {fieldOfView, half > 0.0f ? centre / half : 0.0f};
}

CameraAspectFit::Framing CameraAspectFit::FramingForUI(float referenceFieldOfView, const PixelRect& reference,
                                                       float screenHeight) {
  if (!(reference.size.y > 0.0f) || !(screenHeight > 0.0f)) return {referenceFieldOfView, 0.0f};
  // The reference's picture spans the rectangle's height: the whole screen spans that much more.
  const float half = std::tan(glm::radians(referenceFieldOfView) * 0.5f) * screenHeight / reference.size.y;
  // The view direction is at the rectangle's middle, below the screen's when the rectangle sits lower.
  const float shift = 2.0f * reference.Center().y / screenHeight - 1.0f;
  // On a screen 2400 high with a rectangle 1920 high starting at y 300, the middle is at 1260: the
  // shift is 0.05 and 60 degrees becomes about 71.6.
  return {glm::degrees(2.0f * std::atan(half)), shift};
}

float CameraAspectFit::FieldOfViewFor(float referenceFieldOfView, float referenceAspect, float aspect) {
  // Written as negations so that a NaN aspect also returns the reference. For 60 degrees, 0.5625
  // and 0.45, the half-height grows by 1.25, giving about 71.6 degrees.
  if (!(aspect < referenceAspect) || !(aspect > 0.0f)) return referenceFieldOfView;
  const float halfHeight = std::tan(glm::radians(referenceFieldOfView) * 0.5f) * referenceAspect / aspect;
  return glm::degrees(2.0f * std::atan(halfHeight));
}

} // namespace vx
