#include "game/localization/LocaleSwap.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/StartLocale.h"
#include "game/localization/StringDatabase.h"

namespace voltrix {

VX_REGISTER_COMPONENT(LocaleSwap);

void LocaleSwap::Configure(vx::ConfigReader& reader) {
  reader.Reference("_prevButton", _prevButton);
  reader.Reference("_nextButton", _nextButton);
  reader.Reference("_value", _value);
}

void LocaleSwap::OnStarted() {
  vx::Localization& strings = StringDatabase();
  m_localesProvider = &strings.AvailableLocales();
  m_currentLocaleIndex = -1;
  if (const vx::Locale* selected = strings.SelectedLocale()) {
    for (std::size_t i = 0; i < m_localesProvider->size(); ++i)
      if ((*m_localesProvider)[i].code == selected->code) m_currentLocaleIndex = static_cast<std::int32_t>(i);
  }
  m_localesCount = static_cast<std::int32_t>(m_localesProvider->size());
  _prevButton->AddClickListener(this, &LocaleSwap::PrevLocale);
  _nextButton->AddClickListener(this, &LocaleSwap::NextLocale);
  UpdateValue();
}

void LocaleSwap::OnDestroyed() {
  _prevButton->RemoveClickListener(this, &LocaleSwap::PrevLocale);
  _nextButton->RemoveClickListener(this, &LocaleSwap::NextLocale);
}

std::int32_t LocaleSwap::NextIndex(std::int32_t current, std::int32_t count) { return (current + 1) % count; }

// From the first locale (or one not in the list) the previous is the last, so every locale is reached.
std::int32_t LocaleSwap::PrevIndex(std::int32_t current, std::int32_t count) {
  return current <= 0 ? count - 1 : (current - 1) % count;
}

std::string_view LocaleSwap::ShortName(std::string_view displayName) {
  return displayName.substr(0, displayName.find('('));
}

// With no locale at all there is nothing to cycle: the buttons do nothing.
void LocaleSwap::NextLocale() {
  if (m_localesCount <= 0) return;
  m_currentLocaleIndex = NextIndex(m_currentLocaleIndex, m_localesCount);
  SetLocale(m_currentLocaleIndex);
}

void LocaleSwap::PrevLocale() {
  if (m_localesCount <= 0) return;
  m_currentLocaleIndex = PrevIndex(m_currentLocaleIndex, m_localesCount);
  SetLocale(m_currentLocaleIndex);
}

void LocaleSwap::SetLocale(std::int32_t index) { SetLocale((*m_localesProvider)[static_cast<std::size_t>(index)]); }

// Selecting raises the engine's locale change, which refreshes every enabled RuntimeLocalizedText. The
// choice is the player's: it is kept for the next start.
void LocaleSwap::SetLocale(const vx::Locale& locale) {
  StringDatabase().SelectLocale(locale);
  StartLocale::Store(vx::SettingsStore::Current(), locale.code);
  UpdateValue();
}

void LocaleSwap::UpdateValue() {
  const vx::Locale* selected = StringDatabase().SelectedLocale();
  _value->SetText(selected != nullptr ? ShortName(selected->displayName) : std::string_view{});
}

} // namespace voltrix
