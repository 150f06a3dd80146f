/*
 * Keeps the energy bar in step with the hero's energy. Two events lead to one handler, which
 * compares the new value with the last one shown to decide on a pop and then sets the fill.
 */
#include "game/ui/hud/UIWidgetBar.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIPunch.h"
#include "game/common/IReadOnlyParameterFloat.h"
#include "game/hero/HeroView.h"
#include "game/ui/hud/EnergyBar.h"

namespace voltrix {

VX_REGISTER_COMPONENT(UIWidgetBar);

void UIWidgetBar::Configure(vx::ConfigReader& reader) {
  reader.Reference("_energyBar", _energyBar);
  reader.Reference("_punch", _punch);
}

void UIWidgetBar::Construct(IReadOnlyParameterFloat& parameter, std::int32_t maxValue, HeroView& hero) {
  _parameter = &parameter;
  _maxValue = maxValue;
  _hero = vx::Ref<HeroView>(&hero);
  hero.ChangedEnergy.Subscribe(this, &UIWidgetBar::OnParameterChanged);
  parameter.Changed().Subscribe(this, &UIWidgetBar::OnParameterChanged);
  // Set before the first update, so a start at 40 compares 40 with 40 and does not pop.
  _shown = parameter.Value();
  OnParameterChanged(parameter.Value());
}

void UIWidgetBar::OnDestroyed() {
  // Without Construct there are no subscriptions to remove.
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
  // When both events bring the same value, the second finds it equal to _shown, so one rise pops
  // once.
  if (_punch != nullptr && value > _shown) _punch->Punch();
  _shown = value;
  // A value of 30 with a maximum of 120 fills 0.25 of the bar.
  _energyBar->SetValue(value / static_cast<float>(_maxValue));
}

} // namespace voltrix
