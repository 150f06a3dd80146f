/*
 * Each change goes into the shared steering state first and the axis recomputed from all of it is
 * sent on, so letting go of a key brings back the stick's lean.
 */
#include "app/window/DesktopControls.h"

#include "app/core/FrameInput.h"

namespace voltrix::app {

void DesktopControls::OnDirection(DirectionControl control, bool held) {
  _steering.SetHeld(control, held);
  _input.Steer(_steering.Axis());
}

void DesktopControls::OnStick(float x) {
  _steering.SetStick(x);
  _input.Steer(_steering.Axis());
}

void DesktopControls::OnMainButton() { _input.PressMainButton(); }

void DesktopControls::OnStartButton() { _input.PressStartButton(); }

void DesktopControls::ReleaseAll() {
  _steering.ReleaseAll();
  _input.Steer(0.0f);
}

} // namespace voltrix::app
