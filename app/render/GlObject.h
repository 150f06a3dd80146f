#pragma once
// GlObject: sole owner of one GL object name (buffer, vertex array, texture, framebuffer, renderbuffer);
// deletes it on destruction. Movable, not copyable. Needs the context current on both ends of its life.

#include <GLES3/gl3.h>

#include <utility>

namespace voltrix::app {

template <void (*Delete)(GLuint)> class GlObject {
public:
  GlObject() = default;
  explicit GlObject(GLuint name) : _name(name) {}
  GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    if (this != &other) Reset(std::exchange(other._name, 0));
    return *this;
  }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Reset(0); }

  GLuint Name() const { return _name; }
  explicit operator bool() const { return _name != 0; }

  void Reset(GLuint name) {
    if (_name != 0) Delete(_name);
    _name = name;
  }

private:
  GLuint _name = 0;
};

namespace gl_delete {
inline void Buffer(GLuint n) { glDeleteBuffers(1, &n); }
inline void VertexArray(GLuint n) { glDeleteVertexArrays(1, &n); }
inline void Texture(GLuint n) { glDeleteTextures(1, &n); }
inline void Framebuffer(GLuint n) { glDeleteFramebuffers(1, &n); }
inline void Renderbuffer(GLuint n) { glDeleteRenderbuffers(1, &n); }
} // namespace gl_delete

using GlBuffer = GlObject<gl_delete::Buffer>;
using GlVertexArray = GlObject<gl_delete::VertexArray>;
using GlTexture = GlObject<gl_delete::Texture>;
using GlFramebuffer = GlObject<gl_delete::Framebuffer>;
using GlRenderbuffer = GlObject<gl_delete::Renderbuffer>;

// Fresh names.
inline GlBuffer MakeBuffer() {
  GLuint n = 0;
  glGenBuffers(1, &n);
  return GlBuffer(n);
}
inline GlVertexArray MakeVertexArray() {
  GLuint n = 0;
  glGenVertexArrays(1, &n);
  return GlVertexArray(n);
}
inline GlTexture MakeTexture() {
  GLuint n = 0;
  glGenTextures(1, &n);
  return GlTexture(n);
}

} // namespace voltrix::app
