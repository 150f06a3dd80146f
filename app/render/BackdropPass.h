#pragma once
// BackdropPass: the sky behind the world, drawn first over the whole viewport: a vertical gradient from
// the zenith colour down to a glowing horizon (where the main camera sees it) and a darker ground, with a
// few faint stars high up, and two rows of towers on the horizon that shift with the camera (parallax).

#include <glm/glm.hpp>
#include <memory>

#include "app/render/DrawCalls.h"
#include "app/render/GlObject.h"
#include "app/render/RenderLook.h"
#include "app/render/ShaderProgram.h"

namespace voltrix::app {

class BackdropPass {
public:
  // `draws`: the renderer's counter, which outlives the pass.
  explicit BackdropPass(DrawCalls& draws);

  // `horizon`: the horizon's height in the viewport, -1 (bottom) to 1 (top); may lie outside. `pan`: the
  // camera's sideways place in world units.
  // `ease`: the way the look's mood is going (look.mood is where it stands).
  // Drawn from baked pictures: the sky without towers, of the viewport's size, baked once per mood (and
  // again when the viewport's size or the horizon change), an ease between two moods drawn as the mix of
  // their two skies; and the band of towers, which alone moves with the pan, wider than the viewport and
  // made again only when the size or the horizon change or the pan leaves what it holds. So a camera that
  // follows the robot across the road costs copies a frame, not a picture.
  // `multisampled`: whether the bound framebuffer is. A plain one, in a steady look, gets the sky and the
  // band of the far row over it (baked with the towers) as framebuffer blits, memory copies, and only the
  // near row's own pixels drawn over them: a software rasteriser pays for every pixel it shades. A
  // multisampled one, which GLES 3 cannot blit into, and any frame of an ease, get the sky as a
  // full-viewport draw and the band composed from the baked pictures.
  void Draw(const RenderLook& look, const MoodEase& ease, float horizon, float pan, glm::vec2 viewportPixels,
            bool multisampled);

  // Draws the picture itself every frame, straight into the viewport: the plain way, to check against.
  void SetDrawEveryFrame(bool everyFrame) { _everyFrame = everyFrame; }

  // How often the pictures were made: for the benchmark and the tests.
  int SkyBakes() const { return _skyBakes; }
  int TowerBakes() const { return _towerBakes; }

private:
  // The rows of the viewport the towers may cover, bottom-up, and the pan they were baked at.
  struct TowerBand {
    glm::ivec2 size{0};
    float horizon = 0.0f;
    int firstRow = 0;
    int rows = 0;
    int nearRows = 0;      // of them, from the first, those the near row may reach
    int margin = 0;        // columns baked on either side of the viewport
    float bakedPan = 0.0f; // world units
  };

  void DrawWhole(const RenderLook& look, float horizon, float pan, glm::vec2 viewportPixels, glm::vec2 origin);
  void SetSkyUniforms(const ShaderProgram& program, const RenderLook& look, float horizon, glm::vec2 pixels,
                      glm::vec2 origin);
  // A sky baked in one of two places, for the two ends of an ease.
  struct BakedSky {
    GlTexture texture;
    GlFramebuffer target;
    Mood mood;
    bool valid = false;
  };
  void PrepareSkies(float horizon, glm::ivec2 size);
  // The place holding the sky of `mood` (within a level of 8 bits), baked now into the place other than
  // `keep` when none does.
  int SkyOf(const RenderLook& look, const Mood& mood, int keep);
  bool TowersAreBaked(float horizon, float pan, glm::ivec2 size) const;
  void BakeTowers(const RenderLook& look, float horizon, float pan, glm::ivec2 size);
  // Columns into the baked band of the viewport's column 0, for a row that `shift`s as given, at `pan`.
  int BandOffset(float pan, float shift, float columns) const;
  void DrawTowers(const RenderLook& look, float pan, int from, int to, float mix, const GLint (&viewport)[4]);
  // The band of the sky with the far row over it, baked at the towers' pan from the sky in place `sky`.
  bool FarBandIsBaked(int sky) const;
  void BakeFarBand(const RenderLook& look, int sky);
  void CopyFarBandByBlit(float pan, const GLint (&viewport)[4]) const;
  void DrawNearTowers(const RenderLook& look, float pan, const GLint (&viewport)[4]);
  // The sky of place `from` mixed towards that of place `to` by `mix`, drawn over the viewport.
  void DrawSkies(int from, int to, float mix, const GLint (&viewport)[4]);
  void CopySkyByBlit(int sky, const GLint (&viewport)[4]) const;

  DrawCalls& _draws;
  std::unique_ptr<ShaderProgram> _whole; // the picture itself, the plain way: compiled when first asked for
  ShaderProgram _sky;                    // the sky without towers, into its texture
  ShaderProgram _towers;                 // the band of towers' coverage, into its texture
  ShaderProgram _withTowers;             // the baked sky with the baked towers over it, at the pan's offsets
  ShaderProgram _farBand;                // the sky with the far row over it, into its band's texture
  ShaderProgram _nearTowers;             // the near row alone, from the baked coverage
  ShaderProgram _copy;                   // the baked sky, pixel for pixel
  GlVertexArray _vertexArray;
  GLint _copyOrigin, _copyMix, _bandOrigin, _bandFirstRow, _bandOffsets, _bandFar, _bandNear, _bandWindows, _bandMix;
  GLint _nearOrigin, _nearFirstRow, _nearOffset, _nearColor, _nearWindows;
  BakedSky _skies[2];
  GlTexture _towerTexture;
  GlFramebuffer _towerTarget;
  GlTexture _farBandTexture;
  GlFramebuffer _farBandTarget;
  glm::ivec2 _farBandSize{0};
  Mood _farBandMood{};        // of the sky it was baked over
  int _farBandTowerBake = -1; // the towers' bake it was baked for (a count of _towerBakes)
  glm::ivec2 _skySize{0};
  float _skyHorizon = 0.0f;
  TowerBand _band{};
  bool _towersBaked = false;
  bool _everyFrame = false;
  int _skyBakes = 0;
  int _towerBakes = 0;
};

} // namespace voltrix::app
