/*
 * Opens an SDL window with an OpenGL ES 3.0 context and answers for its size, display and swaps.
 * The constructor requests the context's attributes, then makes the window, the context and the
 * vsync setting in that order, as each step builds on the one before. Sizes come in framebuffer
 * pixels or screen points, which differ on high-DPI displays.
 */
#include "app/sdl/SdlWindow.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include <stdexcept>

#include "engine/platform/Log.h"

namespace voltrix::app {

namespace {

// SDL applies these attributes when it creates the window and the context, so setting them later
// would not change either.
void RequestGlesContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  // The renderer draws into its own multisampled target and resolves into the window, which therefore
  // needs no depth and no samples of its own.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
}

// Adaptive vsync (late frames are not held back) where the driver has it, else plain vsync.
bool EnableVsync() {
  if (SDL_GL_SetSwapInterval(-1) == 0) return true;
  return SDL_GL_SetSwapInterval(1) == 0;
}

} // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
  RequestGlesContext();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (_window == nullptr) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  _context = SDL_GL_CreateContext(_window);
  if (_context == nullptr) {
    // The reason is copied first because destroying the window may replace SDL's error text. The
    // window is destroyed by hand since a constructor that throws never runs its destructor.
    const std::string reason = SDL_GetError();
    SDL_DestroyWindow(_window);
    throw std::runtime_error("cannot make an OpenGL ES 3.0 context: " + reason);
  }
  SDL_GL_MakeCurrent(_window, _context);
  _vsync = EnableVsync();
  if (!_vsync) vx::Log::Info("no vsync: the frame rate is capped at the display's");
}

SdlWindow::~SdlWindow() {
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
}

glm::ivec2 SdlWindow::DrawableSize() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

glm::ivec2 SdlWindow::PointSize() const {
  glm::ivec2 size{0};
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

std::optional<vx::ScreenInsets> SdlWindow::DisplaySafeArea() const {
#if defined(__ANDROID__) || defined(__IPHONEOS__)
  const int display = SDL_GetWindowDisplayIndex(_window);
  SDL_Rect usable{};
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return std::nullopt;
  int x = 0, y = 0;
  SDL_GetWindowPosition(_window, &x, &y);
  const glm::ivec2 size = PointSize();
  // Top, right, bottom, left. A 400x800 window at (0, 0) with usable bounds of 400x740 at (0, 40)
  // gives top 40, bottom 0 + 800 - 40 - 740 = 20 and 0 at the sides. The clamp to 0 covers an edge
  // that already lies inside the usable bounds.
  return vx::ScreenInsets{std::max(usable.y - y, 0), std::max(x + size.x - usable.x - usable.w, 0),
                          std::max(y + size.y - usable.y - usable.h, 0), std::max(usable.x - x, 0)};
#else
  return std::nullopt;
#endif
}

std::uint32_t SdlWindow::Id() const { return SDL_GetWindowID(_window); }

void SdlWindow::ToggleFullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    vx::Log::Warning(std::string("cannot toggle fullscreen: ") + SDL_GetError());
}

float SdlWindow::RefreshHz() const {
  SDL_DisplayMode mode{};
  // SDL also reports a rate of 0 for a mode whose rate is unspecified, so both cases read as
  // unknown.
  if (SDL_GetWindowDisplayMode(_window, &mode) != 0) return 0.0f;
  return static_cast<float>(mode.refresh_rate);
}

void SdlWindow::Swap() { SDL_GL_SwapWindow(_window); }

} // namespace voltrix::app
