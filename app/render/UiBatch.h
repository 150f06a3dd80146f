#pragma once
// UiBatch: the quads of a frame's UI, in drawing order, collected on the CPU and drawn in one call (all
// share the glyph atlas). Quads behind the world (a halo behind a model) are kept apart, as they are drawn
// with the world, at its resolution, and the rest over it at the screen's. Each list holds a fixed number of
// quads, reserved once; quads beyond it are dropped.

#include <glm/glm.hpp>
#include <vector>

#include "app/render/UiVertex.h"
#include "engine/ui/PixelRect.h"

namespace voltrix::app {

class UiBatch {
public:
  static constexpr std::size_t kQuadCapacity = 16384;
  static constexpr std::size_t kBehindWorldQuadCapacity = 256;

  UiBatch();
  UiBatch(const UiBatch&) = delete; // points into itself
  UiBatch& operator=(const UiBatch&) = delete;

  void Clear() {
    _vertices.clear();
    _behindWorldVertices.clear();
    SetBehindWorld(false);
  }
  // Shapes added from now on are drawn behind the world's meshes (true) or over everything (false).
  void SetBehindWorld(bool behind) {
    _behindWorld = behind ? 1.0f : 0.0f;
    _adding = behind ? &_behindWorldVertices : &_vertices;
  }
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

  // Over the world.
  const std::vector<UiVertex>& Vertices() const { return _vertices; }
  std::size_t QuadCount() const { return _vertices.size() / 4; }
  const std::vector<UiVertex>& BehindWorldVertices() const { return _behindWorldVertices; }
  std::size_t BehindWorldQuadCount() const { return _behindWorldVertices.size() / 4; }

private:
  bool Full() const { return _adding->size() + 4 > _adding->capacity(); }
  void Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const vx::PixelRect& shape,
            const glm::vec4& style, const glm::vec4& color);

  std::vector<UiVertex> _vertices;
  std::vector<UiVertex> _behindWorldVertices;
  std::vector<UiVertex>* _adding = &_vertices; // the list quads go to now
  float _behindWorld = 0.0f;
};

} // namespace voltrix::app
