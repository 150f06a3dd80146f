#include "app/render/MeshShading.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "app/render/CameraView.h"
#include "app/render/RenderLook.h"

namespace voltrix::app {

namespace {

const char* kVersion = "#version 300 es\nprecision highp float;\n";

// The mesh's own attributes and those of its instance (MeshPass.h).
const char* kAttributes = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec4 aShade; // rgb: the dark side's colour; a: 1 lit, 0 unlit
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
)";

const char* kLight = R"(
uniform vec3 uLightDirection; // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform float uSpecular;
uniform float uRim;
// All that depends on the normal alone: the sun's wrapped diffuse (the terminator is soft, the dark side
// leans to the shade colour, never to black) and the sky/ground ambient.
vec3 Diffuse(vec3 n, vec3 color, vec3 shade) {
  float diffuse = clamp(dot(n, -uLightDirection) * 0.6 + 0.4, 0.0, 1.0);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  return mix(shade, color * uLightColor, diffuse * diffuse) + color * ambient * 0.18;
}
)";

const char* kFog = R"(
uniform vec3 uFogColor;
uniform vec2 uFogRange;
vec3 Fogged(vec3 color, float distance) {
  return mix(color, uFogColor, smoothstep(uFogRange.x, uFogRange.y, distance));
}
)";

// The usual program: the diffuse light per vertex (exact on flat faces, smooth enough on round ones), and
// of the rest what is linear over a face: the normal's and the sun's dot products with the way to the
// camera before it is made unit length, so that a pixel needs the way's length and two scalars, not two
// unit vectors.
const char* kVertex = R"(
out vec3 vToCamera;
out vec3 vDots; // x: the normal's with the way to the camera; y: its with the way to the sun; z: the two ways'
out vec4 vDiffuse; // rgb: the surface in the sun's and the sky's light; a: the highlight's strength
flat out vec2 vRimAlpha; // x: the rim's strength; y: the colour's alpha
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 toCamera = uCameraPosition - world.xyz;
  vToCamera = toCamera;
  vec3 n = normalize(aNormalMatrix * aNormal);
  vDots = vec3(dot(n, toCamera), dot(n, -uLightDirection), dot(toCamera, -uLightDirection));
  bool lit = aShade.a > 0.5;
  vDiffuse = lit ? vec4(Diffuse(n, aColor.rgb, aShade.rgb), uSpecular * step(0.0, dot(n, -uLightDirection)))
                 : vec4(aColor.rgb, 0.0);
  vRimAlpha = vec2(lit ? uRim : 0.0, aColor.a);
  gl_Position = uViewProjection * world;
}
)";

// Per pixel: the highlight and the rim, which follow the way to the camera, and the fog. With v the unit
// way to the camera and s the sun's (both unit), the half-way vector is (v + s) / |v + s| and
// |v + s|^2 = 2 + 2 v.s, so n.h = (n.v + n.s) / sqrt(2 + 2 v.s).
const char* kFragment = R"(
in vec3 vToCamera;
in vec3 vDots;
in vec4 vDiffuse;
flat in vec2 vRimAlpha;
out vec4 fragColor;
// x to the 40th by squaring (x^32 * x^8): exact, and far cheaper than pow's log and exp on a CPU.
float Pow40(float x) {
  float x2 = x * x;
  float x4 = x2 * x2;
  float x8 = x4 * x4;
  float x32 = x8 * x8;
  x32 *= x32;
  return x32 * x8;
}
void main() {
  float squared = max(dot(vToCamera, vToCamera), 1e-8);
  float inverse = inversesqrt(squared);
  float distance = squared * inverse;
  // Only front faces come here (the pass culls the others), so the normal faces the camera.
  float nv = vDots.x * inverse;
  float nh = (nv + vDots.y) * inversesqrt(max(2.0 + 2.0 * vDots.z * inverse, 1e-8));
  float edge = 1.0 - max(nv, 0.0);
  vec3 color = vDiffuse.rgb + uLightColor * (vDiffuse.a * Pow40(max(nh, 0.0))) +
               uSkyAmbient * (vRimAlpha.x * edge * edge * edge);
  fragColor = vec4(Fogged(color, distance), vRimAlpha.y);
}
)";

// The reference: every pixel lit from the formulas as they stand.
const char* kReferenceVertex = R"(
out vec3 vWorldPosition;
out vec3 vNormal;
flat out vec4 vColor;
flat out vec4 vShade;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = aNormalMatrix * aNormal;
  vColor = aColor;
  vShade = aShade;
  gl_Position = uViewProjection * world;
}
)";

const char* kReferenceFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
flat in vec4 vColor;
flat in vec4 vShade;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
  vec3 toCamera = uCameraPosition - vWorldPosition;
  float distance = length(toCamera);
  vec3 v = toCamera / max(distance, 1e-4);
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 l = -uLightDirection;
  vec3 color = vColor.rgb;
  if (vShade.a > 0.5) {
    color = Diffuse(n, vColor.rgb, vShade.rgb);
    vec3 h = normalize(l + v);
    color += uLightColor * uSpecular * pow(max(dot(n, h), 0.0), 40.0) * step(0.0, dot(n, l));
    color += uSkyAmbient * uRim * pow(1.0 - max(dot(n, v), 0.0), 3.0);
  }
  fragColor = vec4(Fogged(color, distance), vColor.a);
}
)";

std::string Vertex(const char* main) { return std::string(kVersion) + kAttributes + kLight + main; }
std::string Fragment(const char* main) { return std::string(kVersion) + kLight + kFog + main; }

} // namespace

MeshShading::Program::Program(const char* name, const std::string& vertexSource, const std::string& fragmentSource)
    : program(name, vertexSource.c_str(), fragmentSource.c_str()), viewProjection(program.Uniform("uViewProjection")),
      lightDirection(program.Uniform("uLightDirection")), lightColor(program.Uniform("uLightColor")),
      skyAmbient(program.Uniform("uSkyAmbient")), groundAmbient(program.Uniform("uGroundAmbient")),
      specular(program.Uniform("uSpecular")), rim(program.Uniform("uRim")),
      cameraPosition(program.Uniform("uCameraPosition")), fogColor(program.Uniform("uFogColor")),
      fogRange(program.Uniform("uFogRange")) {}

MeshShading::MeshShading() : _usual("lit mesh", Vertex(kVertex), Fragment(kFragment)) {}

MeshShading::~MeshShading() = default;

void MeshShading::Use(bool reference, const CameraView& camera, const RenderLook& look) {
  if (reference && !_reference)
    _reference =
        std::make_unique<Program>("lit mesh, reference", Vertex(kReferenceVertex), Fragment(kReferenceFragment));
  const Program& p = reference ? *_reference : _usual;
  p.program.Use();
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(camera.viewProjection));
  glUniform3fv(p.lightDirection, 1, &look.lightDirection.x);
  glUniform3fv(p.lightColor, 1, &look.lightColor.x);
  glUniform3fv(p.skyAmbient, 1, &look.skyAmbient.x);
  glUniform3fv(p.groundAmbient, 1, &look.groundAmbient.x);
  glUniform1f(p.specular, look.specular);
  glUniform1f(p.rim, look.rim);
  glUniform3fv(p.cameraPosition, 1, &camera.position.x);
  glUniform3fv(p.fogColor, 1, &look.mood.fogColor.x);
  glUniform2f(p.fogRange, look.fogStart, look.fogEnd);
}

} // namespace voltrix::app
