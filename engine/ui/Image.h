#pragma once
// Image: a flat-coloured rectangle, optionally drawn only in part. With a fill direction other than None,
// the fill fraction (0..1) says how much is drawn: horizontal fills from the left edge, vertical from the
// bottom edge, radial clockwise from the top. Takes touches by default.
//
// Template fields: those of UIGraphic, "fill": "none" | "horizontal" | "vertical" | "radial",
// "fillFraction": number (clamped to 0..1), "cornerRadius": reference pixels (rounded corners; default 0).

#include "engine/ui/UIGraphic.h"

namespace vx {

enum class FillDirection { None, Horizontal, Vertical, Radial };

class Image final : public UIGraphic {
public:
  Image() : UIGraphic(true) {}

  void Configure(ConfigReader& reader) override;

  FillDirection Fill() const { return _fill; }
  void SetFill(FillDirection fill) { _fill = fill; }
  float FillFraction() const { return _fillFraction; }
  void SetFillFraction(float fraction); // clamped to 0..1
  // How far the rounding of the corners reaches in, reference pixels; drawing only, touches still take the
  // whole rectangle.
  float CornerRadius() const { return _cornerRadius; }
  void SetCornerRadius(float radius) { _cornerRadius = radius < 0.0f ? 0.0f : radius; }

private:
  FillDirection _fill = FillDirection::None;
  float _fillFraction = 1.0f;
  float _cornerRadius = 0.0f; // reference pixels
};

} // namespace vx
