/*
 * Attaches a RuntimeLocalizedText to the scene object that owns a given label and sets it up to
 * fill that label.
 */
#include "game/localization/RuntimeLocalizedTextService.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/localization/RuntimeLocalizedText.h"

namespace voltrix {

IRuntimeLocalizedText& RuntimeLocalizedTextService::Setup(vx::TextLabel& text, std::string key, TextConverter converter,
                                                          std::int32_t index,
                                                          LocalizationHelper::LocalizationTable table) {
  auto& localizedText = text.Owner().AddComponent<RuntimeLocalizedText>();
  localizedText.Setup(&text, std::move(key), index, table, std::move(converter));
  // The component belongs to the label's scene object, so this reference must not be used after
  // that object is gone.
  return localizedText;
}

} // namespace voltrix
