#pragma once
// SdlGameControllers: the game pads plugged in, opened as SDL game controllers as they arrive (those plugged
// in at start arrive as well) and closed as they leave, so their sticks and buttons send events. Needs SDL's
// game controller subsystem; without it, no pad arrives and nothing is opened.

#include <cstdint>
#include <memory>
#include <vector>

struct _SDL_GameController;

namespace voltrix::app {

class SdlGameControllers {
public:
  SdlGameControllers() = default;
  SdlGameControllers(const SdlGameControllers&) = delete;
  SdlGameControllers& operator=(const SdlGameControllers&) = delete;

  // `deviceIndex` as SDL_CONTROLLERDEVICEADDED gives it.
  void Open(int deviceIndex);
  // `instanceId` as SDL_CONTROLLERDEVICEREMOVED gives it.
  void Close(std::int32_t instanceId);
  std::size_t Count() const { return _pads.size(); }

private:
  struct CloseController {
    void operator()(_SDL_GameController* pad) const;
  };
  std::vector<std::unique_ptr<_SDL_GameController, CloseController>> _pads;
};

} // namespace voltrix::app
