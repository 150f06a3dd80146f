#pragma once
// EglOffscreenContext: an OpenGL ES 3.0 context without any window, for screenshots of headless runs.
// It uses Mesa's surfaceless platform, so it needs neither SDL nor a display server; everything is drawn
// into framebuffer objects.

namespace voltrix::app {

class EglOffscreenContext {
public:
  // Throws std::runtime_error when no such context can be made here.
  EglOffscreenContext();
  ~EglOffscreenContext();
  EglOffscreenContext(const EglOffscreenContext&) = delete;
  EglOffscreenContext& operator=(const EglOffscreenContext&) = delete;

private:
  void Create();
  void Release();

  void* _display = nullptr; // EGLDisplay
  void* _context = nullptr; // EGLContext
};

} // namespace voltrix::app
