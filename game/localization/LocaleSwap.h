#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace vx {
class Button;
class TextLabel;
struct Locale;
} // namespace vx

namespace voltrix {

// A locale switcher for scenes to place: previous and next buttons cycle the available locales and a
// label shows the selected one's name. The list is read once, at the first frame.
//
// Template fields: "_prevButton", "_nextButton": references to Buttons; "_value": reference to a TextLabel.
class LocaleSwap final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnStarted() override;
  void OnDestroyed() override;

  // The index stepping, with remainders that truncate towards zero. From index 0 "previous" gives 1 (not
  // the last); from -1 (selected locale not in the list) "next" gives 0 and "previous" 2 % count.
  static std::int32_t NextIndex(std::int32_t current, std::int32_t count);
  static std::int32_t PrevIndex(std::int32_t current, std::int32_t count);
  // A display name up to its first '(' ("English (en)" -> "English "), or whole without one.
  static std::string_view ShortName(std::string_view displayName);

private:
  void NextLocale();
  void PrevLocale();
  void SetLocale(std::int32_t index);
  void SetLocale(const vx::Locale& locale);
  void UpdateValue();

  vx::Button* _prevButton = nullptr;
  vx::Button* _nextButton = nullptr;
  vx::TextLabel* _value = nullptr;
  const std::vector<vx::Locale>* m_localesProvider = nullptr; // the engine's list; it outlives every scene
  std::int32_t m_localesCount = 0;
  std::int32_t m_currentLocaleIndex = -1;
};

} // namespace voltrix
