#pragma once
// MeshShading: the programs that light the mesh renderers (MeshPass.h). Both read the same mesh and
// instance attributes (locations 0 to 10) and give the same picture:
// - the usual one lights per vertex what depends on the normal alone (the sun's wrapped diffuse and the
//   sky/ground ambient: exact on flat faces, smooth enough on round ones) and per pixel only what follows
//   the way to the camera (the highlight, the rim, the fog);
// - the reference lights every pixel from the formulas as they stand, the plain way to check the usual
//   one against.

#include <GLES3/gl3.h>

#include <memory>
#include <string>

#include "app/render/ShaderProgram.h"

namespace voltrix::app {

struct CameraView;
struct RenderLook;

class MeshShading {
public:
  MeshShading();
  ~MeshShading();

  // Makes the usual program (or the reference) current, set for this frame's camera and look.
  // The reference is compiled when first asked for: only checks draw with it.
  void Use(bool reference, const CameraView& camera, const RenderLook& look);

private:
  struct Program {
    Program(const char* name, const std::string& vertexSource, const std::string& fragmentSource);
    ShaderProgram program;
    GLint viewProjection, lightDirection, lightColor, skyAmbient, groundAmbient, specular, rim;
    GLint cameraPosition, fogColor, fogRange;
  };

  Program _usual;
  std::unique_ptr<Program> _reference;
};

} // namespace voltrix::app
