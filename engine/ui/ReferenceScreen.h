#pragma once
// ReferenceScreen: the portrait reference resolution the UI is laid out in (1080 x 1920), and how it is fitted
// into a real screen: scaled uniformly to the largest size that fits and centred. A canvas spans the whole
// screen, though, so on a screen longer than 9:16 (a 20:9 phone) things anchored to the top or the bottom
// sit at the screen's own edges and only the middle keeps the reference's place. Both spaces have their
// origin at the top-left corner, y downwards.

#include <glm/glm.hpp>

#include "engine/ui/PixelRect.h"

namespace vx {

class Engine;

class ReferenceScreen {
public:
  static constexpr float Width = 1080.0f;  // reference pixels
  static constexpr float Height = 1920.0f; // reference pixels

  // What a canvas lays its children out in: the current engine's whole screen in reference pixels (the
  // reference rectangle, with what the screen has beyond it on its longer side); the reference rectangle
  // itself when there is no engine.
  static PixelRect Rect();

  static ReferenceScreen Fit(int screenWidth, int screenHeight);
  static ReferenceScreen Of(const Engine& engine);

  float Scale() const { return _scale; }       // screen pixels per reference pixel
  glm::vec2 Offset() const { return _offset; } // screen pixel of the reference origin
  glm::vec2 ToScreen(glm::vec2 reference) const { return _offset + reference * _scale; }
  glm::vec2 ToReference(glm::vec2 screen) const { return (screen - _offset) / _scale; }
  PixelRect ToScreen(const PixelRect& reference) const { return {ToScreen(reference.min), reference.size * _scale}; }
  // The whole screen, in reference pixels.
  PixelRect Visible() const { return {-_offset / _scale, glm::vec2(Width, Height) + _offset * 2.0f / _scale}; }

private:
  ReferenceScreen(float scale, glm::vec2 offset) : _scale(scale), _offset(offset) {}

  float _scale;
  glm::vec2 _offset;
};

} // namespace vx
