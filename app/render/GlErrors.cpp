/*
 * Drains the context's pending error flags in a loop, counting each one and logging it under the
 * caller's label until the log cap is reached.
 */
#include "app/render/GlErrors.h"

#include <GLES3/gl3.h>

#include <cstdio>

#include "engine/platform/Log.h"

namespace voltrix::app {

namespace {

const char* ErrorName(GLenum error) {
  switch (error) {
  case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
  case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
  case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
  case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
  case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
  default: return "unknown";
  }
}

} // namespace

bool GlErrors::Check(const char* where) {
  bool any = false;
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
    any = true;
    // Counting comes before the cap test: errors 1 to 20 are logged, later ones are still cleared
    // and counted.
    if (++_count > kMaxLogged) continue;
    char line[160];
    std::snprintf(line, sizeof line, "GL error 0x%04X (%s) after %s", error, ErrorName(error), where);
    vx::Log::Error(line);
  }
  return any;
}

} // namespace voltrix::app
