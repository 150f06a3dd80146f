/*
 * Rejects a template whose labels show readable text that no string-table key fills. It walks the
 * template's JSON twice: the first pass tests the key of every RuntimeLocalizedText it meets and
 * notes which object each one fills, the second looks for labels with letters whose object was not
 * noted. Both passes build object paths in the same form, since the match between them is a plain
 * string comparison. The first problem found throws a ContentError naming the file and the place
 * in it.
 */
#include "game/localization/LabelKeyCheck.h"

#include <set>

#include "engine/core/Templates.h"
#include "engine/platform/ContentError.h"
#include "game/localization/LocalizationTableType.h"
#include "game/localization/StringDatabase.h"

namespace voltrix {

namespace {

struct LocalizedLabels {
  std::set<std::string, std::less<>> objectPaths; // of the labels the template's localized texts fill
};

// The check runs on the template's text before it is built, so a value of the wrong type is left to the
// builder's own error rather than thrown here.
std::string StringAt(const vx::Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool FlagAt(const vx::Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_boolean() && it->get<bool>();
}

// Returns a reference, so the fallback is a static array that outlives the call.
const vx::Json& ArrayAt(const vx::Json& object, const char* key) {
  static const vx::Json empty = vx::Json::array();
  auto it = object.find(key);
  return it != object.end() && it->is_array() ? *it : empty;
}

// "@Panel/Title:TextLabel" -> "Panel/Title"; "@." and "@.:TextLabel" -> ".".
std::string ObjectPathOf(const std::string& reference) {
  std::string path = reference.substr(reference.empty() || reference[0] != '@' ? 0 : 1);
  return path.substr(0, path.find(':'));
}

// Children of the root get their bare name, with no "./" in front, to match what ObjectPathOf
// yields: "Panel", then "Panel/Title".
std::string ChildPath(const std::string& parent, const vx::Json& child) {
  const std::string name = child.is_object() ? StringAt(child, "name") : std::string();
  return parent == "." ? name : parent + "/" + name;
}

bool IsType(const vx::Json& component, const char* type) {
  return component.is_object() && StringAt(component, "type") == type;
}

template <class Visit>
void ForEachComponent(const vx::Json& object, const std::string& objectPath, const std::string& jsonPath,
                      Visit& visit) {
  // An object that refers to another template is skipped along with everything below it.
  if (!object.is_object() || object.contains("template")) return;
  const vx::Json& components = ArrayAt(object, "components");
  for (std::size_t i = 0; i < components.size(); ++i)
    visit(components[i], objectPath, jsonPath + "/components/" + std::to_string(i));
  const vx::Json& children = ArrayAt(object, "children");
  for (std::size_t i = 0; i < children.size(); ++i)
    ForEachComponent(children[i], ChildPath(objectPath, children[i]), jsonPath + "/children/" + std::to_string(i),
                     visit);
}

} // namespace

// Digits and punctuation alone do not count, so "12:30" or "+5" needs no key. Three- and four-byte
// sequences do not count either.
bool HasLetter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if ((lead >= 'A' && lead <= 'Z') || (lead >= 'a' && lead <= 'z')) return true;
    // Two-byte sequences cover U+0080..U+07FF, where Latin-1, Latin Extended, Greek and Cyrillic live.
    if ((lead & 0xE0u) != 0xC0u || i + 1 >= text.size()) continue;
    // For "é", bytes C3 A9, this gives (3 << 6) | 0x29 = 0xE9. The loop then visits A9 by itself,
    // which is harmless: a continuation byte passes neither the ASCII test nor the lead-byte test.
    const char32_t cp = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
    // The two exclusions are the multiplication and division signs, which sit among the Latin
    // letters.
    const bool latin = cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7;
    const bool greekOrCyrillic = cp >= 0x386 && cp <= 0x52F;
    if (latin || greekOrCyrillic) return true;
  }
  return false;
}

// Collecting has to finish before checking starts, because a localized text may come later in the
// tree than the label it fills, or sit on another object.
void CheckLabelKeys(const vx::Json& tree, const std::string& file, const KeyExists& keyExists) {
  const auto fail = [&file](const std::string& at, const std::string& message) {
    throw vx::ContentError(file + ": " + at + ": " + message);
  };
  LocalizedLabels localized;
  auto collect = [&](const vx::Json& component, const std::string&, const std::string& at) {
    if (!IsType(component, "RuntimeLocalizedText")) return;
    const std::string key = StringAt(component, "m_key");
    // A missing or non-string m_key arrives here as an empty key and is looked up like any other.
    if (!keyExists(key)) fail(at + "/m_key", "'" + key + "' is not in the string tables");
    localized.objectPaths.insert(ObjectPathOf(StringAt(component, "m_text")));
  };
  ForEachComponent(tree, ".", "", collect);

  auto check = [&](const vx::Json& component, const std::string& objectPath, const std::string& at) {
    // A label marked "literal" may show its text without a key.
    if (!IsType(component, "TextLabel") || FlagAt(component, "literal")) return;
    if (!HasLetter(StringAt(component, "text"))) return;
    if (localized.objectPaths.count(objectPath) != 0) return;
    fail(at + "/text", "player-visible text without a string-table key (add a RuntimeLocalizedText)");
  };
  ForEachComponent(tree, ".", "", check);
}

void CheckLabelKeys(const vx::Templates& templates, const std::string& path) {
  // Keys are looked up in the base string table alone.
  CheckLabelKeys(templates.Load(path), templates.FileOf(path).string(),
                 [](std::string_view key) { return StringDatabase().HasKey(kBaseStringTable, key); });
}

} // namespace voltrix
