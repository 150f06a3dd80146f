#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace vx {
class UIPunch;
}

namespace voltrix {

class EnergyBar;
class HeroView;
class IReadOnlyParameterFloat;

// Drives the energy bar from the hero's energy: both the hero's energy news and the parameter's own
// changes reach it, and the parameter's always come last, with the latest value. With a punch ("_punch")
// the bar pops whenever the energy rises (a pickup), not at the drain's steps down. Below "_lowFraction"
// of the maximum (default 0.25) the bar shows low and WentLow is raised, once per crossing; it shows normal
// again only a little above the line, so a pickup and a drain step at the line do not warn over and over.
// A step straight to 0 is a death, not a warning.
class UIWidgetBar final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnDestroyed() override;

  void Construct(IReadOnlyParameterFloat& parameter, std::int32_t maxValue, HeroView& hero);
  void Show();
  void Hide();

  vx::Event<> WentLow; // the energy fell below the low line

private:
  void OnParameterChanged(float value);
  void UpdateLow(float fraction);

  EnergyBar* _energyBar = nullptr;
  vx::UIPunch* _punch = nullptr; // optional, in the HUD's tree
  float _shown = 0.0f;           // the energy last shown
  float _lowFraction = 0.25f;    // share of the maximum below which the energy is low
  std::int32_t _maxValue = 0;                    // the value at which the bar is full
  IReadOnlyParameterFloat* _parameter = nullptr; // lives on the hero
  vx::Ref<HeroView> _hero;
};

} // namespace voltrix
