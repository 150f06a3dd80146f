#pragma once
// CameraAspectFit: on a screen narrower than a reference aspect (a 20:9 phone against 9:16), widens its
// camera's vertical field of view so the horizontal one stays what the reference shows: a model framed
// for 9:16 keeps its width on the screen and gains room above and below instead of filling it. The share
// of that room that goes above is the camera's to choose (a lens shift, Camera::LensShift): a road seen from
// behind its runner shows more road ahead and sky, and the runner keeps its place on the screen.
//
// A camera that frames a model among UI elements (the lobby's robot between its title and its play button)
// follows the UI instead: what it showed on the 1080 x 1920 reference screen lands where the UI's reference
// rectangle lies on the screen, which a safe area makes smaller and moves (ReferenceScreen).
//
// Template fields: "referenceAspect" (width / height, default 0.5625), "shareAbove" (0..1, default 0.5),
// "followUI" (default false; the reference aspect is then the UI's and "shareAbove" is not used).

#include "engine/core/Component.h"
#include "engine/ui/PixelRect.h"

namespace vx {

class Camera;

class CameraAspectFit final : public Component {
public:
  void Configure(ConfigReader& reader) override;
  void OnCreated() override;
  void OnAfterFrame() override;

  struct Framing {
    float fieldOfView; // degrees, vertical
    float lensShift;   // Camera::LensShift
  };
  // The vertical field of view (degrees) that shows at `aspect` what `referenceFieldOfView` shows at the
  // reference aspect; the reference itself on wider screens.
  static float FieldOfViewFor(float referenceFieldOfView, float referenceAspect, float aspect);
  // That field of view, with the lens shift that puts `shareAbove` of the added height above the reference's
  // picture and the rest below it.
  static Framing FramingFor(float referenceFieldOfView, float referenceAspect, float aspect, float shareAbove);
  // The framing that shows on a screen `screenHeight` pixels high, inside the UI's reference rectangle
  // `reference` (screen pixels), what `referenceFieldOfView` shows on the whole reference screen.
  static Framing FramingForUI(float referenceFieldOfView, const PixelRect& reference, float screenHeight);

private:
  float _referenceAspect = 0.5625f;
  float _shareAbove = 0.5f;
  bool _followUI = false;
  float _referenceFieldOfView = 60.0f; // degrees, the camera's own at creation
  Camera* _camera = nullptr;           // on the same object
};

} // namespace vx
