#pragma once
// VectorIcon: a symbol drawn from its outline's shape, crisp at any size: it fills the largest square
// centred in its object's UI rectangle, in its colour. Takes no touches by default (it sits on buttons).
//
// Template fields: those of UIGraphic, "shape": "bolt" | "battery" | "pause" | "play" | "gear" | "trophy" | "back" |
// "next" (chevrons pointing left and right).

#include "engine/ui/UIGraphic.h"

namespace vx {

// The values are what the renderer draws by; new shapes go at the end.
enum class IconShape { Bolt = 0, Battery = 1, Pause = 2, Play = 3, Gear = 4, Trophy = 5, Back = 6, Next = 7 };

class VectorIcon final : public UIGraphic {
public:
  VectorIcon() : UIGraphic(false) {}

  void Configure(ConfigReader& reader) override;

  IconShape Shape() const { return _shape; }
  void SetShape(IconShape shape) { _shape = shape; }

private:
  IconShape _shape = IconShape::Bolt;
};

} // namespace vx
