#pragma once
// SdlHaptics: a short rumble on the first haptic device that can rumble (a phone's vibration motor, a
// game pad). Needs SDL's haptic subsystem; without a device, Available() is false.

struct _SDL_Haptic;

namespace voltrix::app {

class SdlHaptics {
public:
  SdlHaptics();
  ~SdlHaptics();
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  bool Available() const { return _device != nullptr; }
  void Rumble();

private:
  _SDL_Haptic* _device = nullptr;
};

} // namespace voltrix::app
