#pragma once
// PlainJsonParser: the content files' own parser, one pass over the text that builds the document the full
// parser (nlohmann's) builds and notices a key given twice in one object on the way. It takes only what
// sound content is made of: any fault, and the few shapes it leaves to the full parser (a "\u" escape, a
// byte-order mark, nesting deeper than kMaxPlainDepth, a locale whose decimal point is not '.'), make it
// give up without a word, and the caller runs the full parser, which names the fault with its line and
// column or JSON path. A start reads every content file, so this is most of what a start costs.

#include <optional>
#include <string_view>

#include "engine/platform/Json.h"

namespace vx {

inline constexpr int kMaxPlainDepth = 200; // objects and arrays within each other

// The document, or nothing when the text is not plain, sound JSON with every object's keys distinct.
std::optional<Json> ParsePlainJson(std::string_view text);

} // namespace vx
