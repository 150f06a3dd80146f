#pragma once
// Content check of UI templates: every text a player reads comes from a string-table key, so no label stays
// in one language when the locale changes.
//
// A TextLabel whose template text holds a letter must be the "m_text" of a RuntimeLocalizedText in the same
// template, and that key must be in the tables. Exempt: labels marked "literal" (names shown as written in
// every language) and texts of digits and symbols only ("05", "+", "✕"). Copies of other templates inside
// a tree are checked with their own file.

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"

namespace vx {
class Templates;
}

namespace voltrix {

using KeyExists = std::function<bool(std::string_view key)>;

// Throws ContentError naming `file` and the JSON path of the first offending label or key.
void CheckLabelKeys(const vx::Json& tree, const std::string& file, const KeyExists& keyExists);
// The template at `path` against the base string table of the running engine.
void CheckLabelKeys(const vx::Templates& templates, const std::string& path);

// Whether a text has a letter of the game's alphabets (Latin with its accents, Greek, Cyrillic).
bool HasLetter(std::string_view text);

} // namespace voltrix
