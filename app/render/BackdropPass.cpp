#include "app/render/BackdropPass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/render/DrawCalls.h"
#include "app/render/RenderLook.h"

namespace voltrix::app {

namespace {

// The two rows of towers: columns across the screen's height, and how far a world unit of pan shifts them
// (the nearer row shifts more: parallax). Shared by the shaders and by the offsets worked out here.
constexpr float kFarColumns = 14.0f;
constexpr float kFarShift = 0.04f;
constexpr float kNearColumns = 6.0f;
constexpr float kNearShift = 0.1f;
constexpr float kTowerBand = 0.2f; // the towers stand in this much of the viewport's height above the horizon
// The tallest tower of each row, and the least height of any: parts of the viewport's height, as kTowerBand.
constexpr float kFarTallest = 0.09f;
constexpr float kNearTallest = 0.14f;
constexpr float kLeastTowerHeight = 0.015f;
// The pan the baked towers reach either way before they are baked again around the camera's new place:
// wider than the road, so a run bakes them once.
constexpr float kPanReach = 8.0f; // world units

// One triangle that covers the viewport, from the vertex index alone.
const char* kVertex = R"(#version 300 es
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The picture as functions of a pixel of the viewport, `pixel` (from its lower-left corner), shared by
// every program that draws or bakes a part of it.
const char* kPicture = R"(
uniform vec3 uTop;
uniform vec3 uHorizonColor;
uniform vec3 uGround;
uniform vec3 uFog;
uniform vec3 uFar;
uniform vec3 uNear;
uniform vec3 uWindows;
uniform float uHorizon;
uniform float uAspect; // width / height
uniform float uPan;    // the camera's sideways place, world units
uniform vec2 uPixels;  // the viewport's size
uniform vec2 uOrigin;  // where the viewport's pixel (0, 0) lies in the framebuffer drawn into
out vec4 fragColor;

float Hash(vec2 p) {
  p = fract(p * vec2(443.897, 441.423));
  p += dot(p, p.yx + 19.19);
  return fract((p.x + p.y) * p.x);
}

// A row of towers standing on the horizon: `columns` across the screen's height, shifted by `pan`.
// Returns how much of the pixel the row covers and, in `cell`, where in its tower the pixel lies.
float Row(float x, float above, float columns, float pan, float seed, float tallest, out vec2 cell) {
  float u = x * columns + pan;
  float column = floor(u);
  float height = LEAST_TOWER_HEIGHT + tallest * pow(Hash(vec2(column, seed)), 1.6);
  float width = 0.55 + 0.4 * Hash(vec2(column, seed + 5.0));
  float inside = step(abs(fract(u) - 0.5) * 2.0, width) * step(above, height);
  cell = vec2(fract(u), above / max(height, 1e-3));
  return inside;
}

// The sky without towers.
vec3 Sky(float above, vec2 pixel) {
  if (above < 0.0) {
    // The fog's colour in a band under the horizon, where the far road (skipped beyond the fog) would show
    // as fog, darkening to the ground below it.
    return mix(uFog, uGround, smoothstep(0.2, 0.6, -above));
  }
  float t = clamp(above / max(1.0 - uHorizon, 0.25), 0.0, 1.0);
  vec3 color = mix(uHorizonColor, uTop, pow(t, 0.55));
  // The glow of the city beyond the road: a bright band on the horizon and a wide soft one above.
  color += uHorizonColor * (0.55 * exp(-above * 14.0) + 0.25 * exp(-above * 3.0));
  // Stars: a few faint points high up, fading out towards the horizon. A star is a small round dot in the
  // middle of its cell: a cell filled edge to edge reads as a square patch on a large screen.
  vec2 starGrid = pixel / max(uPixels.y / 320.0, 1.0) / 3.0;
  vec2 starCell = floor(starGrid);
  float starDot = 1.0 - smoothstep(0.12, 0.2, length(fract(starGrid) - 0.5));
  float star = step(0.9985, Hash(starCell)) * smoothstep(0.3, 0.85, t) * starDot;
  return color + vec3(0.7, 0.78, 1.0) * star * (0.15 + 0.35 * Hash(starCell + 7.0));
}

bool InTowerBand(float above) { return above >= 0.0 && above < TOWER_BAND; }

// What covers a pixel of the band: the far row, the near row, a lit window of the near row.
vec3 Towers(float x, float above, float pan) {
  vec2 cell;
  float far = Row(x, above, FAR_COLUMNS, pan * FAR_SHIFT, 3.0, FAR_TALLEST, cell);
  float near = Row(x, above, NEAR_COLUMNS, pan * NEAR_SHIFT, 11.0, NEAR_TALLEST, cell);
  // Lit windows in a grid on the near towers, some dark.
  vec2 window = vec2(cell.x * 5.0, above * 140.0);
  float lit = step(0.6, Hash(floor(window) + floor(x * NEAR_COLUMNS + pan * NEAR_SHIFT) * 17.0)) *
              step(0.35, fract(window.x)) * step(0.45, fract(window.y)) * step(0.12, cell.x) * step(cell.x, 0.88);
  return vec3(far, near, lit);
}

vec3 OverTowers(vec3 sky, vec3 towers) {
  vec3 color = mix(sky, uFar, towers.x * 0.9);
  color = mix(color, uNear, towers.y);
  return color + uWindows * towers.z * towers.y * 0.7;
}

vec2 Pixel() { return gl_FragCoord.xy - uOrigin; }
float Above(vec2 pixel) { return (pixel.y / uPixels.y * 2.0 - 1.0) - uHorizon; }
float X(vec2 pixel) { return (pixel.x / uPixels.x * 2.0 - 1.0) * uAspect; }
)";

// The whole picture, pixel by pixel.
const char* kWholeMain = R"(
void main() {
  vec2 pixel = Pixel();
  float above = Above(pixel);
  vec3 color = Sky(above, pixel);
  if (InTowerBand(above)) color = OverTowers(color, Towers(X(pixel), above, uPan));
  fragColor = vec4(color, 1.0);
}
)";

const char* kSkyMain = R"(
void main() {
  vec2 pixel = Pixel();
  fragColor = vec4(Sky(Above(pixel), pixel), 1.0);
}
)";

// The towers' coverage over the band's rows and columns beyond the viewport's sides, at the pan baked.
const char* kTowersMain = R"(
void main() {
  vec2 pixel = Pixel();
  float above = Above(pixel);
  fragColor = InTowerBand(above) ? vec4(Towers(X(pixel), above, uPan), 1.0) : vec4(0.0, 0.0, 0.0, 1.0);
}
)";

// The sky with the far row of towers over it, over the band's rows and the columns beyond the viewport's
// sides, at the pan baked: copied at the far row's offset for the pan, it is the band wherever the near row
// does not stand.
const char* kFarBandMain = R"(
void main() {
  vec2 pixel = Pixel();
  float above = Above(pixel);
  vec2 cell;
  float far = InTowerBand(above) ? Row(X(pixel), above, FAR_COLUMNS, uPan * FAR_SHIFT, 3.0, FAR_TALLEST, cell) : 0.0;
  fragColor = vec4(OverTowers(Sky(above, pixel), vec3(far, 0.0, 0.0)), 1.0);
}
)";

// The near row of towers alone, from the baked coverage at the near row's offset: a near tower hides
// the sky and the far row behind it whole, so its pixels are its own colour and its lit windows, and the
// pixels between towers are left as they are.
const char* kNearTowersMain = R"(
uniform sampler2D uTowerCoverage;
uniform int uFirstRow;  // the viewport's row that the coverage's first row shows
uniform int uOffset;    // columns into the coverage of the viewport's column 0, for the near row
void main() {
  ivec2 pixel = ivec2(Pixel());
  vec2 near = texelFetch(uTowerCoverage, ivec2(pixel.x + uOffset, pixel.y - uFirstRow), 0).gb;
  if (near.x < 0.5) discard;
  fragColor = vec4(OverTowers(vec3(0.0), vec3(0.0, near)), 1.0);
}
)";

// The baked sky (mixed from two moods' while the look eases) with the baked towers over it, each row of
// towers at its own offset for the pan.
const char* kWithTowersMain = R"(
uniform sampler2D uSky;
uniform sampler2D uSkyTo;
uniform float uMix;
uniform sampler2D uTowerCoverage;
uniform int uFirstRow;   // the viewport's row that the coverage's first row shows
uniform ivec2 uOffsets;  // columns into the coverage of the viewport's column 0: the far row's, the near row's
void main() {
  ivec2 pixel = ivec2(Pixel());
  vec3 sky = mix(texelFetch(uSky, pixel, 0).rgb, texelFetch(uSkyTo, pixel, 0).rgb, uMix);
  int row = pixel.y - uFirstRow;
  float far = texelFetch(uTowerCoverage, ivec2(pixel.x + uOffsets.x, row), 0).r;
  vec2 near = texelFetch(uTowerCoverage, ivec2(pixel.x + uOffsets.y, row), 0).gb;
  fragColor = vec4(OverTowers(sky, vec3(far, near)), 1.0);
}
)";

// The baked sky, pixel for pixel into the viewport; while the look eases, mixed from two moods' skies.
const char* kCopyFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uPicture;
uniform sampler2D uPictureTo;
uniform float uMix;
uniform ivec2 uOrigin; // the viewport's lower-left corner in the framebuffer, pixels
out vec4 fragColor;
void main() {
  ivec2 texel = ivec2(gl_FragCoord.xy) - uOrigin;
  fragColor = mix(texelFetch(uPicture, texel, 0), texelFetch(uPictureTo, texel, 0), uMix);
}
)";

// A positive constant as GLSL text, whatever the C locale's decimal mark.
std::string GlslFloat(float value) {
  const long micros = std::lround(static_cast<double>(value) * 1e6);
  const std::string fraction = std::to_string(1000000 + micros % 1000000).substr(1);
  return std::to_string(micros / 1000000) + "." + fraction;
}

std::string PictureSource(const char* main) {
  return std::string("#version 300 es\nprecision highp float;\n") + "#define FAR_COLUMNS " + GlslFloat(kFarColumns) +
         "\n#define FAR_SHIFT " + GlslFloat(kFarShift) + "\n#define NEAR_COLUMNS " + GlslFloat(kNearColumns) +
         "\n#define NEAR_SHIFT " + GlslFloat(kNearShift) + "\n#define TOWER_BAND " + GlslFloat(kTowerBand) +
         "\n#define FAR_TALLEST " + GlslFloat(kFarTallest) + "\n#define NEAR_TALLEST " + GlslFloat(kNearTallest) +
         "\n#define LEAST_TOWER_HEIGHT " + GlslFloat(kLeastTowerHeight) + "\n" +
         kPicture + main;
}

constexpr float kColorStep = 1.0f / 255.0f; // a level of an 8-bit colour channel

// The largest difference of the three channels decides, so one channel that moves by a full step
// is enough to count as a change.
bool Near(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = glm::abs(a - b);
  return std::max({d.x, d.y, d.z}) < kColorStep;
}

// Covers the five mood colours that DrawPicture uploads. A further mood colour used by the shader
// has to be compared here too, or the stored picture would go stale when it changes.
bool Near(const Mood& a, const Mood& b) {
  return Near(a.skyTop, b.skyTop) && Near(a.skyHorizon, b.skyHorizon) && Near(a.skyGround, b.skyGround) &&
         Near(a.fogColor, b.fogColor) && Near(a.windows, b.windows);
}

// Pixels a row of `columns` moves on a viewport `height` pixels high when the pan moves by `pan`: a column
// is 2 / columns of the viewport's height (x runs over -aspect..aspect).
float ShiftPixels(float pan, float shift, float columns, int height) {
  return pan * shift * static_cast<float>(height) / (2.0f * columns);
}

// The viewport's rows (bottom-up) that may show towers `reach` high: from the horizon up by `reach` (a part
// of the viewport's height, as kTowerBand), a row more either way for the rounding.
glm::ivec2 BandRows(float horizon, int height, float reach = kTowerBand) {
  const float h = static_cast<float>(height);
  const int first = std::clamp(static_cast<int>(std::floor((horizon + 1.0f) * 0.5f * h)) - 1, 0, height);
  const int end = std::clamp(static_cast<int>(std::ceil((horizon + reach + 1.0f) * 0.5f * h)) + 1, first, height);
  return {first, end - first};
}

// Horizons less than a tenth of a pixel apart draw the same picture: the camera's place moves the horizon
// worked out for it by float rounding alone.
bool SameHorizon(float a, float b, int height) { return std::fabs(a - b) * 0.5f * static_cast<float>(height) < 0.1f; }

GlFramebuffer MakeFramebuffer() {
  GLuint n = 0;
  glGenFramebuffers(1, &n);
  GlFramebuffer framebuffer;
  framebuffer.Reset(n);
  return framebuffer;
}

// (Re)allocates `texture` as an RGBA8 picture read texel by texel, and attaches it to `target`.
void Allocate(const GlTexture& texture, const GlFramebuffer& target, glm::ivec2 size) {
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  GLint framebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
}

// Runs `draw` into `target` over `size` pixels, then puts back the frame's framebuffer, viewport and scissor.
template <class Draw> void DrawInto(const GlFramebuffer& target, glm::ivec2 size, Draw&& draw) {
  GLint framebuffer = 0;
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_VIEWPORT, viewport);
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, target.Name());
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, size.x, size.y);
  draw();
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  if (scissor == GL_TRUE) glEnable(GL_SCISSOR_TEST);
}

} // namespace

BackdropPass::BackdropPass(DrawCalls& draws)
    : _draws(draws), _sky("backdrop sky", kVertex, PictureSource(kSkyMain).c_str()),
      _towers("backdrop towers", kVertex, PictureSource(kTowersMain).c_str()),
      _withTowers("backdrop with towers", kVertex, PictureSource(kWithTowersMain).c_str()),
      _farBand("backdrop far band", kVertex, PictureSource(kFarBandMain).c_str()),
      _nearTowers("backdrop near towers", kVertex, PictureSource(kNearTowersMain).c_str()),
      _copy("backdrop copy", kVertex, kCopyFragment), _vertexArray(MakeVertexArray()),
      _copyOrigin(_copy.Uniform("uOrigin")), _copyMix(_copy.Uniform("uMix")),
      _bandOrigin(_withTowers.Uniform("uOrigin")), _bandFirstRow(_withTowers.Uniform("uFirstRow")),
      _bandOffsets(_withTowers.Uniform("uOffsets")), _bandFar(_withTowers.Uniform("uFar")),
      _bandNear(_withTowers.Uniform("uNear")), _bandWindows(_withTowers.Uniform("uWindows")),
      _bandMix(_withTowers.Uniform("uMix")), _nearOrigin(_nearTowers.Uniform("uOrigin")),
      _nearFirstRow(_nearTowers.Uniform("uFirstRow")), _nearOffset(_nearTowers.Uniform("uOffset")),
      _nearColor(_nearTowers.Uniform("uNear")), _nearWindows(_nearTowers.Uniform("uWindows")),
      _towerTexture(MakeTexture()), _towerTarget(MakeFramebuffer()), _farBandTexture(MakeTexture()),
      _farBandTarget(MakeFramebuffer()) {
  for (BakedSky& sky : _skies) {
    sky.texture = MakeTexture();
    sky.target = MakeFramebuffer();
  }
  _copy.Use();
  glUniform1i(_copy.Uniform("uPicture"), 0);
  glUniform1i(_copy.Uniform("uPictureTo"), 2);
  _withTowers.Use();
  glUniform1i(_withTowers.Uniform("uSky"), 0);
  glUniform1i(_withTowers.Uniform("uTowerCoverage"), 1);
  glUniform1i(_withTowers.Uniform("uSkyTo"), 2);
  _nearTowers.Use();
  glUniform1i(_nearTowers.Uniform("uTowerCoverage"), 1);
}

void BackdropPass::Draw(const RenderLook& look, const MoodEase& ease, float horizon, float pan,
                        glm::vec2 viewportPixels, bool multisampled) {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  if (_everyFrame) {
    DrawWhole(look, horizon, pan, viewportPixels,
              glm::vec2(static_cast<float>(viewport[0]), static_cast<float>(viewport[1])));
    return;
  }
  const glm::ivec2 size(viewportPixels);
  PrepareSkies(horizon, size);
  if (!TowersAreBaked(horizon, pan, size)) BakeTowers(look, horizon, pan, size);

  // Within a level of its end, an ease is over: the sky of the mood shown, copied.
  const bool easing = ease.progress < 1.0f && !Near(look.mood, ease.to);
  const int from = SkyOf(look, easing ? ease.from : look.mood, -1);
  const int to = easing ? SkyOf(look, ease.to, from) : from;
  const float mix = easing ? ease.progress : 0.0f;
  if (easing || multisampled) {
    DrawSkies(from, to, mix, viewport);
    DrawTowers(look, pan, from, to, mix, viewport);
    return;
  }
  // A steady look into a plain framebuffer: the sky and the band of the far row are memory copies, and
  // only the near row's pixels are drawn.
  CopySkyByBlit(from, viewport);
  if (_band.rows <= 0) return; // the horizon is off screen
  if (!FarBandIsBaked(from)) BakeFarBand(look, from);
  CopyFarBandByBlit(pan, viewport);
  DrawNearTowers(look, pan, viewport);
}

void BackdropPass::SetSkyUniforms(const ShaderProgram& program, const RenderLook& look, float horizon, glm::vec2 pixels,
                                  glm::vec2 origin) {
  program.Use();
  glUniform3fv(program.Uniform("uTop"), 1, &look.mood.skyTop.x);
  glUniform3fv(program.Uniform("uHorizonColor"), 1, &look.mood.skyHorizon.x);
  glUniform3fv(program.Uniform("uGround"), 1, &look.mood.skyGround.x);
  glUniform3fv(program.Uniform("uFog"), 1, &look.mood.fogColor.x);
  glUniform3fv(program.Uniform("uFar"), 1, &look.skylineFar.x);
  glUniform3fv(program.Uniform("uNear"), 1, &look.skylineNear.x);
  glUniform3fv(program.Uniform("uWindows"), 1, &look.mood.windows.x);
  glUniform1f(program.Uniform("uHorizon"), horizon);
  glUniform1f(program.Uniform("uAspect"), pixels.x / std::max(pixels.y, 1.0f));
  glUniform2f(program.Uniform("uPixels"), pixels.x, pixels.y);
  glUniform2f(program.Uniform("uOrigin"), origin.x, origin.y);
}

void BackdropPass::DrawWhole(const RenderLook& look, float horizon, float pan, glm::vec2 viewportPixels,
                             glm::vec2 origin) {
  if (!_whole) _whole = std::make_unique<ShaderProgram>("backdrop", kVertex, PictureSource(kWholeMain).c_str());
  SetSkyUniforms(*_whole, look, horizon, viewportPixels, origin);
  glUniform1f(_whole->Uniform("uPan"), pan);
  glBindVertexArray(_vertexArray.Name());
  _draws.Arrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

void BackdropPass::PrepareSkies(float horizon, glm::ivec2 size) {
  if (size == _skySize && SameHorizon(horizon, _skyHorizon, size.y)) return;
  for (BakedSky& sky : _skies) {
    if (size != _skySize) Allocate(sky.texture, sky.target, size);
    sky.valid = false;
  }
  _skySize = size;
  _skyHorizon = horizon;
}

int BackdropPass::SkyOf(const RenderLook& look, const Mood& mood, int keep) {
  for (int i = 0; i < 2; ++i)
    if (_skies[i].valid && Near(_skies[i].mood, mood)) return i;
  const int place = keep == 0 ? 1 : 0;
  BakedSky& sky = _skies[place];
  RenderLook moodLook = look;
  moodLook.mood = mood;
  DrawInto(sky.target, _skySize, [&] {
    SetSkyUniforms(_sky, moodLook, _skyHorizon, glm::vec2(_skySize), glm::vec2(0.0f));
    glBindVertexArray(_vertexArray.Name());
    _draws.Arrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
  });
  sky.mood = mood;
  sky.valid = true;
  ++_skyBakes;
  return place;
}

bool BackdropPass::TowersAreBaked(float horizon, float pan, glm::ivec2 size) const {
  if (!_towersBaked || size != _band.size || !SameHorizon(horizon, _band.horizon, size.y)) return false;
  const float shift = std::fabs(ShiftPixels(pan - _band.bakedPan, kNearShift, kNearColumns, size.y));
  return shift + 1.0f <= static_cast<float>(_band.margin);
}

void BackdropPass::BakeTowers(const RenderLook& look, float horizon, float pan, glm::ivec2 size) {
  const glm::ivec2 rows = BandRows(horizon, size.y);
  const int margin = static_cast<int>(std::ceil(ShiftPixels(kPanReach, kNearShift, kNearColumns, size.y))) + 1;
  const glm::ivec2 bakedSize(size.x + 2 * margin, std::max(rows.y, 1));
  if (!_towersBaked || bakedSize.x != size.x + 2 * _band.margin || bakedSize.y != std::max(_band.rows, 1))
    Allocate(_towerTexture, _towerTarget, bakedSize);
  DrawInto(_towerTarget, bakedSize, [&] {
    // The coverage's texel (i, j) is the viewport's pixel (i - margin, j + first row) at the pan baked.
    SetSkyUniforms(_towers, look, horizon, glm::vec2(size),
                   glm::vec2(static_cast<float>(margin), static_cast<float>(-rows.x)));
    glUniform1f(_towers.Uniform("uPan"), pan);
    glBindVertexArray(_vertexArray.Name());
    _draws.Arrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
  });
  const int nearRows = BandRows(horizon, size.y, std::min(kLeastTowerHeight + kNearTallest, kTowerBand)).y;
  _band = {size, horizon, rows.x, rows.y, nearRows, margin, pan};
  _towersBaked = true;
  ++_towerBakes;
}

int BackdropPass::BandOffset(float pan, float shift, float columns) const {
  return _band.margin + static_cast<int>(std::lround(ShiftPixels(pan - _band.bakedPan, shift, columns, _band.size.y)));
}

bool BackdropPass::FarBandIsBaked(int sky) const {
  return _farBandTowerBake == _towerBakes && Near(_farBandMood, _skies[sky].mood);
}

void BackdropPass::BakeFarBand(const RenderLook& look, int sky) {
  const glm::ivec2 bakedSize(_band.size.x + 2 * _band.margin, _band.rows);
  if (bakedSize != _farBandSize) {
    Allocate(_farBandTexture, _farBandTarget, bakedSize);
    _farBandSize = bakedSize;
  }
  RenderLook moodLook = look;
  moodLook.mood = _skies[sky].mood;
  DrawInto(_farBandTarget, bakedSize, [&] {
    // The band's texel (i, j) is the viewport's pixel (i - margin, j + first row) at the pan baked.
    SetSkyUniforms(_farBand, moodLook, _band.horizon, glm::vec2(_band.size),
                   glm::vec2(static_cast<float>(_band.margin), static_cast<float>(-_band.firstRow)));
    glUniform1f(_farBand.Uniform("uPan"), _band.bakedPan);
    glBindVertexArray(_vertexArray.Name());
    _draws.Arrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
  });
  _farBandMood = _skies[sky].mood;
  _farBandTowerBake = _towerBakes;
}

void BackdropPass::CopyFarBandByBlit(float pan, const GLint (&viewport)[4]) const {
  const int x = BandOffset(pan, kFarShift, kFarColumns);
  const int y = viewport[1] + _band.firstRow;
  GLint framebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _farBandTarget.Name());
  glBlitFramebuffer(x, 0, x + viewport[2], _band.rows, viewport[0], y, viewport[0] + viewport[2], y + _band.rows,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
}

void BackdropPass::DrawNearTowers(const RenderLook& look, float pan, const GLint (&viewport)[4]) {
  _nearTowers.Use();
  glUniform2f(_nearOrigin, static_cast<float>(viewport[0]), static_cast<float>(viewport[1]));
  glUniform1i(_nearFirstRow, _band.firstRow);
  glUniform1i(_nearOffset, BandOffset(pan, kNearShift, kNearColumns));
  glUniform3fv(_nearColor, 1, &look.skylineNear.x);
  glUniform3fv(_nearWindows, 1, &look.mood.windows.x);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, _towerTexture.Name());
  glActiveTexture(GL_TEXTURE0);
  // Only the rows the near row may reach are drawn.
  glViewport(viewport[0], viewport[1] + _band.firstRow, viewport[2], _band.nearRows);
  glBindVertexArray(_vertexArray.Name());
  _draws.Arrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void BackdropPass::DrawTowers(const RenderLook& look, float pan, int from, int to, float mix,
                              const GLint (&viewport)[4]) {
  if (_band.rows <= 0) return; // the horizon is off screen
  const auto offset = [&](float shift, float columns) { return BandOffset(pan, shift, columns); };
  _withTowers.Use();
  glUniform2f(_bandOrigin, static_cast<float>(viewport[0]), static_cast<float>(viewport[1]));
  glUniform1i(_bandFirstRow, _band.firstRow);
  glUniform2i(_bandOffsets, offset(kFarShift, kFarColumns), offset(kNearShift, kNearColumns));
  glUniform3fv(_bandFar, 1, &look.skylineFar.x);
  glUniform3fv(_bandNear, 1, &look.skylineNear.x);
  glUniform3fv(_bandWindows, 1, &look.mood.windows.x);
  glUniform1f(_bandMix, mix);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, _skies[to].texture.Name());
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, _towerTexture.Name());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _skies[from].texture.Name());
  // Only the band's rows are drawn.
  glViewport(viewport[0], viewport[1] + _band.firstRow, viewport[2], _band.rows);
  glBindVertexArray(_vertexArray.Name());
  _draws.Arrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void BackdropPass::DrawSkies(int from, int to, float mix, const GLint (&viewport)[4]) {
  _copy.Use();
  glUniform2i(_copyOrigin, viewport[0], viewport[1]);
  glUniform1f(_copyMix, mix);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, _skies[to].texture.Name());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _skies[from].texture.Name());
  glBindVertexArray(_vertexArray.Name());
  _draws.Arrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

void BackdropPass::CopySkyByBlit(int sky, const GLint (&viewport)[4]) const {
  GLint framebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _skies[sky].target.Name());
  glBlitFramebuffer(0, 0, _skySize.x, _skySize.y, viewport[0], viewport[1], viewport[0] + _skySize.x,
                    viewport[1] + _skySize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
}

} // namespace voltrix::app
