/*
 * Polls the hero's energy every frame: whether a boost is running decides if the panel shows, and
 * the time left drives both the bar and the text. Construct supplies the hero and starts with the
 * panel hidden; with no hero to read, the panel is hidden too.
 */
#include "game/ui/hud/BoostTimer.h"

#include <cmath>
#include <cstdio>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/hero/HeroEnergy.h"
#include "game/hero/HeroView.h"

namespace voltrix {

VX_REGISTER_COMPONENT(BoostTimer);

void BoostTimer::Configure(vx::ConfigReader& reader) {
  reader.Reference("_panel", _panel);
  reader.Reference("_filler", _filler);
  reader.Reference("_text", _text);
}

void BoostTimer::Construct(HeroView& hero) {
  _hero = vx::Ref<HeroView>(&hero);
  _panel->SetActive(false);
}

void BoostTimer::OnFrame() {
  const HeroView* hero = _hero.Get();
  // The null test comes first, so a true result also guarantees that hero can be used below.
  const bool boosting = hero != nullptr && hero->Energy().IsBoosting();
  if (_panel->ActiveSelf() != boosting) _panel->SetActive(boosting);
  if (boosting) Show(hero->Energy().BoostTimeLeft(), hero->Energy().BoostDuration());
}

void BoostTimer::Show(float secondsLeft, float duration) {
  _filler->SetFillFraction(secondsLeft / duration);
  // Rounded up, so the last tenth reads 0.1 and not 0.0 while the boost still runs.
  const int tenths = static_cast<int>(std::ceil(secondsLeft * 10.0f));
  // With 4.13 s left, 41.3 rounds up to 42 and the text reads 4.2; later frames return here until
  // the value becomes 41.
  if (tenths == _shownTenths) return;
  _shownTenths = tenths;
  char text[16];
  const int length = std::snprintf(text, sizeof text, "%d.%d", tenths / 10, tenths % 10);
  _text->SetText(std::string_view(text, static_cast<std::size_t>(length)));
}

} // namespace voltrix
