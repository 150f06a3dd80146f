#pragma once
// GlyphDistanceField: the signed distances of a glyph's outline, one byte a pixel, for the glyph atlas. The
// outline is flattened into segments a hundredth of a pixel from its curves; each segment then measures
// only the pixels within reach of the distances a byte holds, so that a glyph costs its outline's length
// times that reach instead of every pixel times every curve. Inside is decided by the non-zero winding rule,
// as TrueType fills.

#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace voltrix::app {

// One step of an outline, in font units with y up: a contour starts with a Move; Line, Curve (quadratic,
// one control point) and Cubic (two) go on from the last point to `to`.
struct OutlineStep {
  enum class Kind : std::uint8_t { Move, Line, Curve, Cubic };
  Kind kind = Kind::Move;
  glm::vec2 to{0.0f};
  glm::vec2 control{0.0f};
  glm::vec2 control2{0.0f}; // a Cubic's second control point
};

struct DistanceFieldShape {
  float scale = 1.0f; // pixels per font unit
  // The outline's pixel box, y down, [x0, x1) x [y0, y1), before the padding.
  glm::ivec2 boxMin{0};
  glm::ivec2 boxMax{0};
  int padding = 0;            // pixels added on every side of the box
  float onEdge = 128.0f;      // the value on the outline
  float valuePerPixel = 1.0f; // the value's rise per pixel inwards (and fall outwards), clamped to 0...255
};

struct DistanceField {
  int width = 0; // pixels; 0 for a glyph that draws nothing (a space)
  int height = 0;
  glm::ivec2 offset{0};             // of the top-left pixel from the pen on the baseline, pixels, y down
  std::vector<std::uint8_t> values; // width x height, rows from the top
};

DistanceField BakeDistanceField(std::span<const OutlineStep> outline, const DistanceFieldShape& shape);

} // namespace voltrix::app
