#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/localization/IRuntimeLocalizedText.h"
#include "game/localization/LocalizationHelper.h"
#include "game/localization/TextConverter.h"

namespace vx {
class TextLabel;
struct Locale;
} // namespace vx

namespace voltrix {

// Keeps one text label filled with variant `m_index` of a table entry, refreshed on every enable and on
// every change of the selected locale while enabled. Placed by templates or attached at run time by
// IRuntimeLocalizedTextService.
//
// Template fields: "m_key": string, "m_text": reference to a TextLabel, "m_localizationTable": a
// LocalizationTable name ("Base", "Lobby"...), "m_index": integer.
class RuntimeLocalizedText final : public vx::Component, public IRuntimeLocalizedText {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnEnabled() override;
  void OnDisabled() override;

  void Setup(vx::TextLabel* text, std::string key, std::int32_t index,
             LocalizationHelper::LocalizationTable localizationTable, TextConverter converter);

  // Does nothing without a label.
  void UpdateText() override;
  void UpdateKey(std::string key) override;

private:
  void OnSelectedLocaleChanged(const vx::Locale& locale);

  std::string m_key;
  vx::Ref<vx::TextLabel> m_text;
  LocalizationHelper::LocalizationTable m_localizationTable = LocalizationHelper::LocalizationTable::Base;
  std::int32_t m_index = 0;
  TextConverter m_converter;
};

} // namespace voltrix
