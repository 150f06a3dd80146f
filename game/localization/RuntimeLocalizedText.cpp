/*
 * Fills a text label from a string-table entry and refills it when the locale changes. Template
 * fields or Setup supply the label, key, variant index and table; enabling, Setup, UpdateKey and
 * the locale event then all end in UpdateText, which looks the text up afresh.
 */
#include "game/localization/RuntimeLocalizedText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/platform/Log.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/StringDatabase.h"

namespace voltrix {

VX_REGISTER_COMPONENT(RuntimeLocalizedText);

void RuntimeLocalizedText::Configure(vx::ConfigReader& reader) {
  using Table = LocalizationHelper::LocalizationTable;
  reader.Field("m_key", m_key);
  reader.OptionalReference("m_text", m_text); // or given by Setup
  reader.Enum("m_localizationTable", m_localizationTable,
              {{"Base", Table::Base},
               {"Lobby", Table::Lobby},
               {"Hud", Table::Hud},
               {"Pause", Table::Pause},
               {"Continue", Table::Continue},
               {"Fail", Table::Fail},
               {"Leaderboard", Table::Leaderboard},
               {"Settings", Table::Settings}});
  reader.Field("m_index", m_index);
}

void RuntimeLocalizedText::OnEnabled() {
  // Locale changes are not heard while disabled, so the update below catches up with any that
  // happened meanwhile; OnDisabled must remove this same subscription.
  StringDatabase().SelectedLocaleChanged.Subscribe(this, &RuntimeLocalizedText::OnSelectedLocaleChanged);
  UpdateText();
}

void RuntimeLocalizedText::OnDisabled() {
  StringDatabase().SelectedLocaleChanged.Unsubscribe(this, &RuntimeLocalizedText::OnSelectedLocaleChanged);
}

void RuntimeLocalizedText::Setup(vx::TextLabel* text, std::string key, std::int32_t index,
                                 LocalizationHelper::LocalizationTable localizationTable, TextConverter converter) {
  m_text = text;
  m_key = std::move(key);
  m_localizationTable = localizationTable;
  m_index = index;
  m_converter = std::move(converter);
  // The fields are all set first, since UpdateText reads every one of them.
  UpdateText();
}

void RuntimeLocalizedText::UpdateText() {
  vx::TextLabel* label = m_text.Get();
  if (label == nullptr) return;
  std::string text = LocalizationHelper::GetString(m_key, m_index, m_localizationTable);
  // Calling an empty std::function throws, hence the test. The converter also receives the "No
  // DATA" placeholder when the variant is missing.
  if (m_converter) text = m_converter(std::move(text));
  label->SetText(text);
}

void RuntimeLocalizedText::UpdateKey(std::string key) {
  m_key = std::move(key);
  UpdateText();
}

// The new locale is not needed: the lookup reads the selected one.
void RuntimeLocalizedText::OnSelectedLocaleChanged(const vx::Locale&) {
  vx::Log::Error("UpdateText");
  UpdateText();
}

} // namespace voltrix
