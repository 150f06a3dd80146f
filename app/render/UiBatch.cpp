/*
 * Builds the UI's quads as four vertices each, appended to whichever list SetBehindWorld chose
 * last. The adders differ only in the rectangle, texture coordinates and style they hand to Quad,
 * which gives each corner its offset from the shape's centre so that the shaders can work out
 * edges per pixel.
 */
#include "app/render/UiBatch.h"

#include <algorithm>

namespace voltrix::app {

namespace {
// Rounds to nearest: 0.5 becomes 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
} // namespace

UiBatch::UiBatch() {
  // The reserved capacity is also the limit Full checks, so the lists never reallocate.
  _vertices.reserve(kQuadCapacity * 4);
  _behindWorldVertices.reserve(kBehindWorldQuadCapacity * 4);
}

void UiBatch::AddShape(const vx::PixelRect& rect, const vx::PixelRect& drawn, const glm::vec4& color, float radius) {
  // A 40 by 10 pixel bar gets at most a radius of 5, a half circle at each end.
  const float r = std::clamp(radius, 0.0f, std::min(rect.size.x, rect.size.y) * 0.5f);
  Quad(drawn.min, drawn.Max(), glm::vec2(0.0f), glm::vec2(0.0f), rect, {UiVertex::Shape, r, 1.0f, 0.0f}, color);
}

void UiBatch::AddRadialShape(const vx::PixelRect& rect, const glm::vec4& color, float radius, float fraction) {
  const float r = std::clamp(radius, 0.0f, std::min(rect.size.x, rect.size.y) * 0.5f);
  Quad(rect.min, rect.Max(), glm::vec2(0.0f), glm::vec2(0.0f), rect, {UiVertex::RadialShape, r, fraction, 0.0f}, color);
}

void UiBatch::AddIcon(const vx::PixelRect& rect, const glm::vec4& color, int shape) {
  const float side = std::min(rect.size.x, rect.size.y);
  const vx::PixelRect square{rect.Center() - glm::vec2(side * 0.5f), glm::vec2(side)};
  Quad(square.min, square.Max(), glm::vec2(0.0f), glm::vec2(0.0f), square,
       {UiVertex::Icon, 0.0f, static_cast<float>(shape), 0.0f}, color);
}

void UiBatch::AddLetter(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color) {
  Quad(min, max, uvMin, uvMax, {min, max - min}, {UiVertex::Letter, 0.0f, 1.0f, 0.0f}, color);
}

void UiBatch::Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const vx::PixelRect& shape,
                   const glm::vec4& style, const glm::vec4& color) {
  // A quad goes in whole or not at all, which keeps the lists in multiples of four vertices.
  if (Full()) return;
  const glm::vec2 centre = shape.Center();
  const glm::vec2 half = shape.size * 0.5f;
  const std::uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  const glm::vec4 placedStyle{style.x, style.y, style.z, _behindWorld};
  // The corners go round the rectangle, as the index pattern 0 1 2, 0 2 3 in UiPass expects.
  const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
  const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
  for (int i = 0; i < 4; ++i)
    _adding->push_back(
        {corners[i], uvs[i], corners[i] - centre, half, placedStyle, {rgba[0], rgba[1], rgba[2], rgba[3]}});
}

} // namespace voltrix::app
