/*
 * Holds a label's text and style and caches its fitted form. Changes that affect the fit raise a
 * revision number; Fit compares it, the box and the metrics with those of its last result, and
 * calls TextFit only when one differs. The alignment helpers split the nine alignments into a
 * column and a row, which TextFit::BlockRect uses to place the block.
 */
#include "engine/ui/TextLabel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

namespace vx {

VX_REGISTER_COMPONENT(TextLabel);

void TextLabel::Configure(ConfigReader& reader) {
  ConfigureGraphic(reader);
  std::string text = _text;
  reader.Field("text", text);
  SetText(text);
  reader.Field("fontSize", _fontSize, Positive);
  _fit.fontSize = _fontSize;
  // Set after fontSize is read, so the default floor follows the template's size: 60 gives 30.
  _fit.minFontSize = _fontSize * 0.5f;
  const auto noLargerThanFontSize = [this](float size) -> std::optional<std::string> {
    if (size <= _fontSize) return std::nullopt;
    return std::string("expected a positive number no larger than fontSize");
  };
  // The check compares with _fontSize, so fontSize has to be read before this field.
  reader.Field("minFontSize", _fit.minFontSize, Positive, noLargerThanFontSize);
  reader.Field("maxLines", _fit.maxLines, Positive);
  // SetText raises the revision only for new text; size, floor and line limit change the fit too.
  ++_revision;
  reader.Field("literal", _literal);
  reader.Enum("alignment", _alignment,
              {{"topLeft", TextAlignment::TopLeft},
               {"top", TextAlignment::Top},
               {"topRight", TextAlignment::TopRight},
               {"left", TextAlignment::Left},
               {"center", TextAlignment::Center},
               {"right", TextAlignment::Right},
               {"bottomLeft", TextAlignment::BottomLeft},
               {"bottom", TextAlignment::Bottom},
               {"bottomRight", TextAlignment::BottomRight}});
}

int AlignmentColumn(TextAlignment a) {
  using A = TextAlignment;
  return a == A::TopLeft || a == A::Left || a == A::BottomLeft      ? 0
         : a == A::TopRight || a == A::Right || a == A::BottomRight ? 2
                                                                    : 1;
}

int AlignmentRow(TextAlignment a) {
  using A = TextAlignment;
  return a == A::TopLeft || a == A::Top || a == A::TopRight            ? 0
         : a == A::BottomLeft || a == A::Bottom || a == A::BottomRight ? 2
                                                                       : 1;
}

const FittedText& TextLabel::Fit(glm::vec2 box, const TextMetrics& metrics) const {
  // The metrics are compared by address, and _fittedMetrics starts null, so the first call always
  // computes. The reference returned is to the cache, which a later refit overwrites.
  if (_fittedRevision == _revision && _fittedBox == box && _fittedMetrics == &metrics) return _fitted;
  TextFit::Fit(_text, box, _fit, metrics, _fitted);
  // Only when something changed, so a label that stays too long warns once, not every frame.
  if (!_fitted.fits)
    Log::Warning("Text does not fit its box even at its smallest size: \"" + _text + "\" in " + Owner().Name());
  _fittedRevision = _revision;
  _fittedBox = box;
  _fittedMetrics = &metrics;
  return _fitted;
}

void TextLabel::SetText(std::string_view text) {
  if (text == _text) return;
  _text.assign(text);
  ++_revision;
}

} // namespace vx
