#pragma once
// UiBatch: the quads of a frame's UI, in drawing order, collected on the CPU and drawn in one call (all
// share the glyph atlas). Holds a fixed number of quads, reserved once; quads beyond it are dropped.

#include <glm/glm.hpp>
#include <vector>

#include "app/render/UiVertex.h"
#include "engine/ui/PixelRect.h"

namespace voltrix::app {

class UiBatch {
public:
  static constexpr std::size_t kQuadCapacity = 16384;

  UiBatch();

  void Clear() {
    _vertices.clear();
    _behindWorld = 0.0f;
  }
  // Shapes added from now on are drawn behind the world's meshes (true) or over everything (false).
  void SetBehindWorld(bool behind) { _behindWorld = behind ? 1.0f : 0.0f; }
  // A rectangle (viewport pixels) in `color`, its corners rounded by `radius` pixels. Only the part
  // `drawn` (within `rect`) is painted, which keeps the rounded ends where they belong for partial fills.
  void AddShape(const vx::PixelRect& rect, const vx::PixelRect& drawn, const glm::vec4& color, float radius);
  void AddShape(const vx::PixelRect& rect, const glm::vec4& color, float radius) {
    AddShape(rect, rect, color, radius);
  }
  // The part of the rectangle swept clockwise from twelve o'clock by `fraction` of a turn.
  void AddRadialShape(const vx::PixelRect& rect, const glm::vec4& color, float radius, float fraction);
  // A vector icon (vx::IconShape's value) filling the largest square centred in `rect`.
  void AddIcon(const vx::PixelRect& rect, const glm::vec4& color, int shape);
  void AddLetter(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color);

  const std::vector<UiVertex>& Vertices() const { return _vertices; }
  std::size_t QuadCount() const { return _vertices.size() / 4; }

private:
  bool Full() const { return _vertices.size() + 4 > _vertices.capacity(); }
  void Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const vx::PixelRect& shape,
            const glm::vec4& style, const glm::vec4& color);

  std::vector<UiVertex> _vertices;
  float _behindWorld = 0.0f;
};

} // namespace voltrix::app
