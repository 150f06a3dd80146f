/*
 * Turns each energy value into a bar fraction, a pop on a rise, and a low state with a gap between
 * its on and off lines. Construct subscribes one handler to both events, then calls it once by
 * hand so the bar is right before anything changes. The low state is kept in the energy bar
 * itself, so UpdateLow asks the bar which way it may switch.
 */
#include "game/ui/hud/UIWidgetBar.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Trace.h"
#include "engine/ui/UIPunch.h"
#include "game/common/IReadOnlyParameterFloat.h"
#include "game/hero/HeroView.h"
#include "game/ui/hud/EnergyBar.h"

namespace voltrix {

VX_REGISTER_COMPONENT(UIWidgetBar);

void UIWidgetBar::Configure(vx::ConfigReader& reader) {
  reader.Reference("_energyBar", _energyBar);
  reader.Reference("_punch", _punch);
  reader.Field("_lowFraction", _lowFraction, vx::InRange{0.0, 1.0});
}

void UIWidgetBar::Construct(IReadOnlyParameterFloat& parameter, std::int32_t maxValue, HeroView& hero) {
  _parameter = &parameter;
  _maxValue = maxValue;
  _hero = vx::Ref<HeroView>(&hero);
  hero.ChangedEnergy.Subscribe(this, &UIWidgetBar::OnParameterChanged);
  parameter.Changed().Subscribe(this, &UIWidgetBar::OnParameterChanged);
  // Starting from the current value keeps the call below from counting as a rise, so the bar does
  // not pop on construction.
  _shown = parameter.Value();
  OnParameterChanged(parameter.Value());
}

void UIWidgetBar::OnDestroyed() {
  // Construct never ran, so there is nothing to unsubscribe.
  if (_parameter == nullptr) return;
  // The hero may already be gone with the same scene; its parameter with it.
  if (HeroView* hero = _hero.Get()) {
    _parameter->Changed().Unsubscribe(this, &UIWidgetBar::OnParameterChanged);
    hero->ChangedEnergy.Unsubscribe(this, &UIWidgetBar::OnParameterChanged);
  }
}

void UIWidgetBar::Show() { Owner().SetActive(true); }

void UIWidgetBar::Hide() { Owner().SetActive(false); }

void UIWidgetBar::OnParameterChanged(float value) {
  if (_punch != nullptr && value > _shown) _punch->Punch();
  _shown = value;
  const float fraction = value / static_cast<float>(_maxValue);
  _energyBar->SetValue(fraction);
  UpdateLow(fraction);
}

void UIWidgetBar::UpdateLow(float fraction) {
  constexpr float kBackAbove = 0.05f; // share of the maximum above the line before the bar shows normal
  // With the low line at 0.25, a fall to 0.24 turns low on, 0.27 changes nothing, and 0.31 turns
  // it off.
  if (!_energyBar->IsLow() && fraction < _lowFraction && fraction > 0.0f) {
    _energyBar->SetLow(true);
    vx::Trace::Emit("energy", "low");
    WentLow.Raise();
  } else if (_energyBar->IsLow() && fraction >= _lowFraction + kBackAbove) {
    _energyBar->SetLow(false);
  }
}

} // namespace voltrix
