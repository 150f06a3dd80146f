#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace vx {
class Image;
}

namespace voltrix {

// The bar's fill image; the image clamps the fraction to 0..1. While the energy is low the fill takes the
// low colour and pulses in brightness, so the warning reads by its beat as well as by its colour.
//
// Template fields: "_imageFiller": Image (required), "_lowColor" (default hot pink), "_pulsePeriod":
// seconds per beat (default 0.5).
class EnergyBar final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnFrame() override;

  void SetValue(float normalizedValue);
  void SetLow(bool low);
  bool IsLow() const { return _low; }

private:
  vx::Image* _imageFiller = nullptr;
  glm::vec4 _normalColor{1.0f}; // the filler's own colour, kept while the low colour shows
  glm::vec4 _lowColor{1.0f, 0.24f, 0.78f, 1.0f}; // hot pink: apart from the green also for red-green colour blindness
  float _pulsePeriod = 0.5f; // seconds
  float _pulseTime = 0.0f;   // seconds into the low state
  bool _low = false;
};

} // namespace voltrix
