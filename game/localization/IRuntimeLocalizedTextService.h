#pragma once

#include <cstdint>
#include <string>

#include "game/localization/LocalizationHelper.h"
#include "game/localization/TextConverter.h"
#include "game/services/IService.h"

namespace vx {
class TextLabel;
}

namespace voltrix {

class IRuntimeLocalizedText;

// Attaches a RuntimeLocalizedText to a label's scene object, so the label follows the selected locale.
class IRuntimeLocalizedTextService : public IService {
public:
  // The returned text belongs to the label's scene object and lives as long as it does.
  virtual IRuntimeLocalizedText& Setup(vx::TextLabel& text, std::string key, TextConverter converter,
                                       std::int32_t index, LocalizationHelper::LocalizationTable table) = 0;
};

} // namespace voltrix
