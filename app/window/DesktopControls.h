#pragma once
// DesktopControls: a desktop player's keys and pads, into the frame's input: the steering controls held
// become one sideways axis (see SteeringInput), the buttons a window's main button or a pad's Start.

#include "app/window/SteeringInput.h"

namespace voltrix::app {

class FrameInput;

class DesktopControls {
public:
  // `input` outlives this.
  explicit DesktopControls(FrameInput& input) : _input(input) {}

  void OnDirection(DirectionControl control, bool held);
  void OnStick(float x);
  void OnMainButton();
  void OnStartButton();
  // The window lost the keyboard: nothing steers until a key or the stick is pressed again.
  void ReleaseAll();

private:
  FrameInput& _input;
  SteeringInput _steering;
};

} // namespace voltrix::app
