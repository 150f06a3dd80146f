#pragma once

#include <cstdint>

#include "engine/core/Component.h"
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
// the bar pops whenever the energy rises (a pickup), not at the drain's steps down.
class UIWidgetBar final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnDestroyed() override;

  void Construct(IReadOnlyParameterFloat& parameter, std::int32_t maxValue, HeroView& hero);
  void Show();
  void Hide();

private:
  void OnParameterChanged(float value);

  EnergyBar* _energyBar = nullptr;
  vx::UIPunch* _punch = nullptr; // optional, in the HUD's tree
  float _shown = 0.0f;           // the energy last shown
  std::int32_t _maxValue = 0;                    // the value at which the bar is full
  IReadOnlyParameterFloat* _parameter = nullptr; // lives on the hero
  vx::Ref<HeroView> _hero;
};

} // namespace voltrix
