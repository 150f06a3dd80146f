#include "game/localization/LabelKeyCheck.h"

#include <set>

#include "engine/core/Templates.h"
#include "engine/platform/JsonAssetReader.h"
#include "game/localization/LocalizationTableType.h"
#include "game/localization/StringDatabase.h"

namespace voltrix {

namespace {

struct LocalizedLabels {
  std::set<std::string, std::less<>> objectPaths; // of the labels the template's localized texts fill
};

// "@Panel/Title:TextLabel" -> "Panel/Title"; "@." and "@.:TextLabel" -> ".".
std::string ObjectPathOf(const std::string& reference) {
  std::string path = reference.substr(reference.empty() || reference[0] != '@' ? 0 : 1);
  return path.substr(0, path.find(':'));
}

std::string ChildPath(const std::string& parent, const vx::Json& child) {
  const std::string name = child.value("name", std::string());
  return parent == "." ? name : parent + "/" + name;
}

bool IsType(const vx::Json& component, const char* type) {
  return component.is_object() && component.value("type", std::string()) == type;
}

template <class Visit>
void ForEachComponent(const vx::Json& object, const std::string& objectPath, const std::string& jsonPath,
                      Visit& visit) {
  if (!object.is_object() || object.contains("template")) return;
  const vx::Json& components = object.value("components", vx::Json::array());
  for (std::size_t i = 0; i < components.size(); ++i)
    visit(components[i], objectPath, jsonPath + "/components/" + std::to_string(i));
  const vx::Json& children = object.value("children", vx::Json::array());
  for (std::size_t i = 0; i < children.size(); ++i)
    ForEachComponent(children[i], ChildPath(objectPath, children[i]), jsonPath + "/children/" + std::to_string(i),
                     visit);
}

} // namespace

bool HasLetter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if ((lead >= 'A' && lead <= 'Z') || (lead >= 'a' && lead <= 'z')) return true;
    // Two-byte sequences cover U+0080..U+07FF, where Latin-1, Latin Extended, Greek and Cyrillic live.
    if ((lead & 0xE0u) != 0xC0u || i + 1 >= text.size()) continue;
    const char32_t cp = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
    const bool latin = cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7;
    const bool greekOrCyrillic = cp >= 0x386 && cp <= 0x52F;
    if (latin || greekOrCyrillic) return true;
  }
  return false;
}

void CheckLabelKeys(const vx::Json& tree, const std::string& file, const KeyExists& keyExists) {
  const vx::JsonAssetReader reader(file);
  LocalizedLabels localized;
  auto collect = [&](const vx::Json& component, const std::string&, const std::string& at) {
    if (!IsType(component, "RuntimeLocalizedText")) return;
    const std::string key = component.value("m_key", std::string());
    if (!keyExists(key)) reader.Fail(at + "/m_key", "'" + key + "' is not in the string tables");
    localized.objectPaths.insert(ObjectPathOf(component.value("m_text", std::string())));
  };
  ForEachComponent(tree, ".", "", collect);

  auto check = [&](const vx::Json& component, const std::string& objectPath, const std::string& at) {
    if (!IsType(component, "TextLabel") || component.value("literal", false)) return;
    if (!HasLetter(component.value("text", std::string()))) return;
    if (localized.objectPaths.count(objectPath) != 0) return;
    reader.Fail(at + "/text", "player-visible text without a string-table key (add a RuntimeLocalizedText)");
  };
  ForEachComponent(tree, ".", "", check);
}

void CheckLabelKeys(const vx::Templates& templates, const std::string& path) {
  CheckLabelKeys(templates.Load(path), templates.FileOf(path).string(),
                 [](std::string_view key) { return StringDatabase().HasKey(kBaseStringTable, key); });
}

} // namespace voltrix
