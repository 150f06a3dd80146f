#pragma once
// ReferenceScreen: the portrait reference resolution the UI is laid out in (1080 x 1920), and how it is fitted
// into a real screen: scaled uniformly to the largest size that fits inside the screen's safe area, and
// centred there. A canvas spans the whole safe area, though, so on a screen longer than 9:16 (a 20:9 phone)
// things anchored to the top or the bottom sit at the safe area's own edges and only the middle keeps the
// reference's place; on a wider one (a 3:4 tablet) the same holds at the sides. The canvas is never smaller
// than the reference in either direction. Both spaces have their origin at the top-left corner, y downwards.

#include <glm/glm.hpp>

#include "engine/core/ScreenInsets.h"
#include "engine/ui/PixelRect.h"

namespace vx {

class Engine;

class ReferenceScreen {
public:
  static constexpr float Width = 1080.0f;  // reference pixels
  static constexpr float Height = 1920.0f; // reference pixels

  // What a canvas lays its children out in: the current engine's safe area in reference pixels (the
  // reference rectangle, with what the safe area has beyond it); the reference rectangle itself when there is
  // no engine.
  static PixelRect Rect();

  // `safeArea` as ScreenInsets::FittedTo leaves it for the screen.
  static ReferenceScreen Fit(int screenWidth, int screenHeight, ScreenInsets safeArea = {});
  static ReferenceScreen Of(const Engine& engine);

  float Scale() const { return _scale; }       // screen pixels per reference pixel
  glm::vec2 Offset() const { return _offset; } // screen pixel of the reference origin
  glm::vec2 ToScreen(glm::vec2 reference) const { return _offset + reference * _scale; }
  glm::vec2 ToReference(glm::vec2 screen) const { return (screen - _offset) / _scale; }
  PixelRect ToScreen(const PixelRect& reference) const { return {ToScreen(reference.min), reference.size * _scale}; }
  PixelRect ToReference(const PixelRect& screen) const {
    return {ToReference(screen.min), screen.size / _scale};
  }
  // The whole screen, in reference pixels.
  PixelRect Visible() const { return ToReference(_screen); }
  // The safe area, in reference pixels: what canvases lay out in.
  PixelRect Safe() const { return ToReference(_safe); }

private:
  ReferenceScreen(float scale, glm::vec2 offset, const PixelRect& screen, const PixelRect& safe)
      : _scale(scale), _offset(offset), _screen(screen), _safe(safe) {}

  float _scale;
  glm::vec2 _offset;
  PixelRect _screen; // screen pixels
  PixelRect _safe;   // screen pixels
};

} // namespace vx
