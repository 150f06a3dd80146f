#pragma once
// ShaderProgram: one linked GLSL ES 3.00 program. Attribute locations are fixed in the sources
// (layout(location = N)), uniforms are looked up once by the pass that owns the program.

#include <GLES3/gl3.h>

#include <string>

namespace voltrix::app {

class ShaderProgram {
public:
  // Throws std::runtime_error naming the program and carrying the compiler's or linker's log.
  ShaderProgram(std::string name, const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const { glUseProgram(_program); }
  // -1 for a uniform the compiler dropped (setting it is then a harmless no-op).
  GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

private:
  GLuint Compile(GLenum stage, const char* source) const;

  std::string _name;
  GLuint _program = 0;
};

} // namespace voltrix::app
