/*
 * Keeps the item count on screen in step with the hero. Construct shows the current count and
 * subscribes to two of the hero's signals: a pickup rewrites the number at once, while a doubled
 * result goes to the count-up widget.
 */
#include "game/ui/hud/ItemsCounter.h"

#include <charconv>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIPunch.h"
#include "game/hero/HeroView.h"
#include "game/ui/widgets/CountUpText.h"

namespace voltrix {

VX_REGISTER_COMPONENT(ItemsCounter);

void ItemsCounter::Configure(vx::ConfigReader& reader) {
  reader.Reference("_textCounter", _textCounter);
  reader.Reference("_punch", _punch);
  reader.Reference("_countUp", _countUp);
}

void ItemsCounter::Construct(HeroView& hero) {
  _hero = vx::Ref<HeroView>(&hero);
  UpdateCounter(hero.NumberOfItem());
  hero.CollectedItem.Subscribe(this, &ItemsCounter::OnCollected);
  hero.ResultDoubled.Subscribe(this, &ItemsCounter::OnResultDoubled);
}

void ItemsCounter::OnResultDoubled(std::int32_t result) {
  // Counts from the hero's own number of items, not from the text on screen, up to the doubled
  // result.
  _countUp->CountUp(_hero->NumberOfItem(), result);
}

void ItemsCounter::OnCollected(std::int32_t value) {
  UpdateCounter(value);
  if (_punch != nullptr) _punch->Punch();
}

void ItemsCounter::OnDestroyed() {
  HeroView* hero = _hero.Get();
  // The hero can be destroyed before the counter, and then there is nothing left to unsubscribe
  // from.
  if (hero == nullptr) return;
  hero->CollectedItem.Unsubscribe(this, &ItemsCounter::OnCollected);
  hero->ResultDoubled.Unsubscribe(this, &ItemsCounter::OnResultDoubled);
}

void ItemsCounter::UpdateCounter(std::int32_t value) {
  // Decimal digits, no grouping: formatted into a stack buffer, so a pickup allocates nothing here.
  char digits[16];
  // to_chars writes no terminating zero, so the length comes from result.ptr. The longest value,
  // -2147483648, takes 11 characters and fits.
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  _textCounter->SetText(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

} // namespace voltrix
