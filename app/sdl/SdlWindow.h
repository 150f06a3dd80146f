#pragma once
// SdlWindow: the game's window with its OpenGL ES 3.0 context. Portrait, resizable, high-DPI aware: the
// drawable (framebuffer pixels) may be larger than the window's size in screen points.

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "engine/core/ScreenInsets.h"

struct SDL_Window;

namespace voltrix::app {

class SdlWindow {
public:
  // Needs SDL's video subsystem. Throws std::runtime_error with SDL's reason when the window or a GLES 3.0
  // context cannot be made.
  SdlWindow(const std::string& title, int width, int height);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  glm::ivec2 DrawableSize() const; // framebuffer pixels
  glm::ivec2 PointSize() const;    // screen points, the unit of mouse events
  // The part of the window a phone's notch, rounded corners or system bars leave free, in screen points: what
  // the display keeps of the window's bounds as usable. Nothing on a desktop, whose windows have none.
  std::optional<vx::ScreenInsets> DisplaySafeArea() const;
  std::uint32_t Id() const;
  // Whether swaps wait for the display; when not, the loop paces itself.
  bool Vsync() const { return _vsync; }
  // The refresh rate of the display the window is on; 0 when the display does not say.
  float RefreshHz() const;

  void ToggleFullscreen();
  void Swap();

private:
  SDL_Window* _window = nullptr;
  void* _context = nullptr; // SDL_GLContext
  bool _vsync = false;
};

} // namespace voltrix::app
