#pragma once

#include "game/localization/IRuntimeLocalizedTextService.h"

namespace voltrix {

// Stateless: everything it makes belongs to the labels' scene objects.
class RuntimeLocalizedTextService final : public IRuntimeLocalizedTextService {
public:
  IRuntimeLocalizedText& Setup(vx::TextLabel& text, std::string key, TextConverter converter, std::int32_t index,
                               LocalizationHelper::LocalizationTable table) override;
};

} // namespace voltrix
