/*
 * Drains GL's pending error flags into the log and keeps a running count for the whole process.
 * CheckGlErrors may report errors raised by any earlier GL call, so `where` names the point of the
 * check, not the call at fault.
 */
#include "app/render/GlErrors.h"

#include <GLES3/gl3.h>

#include <cstdio>

#include "engine/platform/Log.h"

namespace voltrix::app {

namespace {

int g_errorCount = 0;                // CheckGlErrors is the only writer
constexpr int kMaxLoggedErrors = 20; // a broken driver would otherwise log every frame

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

bool CheckGlErrors(const char* where) {
  bool any = false;
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
    any = true;
    // Past the limit, errors are still cleared and counted: the 21st writes no line, yet
    // GlErrorCount returns 21.
    if (++g_errorCount > kMaxLoggedErrors) continue;
    char line[160];
    std::snprintf(line, sizeof line, "GL error 0x%04X (%s) after %s", error, ErrorName(error), where);
    vx::Log::Error(line);
  }
  return any;
}

int GlErrorCount() { return g_errorCount; }

} // namespace voltrix::app
