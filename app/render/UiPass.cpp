/*
 * Draws the UI model as blended quads, with one shader program for each kind of quad. Collect
 * walks the canvases and turns enabled images, labels and icons into quads of the batch, or into a
 * cover colour when an opaque image fills the screen. DrawBehindWorld and Draw then issue the
 * batch's two lists, so Collect has to come first. Both pass through Prepare, which binds the
 * atlas and uploads newly baked glyph rows, and Issue, which streams the vertices and calls Use
 * for each run of one kind.
 */
#include "app/render/UiPass.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/render/DrawCalls.h"
#include "app/render/GlyphAtlas.h"
#include "app/render/RenderLook.h"
#include "app/render/TextLayout.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReferenceScreen.h"
#include "engine/ui/UITree.h"
#include "engine/ui/VectorIcon.h"

namespace voltrix::app {

namespace {

// Takes pixels with the origin at the top left and flips y for GL: in a 1080 by 1920 viewport,
// (540, 480) lands at (0, 0.5). Half size and style can be flat because UiBatch gives all four
// corners of a quad the same values.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec2 aHalfSize;
layout(location = 4) in vec4 aStyle;
layout(location = 5) in vec4 aColor;
uniform vec2 uViewport; // pixels
out vec2 vUv;
out vec2 vLocal;
flat out vec2 vHalfSize;
flat out vec4 vStyle;
out vec4 vColor;
void main() {
  vUv = aUv;
  vLocal = aLocal;
  vHalfSize = aHalfSize;
  vStyle = aStyle;
  vColor = aColor;
  // At the far end of the depth range behind the world (only the sky leaves it clear), else nearest.
  float depth = aStyle.w > 0.5 ? 0.99999 : -1.0;
  gl_Position = vec4(aPosition.x / uViewport.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewport.y * 2.0, depth, 1.0);
}
)";

// What every kind of quad's program shares. Output is premultiplied by alpha.
const char* kFragmentCommon = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec2 vLocal;
flat in vec2 vHalfSize;
flat in vec4 vStyle;
in vec4 vColor;
uniform sampler2D uAtlas;
uniform vec4 uOutlineColor;
uniform float uOutlineWidth; // distance units
uniform float uWeight;
out vec4 fragColor;

const float kPi = 3.14159265;

// Signed distance to the edge of a rounded rectangle, in pixels (negative inside).
float RoundedBox(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - (halfSize - radius);
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

float Circle(vec2 p, float r) { return length(p) - r; }

float Segment(vec2 p, vec2 a, vec2 b) {
  vec2 pa = p - a, ba = b - a;
  return length(pa - ba * clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0));
}

// Signed distance to a triangle (any winding).
float Triangle(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
  vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
  vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
  vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
  vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
  vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
  float s = sign(e0.x * e2.y - e0.y * e2.x);
  vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                   vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
               vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
  return -sqrt(d.x) * sign(d.y);
}

// A lightning bolt: two triangles that share the middle step.
float Bolt(vec2 p) {
  float upper = Triangle(p, vec2(0.22, 0.98), vec2(-0.58, -0.12), vec2(0.12, -0.12));
  float lower = Triangle(p, vec2(-0.22, -0.98), vec2(0.58, 0.12), vec2(-0.12, 0.12));
  return min(upper, lower) - 0.02;
}

// The icons of vx::IconShape in a square from -1 to 1, y up; negative inside.
float IconDistance(int shape, vec2 p) {
  if (shape == 0) return Bolt(p);
  if (shape == 1) { // battery on its side, with a bolt cut out of its charge
    float body = abs(RoundedBox(p - vec2(-0.08, 0.0), vec2(0.78, 0.5), 0.14)) - 0.07;
    float cap = RoundedBox(p - vec2(0.8, 0.0), vec2(0.1, 0.2), 0.05);
    float charge = max(RoundedBox(p - vec2(-0.08, 0.0), vec2(0.6, 0.32), 0.06), -(Bolt(p * 2.6) / 2.6 - 0.06));
    return min(min(body, cap), charge);
  }
  if (shape == 2) // two rounded bars
    return min(RoundedBox(p - vec2(-0.34, 0.0), vec2(0.2, 0.72), 0.1), RoundedBox(p - vec2(0.34, 0.0), vec2(0.2, 0.72), 0.1));
  if (shape == 3) return Triangle(p, vec2(-0.5, 0.72), vec2(-0.5, -0.72), vec2(0.76, 0.0)) - 0.08;
  if (shape == 4) { // gear: eight teeth round a ring
    float r = length(p);
    float a = atan(p.y, p.x);
    float tooth = clamp(cos(a * 8.0) * 2.2 + 0.4, 0.0, 1.0);
    return max(r - (0.64 + 0.26 * tooth), 0.27 - r);
  }
  if (shape == 5) { // trophy: cup, handles, stem and base
    float cup = max(Circle(p - vec2(0.0, 0.76), 0.6), p.y - 0.76);
    vec2 h = vec2(abs(p.x), p.y);
    float handle = abs(Circle(h - vec2(0.56, 0.5), 0.22)) - 0.07;
    float stem = RoundedBox(p - vec2(0.0, -0.02), vec2(0.09, 0.22), 0.02);
    float plate = RoundedBox(p - vec2(0.0, -0.3), vec2(0.26, 0.07), 0.03);
    float base = RoundedBox(p - vec2(0.0, -0.62), vec2(0.44, 0.15), 0.06);
    return min(min(min(cup, handle), min(stem, plate)), base);
  }
  if (shape == 6 || shape == 7) { // a chevron, pointing left (back) or right (next)
    vec2 q = shape == 6 ? p : vec2(-p.x, p.y);
    return min(Segment(q, vec2(0.28, 0.66), vec2(-0.3, 0.0)), Segment(q, vec2(-0.3, 0.0), vec2(0.28, -0.66))) - 0.17;
  }
  return 1.0;
}

float ShapeCoverage() { return clamp(0.5 - RoundedBox(vLocal, vHalfSize, vStyle.y), 0.0, 1.0); }
)";

// One program per kind of quad (UiVertex::Mode), each shading only its own: a software rasteriser runs
// every branch of a shader for every pixel, so one program for all would pay for the icons' shapes in
// every letter.
const char* kShapeMain = R"(
void main() { fragColor = vec4(vColor.rgb, 1.0) * vColor.a * ShapeCoverage(); }
)";

// The letter's edge lies where the sampled distance crosses 0.5 less the weight, so a greater
// weight thickens the strokes. The ring is scaled by 1 - fill to lie beneath the letter and not
// brighten its soft edge. The smoothing width follows the distance's change per pixel, with a
// floor that keeps the two smoothstep edges apart.
const char* kLetterMain = R"(
void main() {
  float d = texture(uAtlas, vUv).r;
  float w = max(fwidth(d) * 0.7, 1e-3);
  float edge = 0.5 - uWeight;
  float fill = smoothstep(edge - w, edge + w, d);
  // The dark outline lifts light letters off the scene; round dark letters on a light button it only
  // thickens into a smudge (most of all once a long label has shrunk), so dark text goes without it.
  float lightness = dot(vColor.rgb, vec3(0.2126, 0.7152, 0.0722));
  float outline = smoothstep(edge - uOutlineWidth - w, edge - uOutlineWidth + w, d) * uOutlineColor.a *
                  smoothstep(0.08, 0.25, lightness);
  vec4 letter = vec4(vColor.rgb * fill, fill);
  vec4 ring = vec4(uOutlineColor.rgb, 1.0) * outline * (1.0 - fill);
  fragColor = (letter + ring) * vColor.a;
}
)";

// The arguments of atan are swapped and y negated so that the angle starts at the top and runs
// clockwise: a pixel straight to the right gives 0.25, one straight to the left gives -0.25 and is
// wrapped to 0.75. A fraction of 0.25 therefore paints the top right quarter.
const char* kRadialShapeMain = R"(
void main() {
  // Clockwise from twelve o'clock; y grows downwards on the screen.
  float turn = atan(vLocal.x, -vLocal.y) / (2.0 * kPi);
  if (turn < 0.0) turn += 1.0;
  fragColor = vec4(vColor.rgb, 1.0) * vColor.a * ShapeCoverage() * step(turn, vStyle.z);
}
)";

// Brings the pixel into the icon's square from -1 to 1, y up: in a 32 pixel icon the offset (8,
// -8) becomes (0.5, 0.5). Dividing the distance by its change per pixel gives an edge about one
// pixel soft at any size. A shape number IconDistance doesn't know yields a constant distance of
// 1, hence no coverage.
const char* kIconMain = R"(
void main() {
  vec2 p = vec2(vLocal.x, -vLocal.y) / vHalfSize.x;
  float d = IconDistance(int(vStyle.z + 0.5), p);
  float coverage = clamp(0.5 - d / max(fwidth(d), 1e-4), 0.0, 1.0);
  fragColor = vec4(vColor.rgb, 1.0) * vColor.a * coverage;
}
)";

// The kind of a quad (UiVertex::Mode), from the mode its vertices carry.
std::size_t KindOf(const UiVertex& vertex) {
  // Adding a half before truncating guards against a float just under its whole number; the clamp
  // keeps the result a valid index into _programs.
  return std::min(static_cast<std::size_t>(std::max(vertex.style.x + 0.5f, 0.0f)), kUiQuadKinds - 1);
}

} // namespace

// The joined source is a temporary that lives until the program's constructor returns, long enough
// for compiling. A kind that doesn't read some uniform may get -1 for its location, which Use can
// set without effect.
UiPass::Program::Program(const char* name, const char* main)
    : program(name, kVertex, (std::string(kFragmentCommon) + main).c_str()), viewport(program.Uniform("uViewport")),
      atlas(program.Uniform("uAtlas")), outlineColor(program.Uniform("uOutlineColor")),
      outlineWidth(program.Uniform("uOutlineWidth")), weight(program.Uniform("uWeight")) {}

// KindOf's result indexes _programs directly, so the programs must stand in the order of the mode
// numbers.
UiPass::UiPass(const GlyphAtlas& atlas, DrawCalls& draws)
    : _atlas(atlas), _draws(draws),
      _programs{Program("ui shapes", kShapeMain), Program("ui letters", kLetterMain),
                Program("ui radial shapes", kRadialShapeMain), Program("ui icons", kIconMain)},
      _texture(MakeTexture()), _vertexArray(MakeVertexArray()), _vertices(MakeBuffer()), _indices(MakeBuffer()) {
  glBindTexture(GL_TEXTURE_2D, _texture.Name());
  // The atlas rows are single bytes packed tightly; the default alignment of 4 would misread them
  // at a width that isn't a multiple of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.Width(), atlas.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas.Pixels().data());
  // The texture has no mipmaps, and GL's default minifying filter needs them: without this line
  // the texture would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  std::vector<std::uint16_t> indices;
  indices.reserve(UiBatch::kQuadCapacity * 6);
  // 16384 quads use the vertices 0 to 65535, exactly what 16-bit indices can reach. A larger
  // capacity needs wider indices here and in Issue.
  static_assert(UiBatch::kQuadCapacity * 4 <= 65536);
  // The indices never change from frame to frame, so they are made once for a full batch: quad 1
  // gets 4 5 6, 4 6 7.
  for (std::size_t i = 0; i < UiBatch::kQuadCapacity; ++i) {
    const auto b = static_cast<std::uint16_t>(i * 4);
    indices.insert(indices.end(), {b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2), b,
                                   static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 3)});
  }
  glBindVertexArray(_vertexArray.Name());
  // Has to be bound before the attributes are described, since each one records the array buffer
  // bound at that moment. Issue later replaces the buffer's storage but keeps its name, so the
  // descriptions stay valid.
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(UiBatch::kQuadCapacity * 4 * sizeof(UiVertex)), nullptr,
               GL_STREAM_DRAW);
  // This binding is stored in the vertex array, so Issue gets the indices back just by binding
  // that.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
               GL_STATIC_DRAW);
  // The indices, counts and types here must match the layout locations in kVertex and the fields
  // of UiVertex.
  const auto attribute = [](GLuint index, GLint count, GLenum type, bool normalise, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, normalise ? GL_TRUE : GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, GL_FLOAT, false, offsetof(UiVertex, position));
  attribute(1, 2, GL_FLOAT, false, offsetof(UiVertex, uv));
  attribute(2, 2, GL_FLOAT, false, offsetof(UiVertex, local));
  attribute(3, 2, GL_FLOAT, false, offsetof(UiVertex, halfSize));
  attribute(4, 4, GL_FLOAT, false, offsetof(UiVertex, style));
  // Normalised, so the bytes 0 to 255 reach the shader as 0 to 1.
  attribute(5, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color));
  // Unbound so that a later element buffer binding elsewhere doesn't end up in this vertex array.
  glBindVertexArray(0);
}

// Rebuilds the batch from nothing. The order of the walk becomes the drawing order, so a node
// visited later is painted over earlier ones in the same list.
void UiPass::Collect(vx::Engine& engine) {
  _batch.Clear();
  // Without this a cover from an earlier frame would outlive its image.
  _cover.reset();
  _screen = glm::vec2(static_cast<float>(engine.ScreenWidth()), static_cast<float>(engine.ScreenHeight()));
  const vx::ReferenceScreen screen = vx::ReferenceScreen::Of(engine);
  vx::UITree::Walk(engine.Canvases(), [&](const vx::UINode& node) {
    if (node.group.alpha <= 0.0f) return false; // nothing below a hidden group shows
    const vx::PixelRect rect = screen.ToScreen(node.rect);
    for (const auto& component : node.object->Components()) {
      if (!component->Enabled()) continue;
      // The choice of list sticks in the batch, so it is set anew for each component; otherwise
      // one drawn behind the world would take the next with it.
      if (const auto* graphic = dynamic_cast<const vx::UIGraphic*>(component.get()))
        _batch.SetBehindWorld(graphic->BehindWorld());
      else
        _batch.SetBehindWorld(false);
      if (const auto* image = dynamic_cast<const vx::Image*>(component.get()))
        AddImage(*image, rect, node.group.alpha, screen.Scale());
      else if (const auto* label = dynamic_cast<const vx::TextLabel*>(component.get()))
        AddLabel(*label, rect, node.group.alpha, screen.Scale(), node.scale);
      else if (const auto* icon = dynamic_cast<const vx::VectorIcon*>(component.get()))
        AddIcon(*icon, rect, node.group.alpha);
    }
    return true;
  });
  _batch.SetBehindWorld(false); // what other layers add lies over everything
}

// Adds the filled part of an image, or records it as the cover. Partial fills pass the full
// rectangle along with the part to paint, so the rounded corners stay put as the fraction changes.
void UiPass::AddImage(const vx::Image& image, const vx::PixelRect& rect, float alpha, float scale) {
  glm::vec4 color = image.Color();
  color.a *= alpha;
  if (color.a <= 0.0f || rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
  const float radius = image.CornerRadius() * scale;
  const float fraction = image.FillFraction();
  // The group's alpha is already in the colour, so a curtain still fading in doesn't count as a
  // cover until it is fully opaque. Rounded corners or a directional fill could let something show
  // through, and rule it out too.
  const bool covers = !image.BehindWorld() && image.Fill() == vx::FillDirection::None && radius <= 0.0f &&
                      color.a >= 1.0f && rect.min.x <= 0.0f && rect.min.y <= 0.0f && rect.Max().x >= _screen.x &&
                      rect.Max().y >= _screen.y;
  if (covers) {
    // Nothing collected so far can be seen through the cover, so both lists are emptied, the one
    // behind the world included. The cover itself adds no quad, only its colour is kept;
    // components visited later are collected as usual and a later cover replaces this one.
    _batch.Clear();
    _cover = color;
    return;
  }
  switch (image.Fill()) {
  case vx::FillDirection::None: _batch.AddShape(rect, color, radius); return;
  case vx::FillDirection::Horizontal:
    // Fills from the left: 200 pixels at a fraction of 0.25 paint the first 50.
    if (fraction > 0.0f) _batch.AddShape(rect, {rect.min, {rect.size.x * fraction, rect.size.y}}, color, radius);
    return;
  case vx::FillDirection::Vertical:
    if (fraction > 0.0f) {
      // Fills from the bottom, and y grows downwards: a rectangle from 100 to 300 at 0.25 is
      // painted from 250 to 300.
      const float height = rect.size.y * fraction;
      _batch.AddShape(rect, {{rect.min.x, rect.Max().y - height}, {rect.size.x, height}}, color, radius);
    }
    return;
  case vx::FillDirection::Radial:
    if (fraction > 0.0f) _batch.AddRadialShape(rect, color, radius, fraction);
    return;
  }
}

void UiPass::AddIcon(const vx::VectorIcon& icon, const vx::PixelRect& rect, float alpha) {
  glm::vec4 color = icon.Color();
  color.a *= alpha;
  // An empty rectangle has to stop here, as the icon shader divides by half the square's side.
  if (color.a <= 0.0f || rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
  _batch.AddIcon(rect, color, static_cast<int>(icon.Shape()));
}

// Undoes both factors for the fit and applies them again to the font size: a box 300 pixels wide
// at scale 2, grown 1.5, is fitted as 100 units, and a fitted size of 20 is drawn at 60 pixels.
void UiPass::AddLabel(const vx::TextLabel& label, const vx::PixelRect& rect, float alpha, float scale, float grown) {
  glm::vec4 color = label.Color();
  color.a *= alpha;
  if (color.a <= 0.0f || label.Text().empty()) return;
  // Fitted in the unscaled box, so a punch changes no fit; drawn grown with its element.
  const vx::FittedText& fitted = label.Fit(rect.size / (scale * grown), _atlas);
  AddText(fitted.text, rect, fitted.fontSize * scale * grown, label.Alignment(), color);
}

// Each visible letter becomes one quad in the batch's current list, so long texts count against
// its capacity.
void UiPass::AddText(std::string_view text, const vx::PixelRect& rect, float size, vx::TextAlignment alignment,
                     const glm::vec4& color) {
  LayOutText(_atlas, text, rect, size, alignment, [&](const PlacedLetter& letter) {
    _batch.AddLetter(letter.min, letter.max, letter.glyph->uvMin, letter.glyph->uvMax, color);
  });
}

// Needs the world's depth in the bound framebuffer, so the sky and the meshes that should hide
// these quads must be drawn first. The positions are divided by `viewportPixels`, which must
// therefore be in the units Collect used, even where the target has fewer pixels.
void UiPass::DrawBehindWorld(const RenderLook& look, glm::vec2 viewportPixels) {
  if (_batch.BehindWorldQuadCount() == 0) return;
  Prepare(look, viewportPixels);
  // Held back by the world's depth: they lie at the far end of the range, which only the sky leaves clear.
  glEnable(GL_DEPTH_TEST);
  // With the default depth range the quads lie at 0.999995: they pass against a depth cleared to 1
  // and fail against nearer meshes.
  glDepthFunc(GL_LEQUAL);
  Issue(_batch.BehindWorldVertices());
  glDisable(GL_DEPTH_TEST);
}

// Paints over whatever the framebuffer holds; with the depth test off, the order in the batch
// alone decides what lies on top.
void UiPass::Draw(const RenderLook& look, glm::vec2 viewportPixels) {
  if (_batch.QuadCount() == 0) return;
  Prepare(look, viewportPixels);
  glDisable(GL_DEPTH_TEST);
  Issue(_batch.Vertices());
}

void UiPass::Prepare(const RenderLook& look, glm::vec2 viewportPixels) {
  // Only the address is kept, for Use to read during the Issue that follows; the look must live
  // until that returns.
  _look = &look;
  _viewportPixels = viewportPixels;
  ++_prepared; // each program takes the uniforms again when first used from here on
  // Unit 0 is the one Use gives to the atlas sampler.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _texture.Name());
  // The glyphs the texts of this frame baked for the first time.
  if (const glm::ivec2 rows = _atlas.TakeChangedRows(); rows.y > rows.x) {
    // The rows run from x up to but not including y: 40 and 72 upload 32 full rows, starting 40
    // widths into the pixels. Taking them here, after Collect has laid out the texts, puts new
    // glyphs in the texture before the first draw that samples them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, _atlas.Width(), rows.y - rows.x, GL_RED, GL_UNSIGNED_BYTE,
                    _atlas.Pixels().data() + static_cast<std::ptrdiff_t>(rows.x) * _atlas.Width());
  }
}

// Makes the program current, then sets its uniforms if it hasn't had them since the last Prepare.
// Uniform values belong to the program, so returning to it for a later run of quads needs no
// second setting.
void UiPass::Use(Program& program) {
  program.program.Use();
  if (program.prepared == _prepared) return;
  program.prepared = _prepared;
  glUniform2f(program.viewport, _viewportPixels.x, _viewportPixels.y);
  glUniform1i(program.atlas, 0);
  glUniform4fv(program.outlineColor, 1, &_look->textOutline.x);
  // Converts the outline's width from ems to baked pixels and then to the atlas's distance units,
  // which the letter shader compares with its samples.
  glUniform1f(program.outlineWidth,
              _look->textOutlineWidth * GlyphAtlas::kBakePixelsPerEm * GlyphAtlas::kDistancePerPixel);
  glUniform1f(program.weight, _look->textWeight);
}

// Draws a list of whole quads, at most kQuadCapacity of them, since the index buffer covers no
// more. The caller sets the depth test; blending, culling and depth writes are set here.
void UiPass::Issue(const std::vector<UiVertex>& vertices) {
  glBindVertexArray(_vertexArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  // New storage of the frame's size, so the driver need not wait for last frame's (nor clear a whole
  // batch's worth of memory on a software rasteriser).
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(),
               GL_STREAM_DRAW);
  // Blended quads must not write depth, or soft edges and transparent parts would block what is
  // drawn behind them later.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The shaders' colours are already multiplied by alpha, so they are added whole:
  // half-transparent red, (0.5, 0, 0, 0.5), over white gives (1, 0.5, 0.5).
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // In the batch's order (later quads over earlier ones), a draw for each run of quads of one kind.
  const std::size_t quads = vertices.size() / 4;
  // Kinds 0 0 1 1 1 0 take three draws, not two: joining the separated runs of kind 0 would change
  // what overlaps what.
  for (std::size_t first = 0; first < quads;) {
    const std::size_t kind = KindOf(vertices[first * 4]);
    std::size_t end = first + 1;
    while (end < quads && KindOf(vertices[end * 4]) == kind)
      ++end;
    Use(_programs[kind]);
    // Six indices of two bytes a quad: a run of three quads starting at quad 2 draws 18 indices
    // from byte 24.
    _draws.Elements(GL_TRIANGLES, static_cast<GLsizei>((end - first) * 6), GL_UNSIGNED_SHORT,
                    reinterpret_cast<const void*>(first * 6 * sizeof(std::uint16_t)));
    first = end;
  }
  glDisable(GL_BLEND);
  // Clearing the depth buffer obeys this mask too, so leaving it off would make a later depth
  // clear do nothing.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

} // namespace voltrix::app
