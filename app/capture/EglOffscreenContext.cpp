/*
 * Makes an OpenGL ES context current with neither a draw nor a read surface, and undoes that on
 * destruction. Creation runs in a fixed order of display, API, config, context and make-current,
 * and a step that fails throws with its name and the EGL error. Both handles are stored as soon as
 * they are usable, so the constructor's cleanup and the destructor can share one release path,
 * whatever point creation reached.
 */
#include "app/capture/EglOffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace voltrix::app {

namespace {

// Call this straight after the failing step: eglGetError reports on the thread's latest EGL call
// and resets the code as it is read.
[[noreturn]] void Fail(const char* step) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
  throw std::runtime_error(std::string("no offscreen OpenGL ES 3.0 context: ") + step + " failed (EGL error " + code +
                           ")");
}

EGLDisplay SurfacelessDisplay() {
  const auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay == nullptr) Fail("eglGetPlatformDisplayEXT");
  EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) Fail("the surfaceless display");
  return display;
}

} // namespace

EglOffscreenContext::EglOffscreenContext() {
  // A destructor does not run for an object whose constructor threw, so a half-made context has to
  // be released here.
  try {
    Create();
  } catch (...) {
    Release();
    throw;
  }
}

void EglOffscreenContext::Create() {
  EGLDisplay display = SurfacelessDisplay();
  if (eglInitialize(display, nullptr, nullptr) != EGL_TRUE) Fail("eglInitialize");
  _display = display;
  if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) Fail("eglBindAPI");
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // eglChooseConfig also succeeds when nothing matches, leaving count at 0 and config unset, hence
  // the second test.
  if (eglChooseConfig(display, configAttributes, &config, 1, &count) != EGL_TRUE || count == 0) Fail("eglChooseConfig");
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) Fail("eglCreateContext");
  _context = context;
  if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) Fail("eglMakeCurrent");
}

EglOffscreenContext::~EglOffscreenContext() { Release(); }

void EglOffscreenContext::Release() {
  if (_display == nullptr) return;
  // A context destroyed while current lives on until it is unbound, so unbinding comes first.
  eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (_context != nullptr) eglDestroyContext(_display, _context);
  // The display stays initialised until the process ends: terminating it unloads the driver, and the few
  // bytes the driver never frees would then show up in leak checks with no module name to tell them by.
  _display = nullptr;
  _context = nullptr;
}

} // namespace voltrix::app
