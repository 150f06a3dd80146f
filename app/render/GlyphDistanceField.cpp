#include "app/render/GlyphDistanceField.h"

#include <algorithm>
#include <cmath>

namespace voltrix::app {

namespace {

constexpr float kFlatness = 0.01f; // pixels: how far a flattened segment may stray from its curve

struct Segment {
  glm::vec2 a;
  glm::vec2 b;
};

// Enough pieces for a chord to stay within kFlatness of the curve: a quadratic strays by a quarter of its
// second difference over the square of the pieces, a cubic by three quarters of its larger one.
int Pieces(float secondDifference, float factor) {
  const float pieces = std::ceil(std::sqrt(factor * secondDifference / kFlatness));
  return std::clamp(static_cast<int>(pieces), 1, 64);
}

// The outline in the field's pixels (y down), closed contours of segments.
std::vector<Segment> Flatten(std::span<const OutlineStep> outline, float scale) {
  std::vector<Segment> segments;
  const auto toPixels = [scale](glm::vec2 p) { return glm::vec2(p.x * scale, -p.y * scale); };
  glm::vec2 start{0.0f}, at{0.0f};
  bool open = false;
  const auto close = [&] {
    if (open && at != start) segments.push_back({at, start});
  };
  for (const OutlineStep& step : outline) {
    const glm::vec2 to = toPixels(step.to);
    switch (step.kind) {
    case OutlineStep::Kind::Move:
      close();
      start = at = to;
      open = true;
      continue;
    case OutlineStep::Kind::Line: segments.push_back({at, to}); break;
    case OutlineStep::Kind::Curve: {
      const glm::vec2 c = toPixels(step.control);
      const int n = Pieces(glm::length(at - 2.0f * c + to), 0.25f);
      glm::vec2 from = at;
      for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n), u = 1.0f - t;
        const glm::vec2 p = u * u * at + 2.0f * u * t * c + t * t * to;
        segments.push_back({from, p});
        from = p;
      }
      break;
    }
    case OutlineStep::Kind::Cubic: {
      const glm::vec2 c1 = toPixels(step.control), c2 = toPixels(step.control2);
      const float bend = std::max(glm::length(at - 2.0f * c1 + c2), glm::length(c1 - 2.0f * c2 + to));
      const int n = Pieces(bend, 0.75f);
      glm::vec2 from = at;
      for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n), u = 1.0f - t;
        const glm::vec2 p = u * u * u * at + 3.0f * u * u * t * c1 + 3.0f * u * t * t * c2 + t * t * t * to;
        segments.push_back({from, p});
        from = p;
      }
      break;
    }
    }
    at = to;
  }
  close();
  return segments;
}

float SquaredDistance(glm::vec2 p, const Segment& s) {
  const glm::vec2 along = s.b - s.a;
  const float length2 = glm::dot(along, along);
  const float t = length2 > 0.0f ? std::clamp(glm::dot(p - s.a, along) / length2, 0.0f, 1.0f) : 0.0f;
  const glm::vec2 d = p - (s.a + t * along);
  return glm::dot(d, d);
}

} // namespace

DistanceField BakeDistanceField(std::span<const OutlineStep> outline, const DistanceFieldShape& shape) {
  DistanceField field;
  if (shape.boxMin.x >= shape.boxMax.x || shape.boxMin.y >= shape.boxMax.y) return field;
  const glm::ivec2 origin = shape.boxMin - shape.padding;
  field.offset = origin;
  field.width = shape.boxMax.x - shape.boxMin.x + 2 * shape.padding;
  field.height = shape.boxMax.y - shape.boxMin.y + 2 * shape.padding;
  const std::vector<Segment> segments = Flatten(outline, shape.scale);

  // Farther than `reach` from the outline the value is clamped either way: no segment need look beyond.
  const float reach = std::max(shape.onEdge, 255.0f - shape.onEdge) / shape.valuePerPixel + 1.0f;
  const std::size_t pixels = static_cast<std::size_t>(field.width) * static_cast<std::size_t>(field.height);
  std::vector<float> nearest(pixels, reach * reach); // squared pixels
  const glm::vec2 firstCentre = glm::vec2(origin) + 0.5f;
  for (const Segment& s : segments) {
    const glm::vec2 low = glm::min(s.a, s.b) - reach - firstCentre;
    const glm::vec2 high = glm::max(s.a, s.b) + reach - firstCentre;
    const int x0 = std::max(static_cast<int>(std::ceil(low.x)), 0);
    const int y0 = std::max(static_cast<int>(std::ceil(low.y)), 0);
    const int x1 = std::min(static_cast<int>(std::floor(high.x)), field.width - 1);
    const int y1 = std::min(static_cast<int>(std::floor(high.y)), field.height - 1);
    for (int y = y0; y <= y1; ++y) {
      float* row = nearest.data() + static_cast<std::ptrdiff_t>(y) * field.width;
      for (int x = x0; x <= x1; ++x)
        row[x] = std::min(row[x], SquaredDistance(firstCentre + glm::vec2(x, y), s));
    }
  }

  // Each row's crossings of the outline, left to right with their direction: the winding at a pixel is the
  // sum of those left of its centre.
  field.values.resize(pixels);
  std::vector<std::pair<float, int>> crossings;
  for (int y = 0; y < field.height; ++y) {
    const float centreY = firstCentre.y + static_cast<float>(y);
    crossings.clear();
    for (const Segment& s : segments) {
      if ((s.a.y <= centreY) == (s.b.y <= centreY)) continue;
      const float x = s.a.x + (centreY - s.a.y) * (s.b.x - s.a.x) / (s.b.y - s.a.y);
      crossings.emplace_back(x, s.b.y > s.a.y ? 1 : -1);
    }
    std::sort(crossings.begin(), crossings.end());
    std::size_t next = 0;
    int winding = 0;
    for (int x = 0; x < field.width; ++x) {
      const float centreX = firstCentre.x + static_cast<float>(x);
      for (; next < crossings.size() && crossings[next].first < centreX; ++next)
        winding += crossings[next].second;
      const std::size_t at =
          static_cast<std::size_t>(y) * static_cast<std::size_t>(field.width) + static_cast<std::size_t>(x);
      const float distance = std::sqrt(nearest[at]);
      const float value = shape.onEdge + shape.valuePerPixel * (winding != 0 ? distance : -distance);
      field.values[at] = static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
    }
  }
  return field;
}

} // namespace voltrix::app
