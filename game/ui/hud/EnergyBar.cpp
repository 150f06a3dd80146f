/*
 * Shows a fraction on the fill image and recolours that image while the low state is on. SetLow
 * switches the state and OnFrame animates it; SetValue touches only the fraction.
 */
#include "game/ui/hud/EnergyBar.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace voltrix {

VX_REGISTER_COMPONENT(EnergyBar);

namespace {
constexpr float kDimmest = 0.45f; // share of the low colour's brightness at the bottom of a beat
}

void EnergyBar::Configure(vx::ConfigReader& reader) {
  reader.Reference("_imageFiller", _imageFiller);
  reader.Color("_lowColor", _lowColor);
  reader.Field("_pulsePeriod", _pulsePeriod, vx::Positive);
}

void EnergyBar::SetValue(float normalizedValue) { _imageFiller->SetFillFraction(normalizedValue); }

void EnergyBar::SetLow(bool low) {
  if (low == _low) return;
  // Saved before the low colour goes on. The early return above keeps a repeated call from saving
  // a pulsing colour as the normal one.
  if (low) _normalColor = _imageFiller->Color();
  _low = low;
  _pulseTime = 0.0f;
  _imageFiller->SetColor(low ? _lowColor : _normalColor);
}

void EnergyBar::OnFrame() {
  if (!_low) return;
  _pulseTime += vx::Time::Delta();
  // With a period of 0.5 s, beat is 0 at 0.25 s, giving brightness 0.45, and 1 again at 0.5 s.
  const float beat = 0.5f + 0.5f * std::cos(_pulseTime / _pulsePeriod * 6.2831853f); // 1 at the start
  const float brightness = kDimmest + (1.0f - kDimmest) * beat;
  _imageFiller->SetColor({glm::vec3(_lowColor) * brightness, _lowColor.a});
}

} // namespace voltrix
