#pragma once
// Renderer: draws a frame of the engine's world: the sky, the mesh renderers, the particles, the UI model
// and any overlay, into the game's viewport of a destination framebuffer, with letterbox bars around it.
// The world is drawn into a scene target at the scene scale's share of the viewport's pixels (SceneScale.h)
// and scaled up into the viewport; the UI over it at the viewport's own pixels.
// Reads the render and UI models only; needs a current OpenGL ES 3.0 context for its whole life.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <span>

#include "app/render/BackdropPass.h"
#include "app/render/CameraShake.h"
#include "app/render/DrawCalls.h"
#include "app/render/GlErrors.h"
#include "app/render/GlyphAtlas.h"
#include "app/render/MeshPass.h"
#include "app/render/ParticlePass.h"
#include "app/render/RenderLook.h"
#include "app/render/SceneScale.h"
#include "app/render/SceneTarget.h"
#include "app/render/UiPass.h"
#include "app/render/Viewport.h"

namespace vx {
class Engine;
class RenderScene;
} // namespace vx

namespace voltrix::app {

class OverlayLayer;
struct CameraView;

class Renderer {
public:
  // `font`: a TrueType file's bytes. `samples`: the antialiasing asked for on the command line; without,
  // the look's for the kind of rasteriser at hand (Antialiasing.h); the choice is logged.
  // Throws std::runtime_error when the font or a shader is unusable.
  Renderer(std::span<const std::uint8_t> font, RenderLook look, std::optional<int> samples = std::nullopt);

  // `destination`: a framebuffer of `size` pixels, 0 for the window's (of whatever format the window
  // system chose) or an RGBA8 one; the game goes in `viewport`.
  void Draw(vx::Engine& engine, GLuint destination, glm::ivec2 size, const Viewport& viewport);

  CameraShake& Shake() { return _shake; }
  const BackdropPass& Backdrop() const { return _backdrop; }
  // The draw calls the last Draw issued, of every pass.
  int DrawCallsLastFrame() const { return _drawCalls; }
  // Reads the GL errors pending (of this renderer's context), logging each with `where`.
  bool CheckGlErrors(const char* where) { return _glErrors.Check(where); }
  // The GL errors seen since the renderer was made.
  int GlErrorCount() const { return _glErrors.Count(); }
  // The mesh renderers the last Draw showed (those the camera could not see are skipped).
  int MeshesDrawnLastFrame() const { return _meshes.DrawnMeshes(); }
  // The scene target's samples per pixel (0: not multisampled).
  int Samples() const { return _target.Samples(); }
  // The plain way of drawing, to check the picture of the usual one against: one draw call per mesh
  // renderer, lit per pixel (MeshPass::SetOneDrawEach), the sky drawn every frame
  // (BackdropPass::SetDrawEveryFrame), and the antialiasing of a GPU whatever the rasteriser.
  void SetPlainDrawing(bool plain) {
    _meshes.SetOneDrawEach(plain);
    _backdrop.SetDrawEveryFrame(plain);
    _target.SetSamples(plain ? _gpuSamples : _chosenSamples);
  }
  // The world's resolution from the next Draw on: fixed, or adapting to what ObserveFrame reports. A new
  // renderer draws it at all of the viewport's pixels.
  void SetSceneScale(const SceneScale& scale) { _sceneScale = scale; }
  const SceneScale& GetSceneScale() const { return _sceneScale; }
  // One frame's cost (SceneScale::Observe), for an adapting scale, with the process's CPU time since the
  // last call. The first change is logged.
  void ObserveFrame(float frameSeconds, float periodSeconds);
  // The pixels the last Draw drew the world at (none when it drew no world: a curtain over everything).
  glm::ivec2 SceneSizeLastFrame() const { return _sceneSize; }
  // Drawn above the UI model each frame until cleared; not owned.
  void SetOverlay(OverlayLayer* overlay) { _overlay = overlay; }

private:
  static constexpr float kMoodSeconds = 1.5f; // how long the world takes (about) to change its look

  // Moves the shown look towards that of the render model's look level.
  void EaseMood(int level);
  // The sky, the meshes, the particles and what of the UI lies behind them, into the scene target.
  // `view`: none without a camera.
  void DrawWorld(const vx::RenderScene& scene, const CameraView* view, glm::ivec2 size, glm::vec2 gamePixels);

  RenderLook _look;
  int _chosenSamples = 0; // by Antialiasing.h
  int _gpuSamples = 0;    // the look's on a GPU, as far as the driver allows
  RenderLook _shown;      // _look in the colours of the moment
  MoodEase _ease;         // the way _shown.mood is going
  double _moodTime = 0.0; // unscaled seconds of the last ease
  GlErrors _glErrors;
  DrawCalls _draws; // lent to every pass; restarted at each Draw
  GlyphAtlas _atlas;
  SceneTarget _target;
  BackdropPass _backdrop;
  MeshPass _meshes;
  ParticlePass _particles;
  UiPass _ui;
  CameraShake _shake;
  OverlayLayer* _overlay = nullptr;
  SceneScale _sceneScale = SceneScale::Fixed(1.0f);
  bool _sceneScaleLogged = false;
  double _cpuAtLastFrame = -1.0; // the process's CPU seconds at the last ObserveFrame
  glm::ivec2 _sceneSize{0};
  int _drawCalls = 0;
};

} // namespace voltrix::app
