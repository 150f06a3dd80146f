#include "game/ui/hud/HitFlash.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/hero/HeroView.h"

namespace voltrix {

VX_REGISTER_COMPONENT(HitFlash);

void HitFlash::Configure(vx::ConfigReader& reader) {
  reader.Reference("_group", _group);
  reader.Field("_peak", _peak, vx::InRange{0.0, 1.0});
  reader.Field("_duration", _duration, vx::Positive);
}

void HitFlash::Construct(HeroView& hero) {
  _hero = vx::Ref<HeroView>(&hero);
  hero.HitTrapZone.Subscribe(this, &HitFlash::Flash);
  SetOpacity(0.0f);
}

void HitFlash::OnDestroyed() {
  if (HeroView* hero = _hero.Get()) hero->HitTrapZone.Unsubscribe(this, &HitFlash::Flash);
}

void HitFlash::Flash() {
  _left = _duration;
  SetOpacity(_peak);
}

void HitFlash::OnFrame() {
  if (_left <= 0.0f) return;
  _left = std::max(0.0f, _left - vx::Time::Delta());
  // Full for the first 30 % (long enough to catch the eye), then a quick fade with a short tail.
  const float fade = std::min(1.0f, _left / (_duration * 0.7f));
  SetOpacity(_peak * fade * fade);
}

float HitFlash::Opacity() const { return _group->Alpha(); }

void HitFlash::SetOpacity(float opacity) {
  _group->SetAlpha(opacity);
  // An invisible frame is not drawn at all.
  _group->Owner().SetActive(opacity > 0.0f);
}

} // namespace voltrix
