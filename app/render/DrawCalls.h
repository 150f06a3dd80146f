#pragma once
// DrawCalls: every draw call of the renderer's passes goes through these, the only writers of the count,
// so the frame's cost in draws is known (the benchmark table and the tests read it). Main thread only, like
// the GL context.

#include <GLES3/gl3.h>

namespace voltrix::app {

class DrawCalls {
public:
  static void Elements(GLenum mode, GLsizei count, GLenum type, const void* offset) {
    ++_count;
    glDrawElements(mode, count, type, offset);
  }
  static void ElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* offset, GLsizei instances) {
    ++_count;
    glDrawElementsInstanced(mode, count, type, offset, instances);
  }
  static void Arrays(GLenum mode, GLint first, GLsizei count) {
    ++_count;
    glDrawArrays(mode, first, count);
  }

  // Draws since the last Restart.
  static int Count() { return _count; }
  static void Restart() { _count = 0; }

private:
  static inline int _count = 0;
};

} // namespace voltrix::app
