#pragma once
// DrawCalls: the draw counter of one renderer. Every draw call of its passes goes through these, the only
// writers of the count, so the frame's cost in draws is known (the benchmark table and the tests read it).
// The renderer owns it and lends it to its passes; main thread only, like the GL context.

#include <GLES3/gl3.h>

namespace voltrix::app {

class DrawCalls {
public:
  void Elements(GLenum mode, GLsizei count, GLenum type, const void* offset) {
    ++_count;
    glDrawElements(mode, count, type, offset);
  }
  void ElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* offset, GLsizei instances) {
    ++_count;
    glDrawElementsInstanced(mode, count, type, offset, instances);
  }
  void Arrays(GLenum mode, GLint first, GLsizei count) {
    ++_count;
    glDrawArrays(mode, first, count);
  }

  // Draws since the last Restart.
  int Count() const { return _count; }
  void Restart() { _count = 0; }

private:
  int _count = 0;
};

} // namespace voltrix::app
