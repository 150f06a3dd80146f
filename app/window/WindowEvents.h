#pragma once
// WindowEvents: what the window run reacts to, as the machine's event source reports it.

#include "app/window/PointerSample.h"
#include "app/window/SteeringInput.h"

namespace voltrix::app {

class WindowEvents {
public:
  virtual ~WindowEvents() = default;
  virtual void OnQuitRequested() = 0;
  virtual void OnPointer(const PointerSample& sample) = 0;
  // The window no longer gets the keyboard and touches (another window is in front).
  virtual void OnFocusLost() = 0;
  virtual void OnFocusGained() = 0;
  // Minimised or sent to the background: nothing on the screen until OnShown.
  virtual void OnHidden() = 0;
  virtual void OnShown() = 0;
  virtual void OnFullscreenToggled() = 0;
  // Esc, or a phone's Back key.
  virtual void OnBack() = 0;
  // A steering key or d-pad direction pressed or let go.
  virtual void OnDirection(DirectionControl control, bool held) = 0;
  // A pad's left stick moved sideways: -1 (left) to 1 (right).
  virtual void OnStick(float x) = 0;
  // Enter, Space or a pad's south button.
  virtual void OnMainButton() = 0;
  // A pad's Start.
  virtual void OnStartButton() = 0;
  // The system is short of memory (a phone about to end background apps): let go of what can be rebuilt.
  virtual void OnLowMemory() = 0;
};

} // namespace voltrix::app
