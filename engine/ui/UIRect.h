#pragma once
// UIRect: where a UI object sits inside its parent's rectangle, in reference pixels (see ReferenceScreen).
// Coordinates run from the parent's top-left corner, y downwards: anchor (0, 0) is the top-left corner of
// the parent, (1, 1) its bottom-right.
//
// The anchors pick a box inside the parent (as fractions of its size); `size` is added to that box's size
// (so with both anchors equal it is the plain size, and with anchors (0,0)-(1,1) and size (0,0) the rect
// fills the parent); `pivot` is the point of the rect (fractions of its own size) that is placed at the
// anchor box's pivot point moved by `position`.
//
// The parent rectangle is the nearest ancestor's UI rectangle; the full reference screen at an object that
// carries a UICanvas (whose own UIRect, if any, is ignored) or above the topmost UI object. The Transform's
// position and scale do not move UI objects.
//
// A rect that bleeds reaches over the screen's cut-outs (ReferenceScreen): each of its edges that lies on the
// safe area's edge, or beyond it, is carried out to the screen's edge. It draws and takes touches over that
// larger rect, while its children are still laid out in the rect inside the safe area: a window's dimmed
// backdrop covers the whole screen, its buttons keep out of the notch.
//
// Template fields: "anchorMin", "anchorMax", "pivot", "size", "position": [x, y]; "bleed": bool (false).

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PixelRect.h"

namespace vx {

class UIRect final : public Component {
public:
  void Configure(ConfigReader& reader) override;

  glm::vec2 AnchorMin() const { return _anchorMin; }
  glm::vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
  }
  glm::vec2 Pivot() const { return _pivot; }
  void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
  glm::vec2 Size() const { return _size; }
  void SetSize(glm::vec2 size) { _size = size; }
  glm::vec2 Position() const { return _position; }
  void SetPosition(glm::vec2 position) { _position = position; }

  bool Bleeds() const { return _bleed; }
  void SetBleed(bool bleed) { _bleed = bleed; }

  // This rect inside a parent rectangle.
  PixelRect Place(const PixelRect& parent) const;

private:
  glm::vec2 _anchorMin{0.5f};
  glm::vec2 _anchorMax{0.5f};
  glm::vec2 _pivot{0.5f};
  glm::vec2 _size{100.0f};   // reference pixels added to the anchor box's size
  glm::vec2 _position{0.0f}; // reference pixels from the anchor box's pivot point
  bool _bleed = false;
};

} // namespace vx
