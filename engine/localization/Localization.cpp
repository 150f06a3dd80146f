/*
 * Serves translated text from JSON files that are read on demand. The constructor only stores the
 * folder; the first call that needs the locale list goes through EnsureLoaded, which reads it
 * once, and TableFor then loads and caches one table for one locale at a time. A lookup tries the
 * selected locale, then the fallback, and passes the text it finds through Format. Selecting a
 * locale only moves an index, so tables already cached stay in use.
 */
#include "engine/localization/Localization.h"

#include "engine/core/Engine.h"
#include "engine/platform/ContentReader.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"
#include "engine/platform/Trace.h"

namespace vx {

Localization::Localization(std::filesystem::path assetsRoot) : _root(std::move(assetsRoot) / "Localization") {}

void Localization::EnsureLoaded() {
  if (_loaded) return;
  _loaded = true;
  const std::filesystem::path file = _root / "Locales.json";
  const Json json = LoadJsonFile(file);
  ContentReader reader(json, file.string(), "");
  reader.Objects("locales", [this](ContentReader& entry, std::size_t) {
    Locale locale;
    entry.Required("code", locale.code);
    entry.Required("name", locale.displayName);
    _locales.push_back(std::move(locale));
  });
  // Without a locale every text would show its key.
  if (_locales.empty()) reader.Fail("locales", "expected at least one locale");
  // Gives the reader an error message for a code that is not listed, and nothing for a valid one,
  // so a bad default or fallback is caught at load.
  const auto listed = [this](const std::string& code) -> std::optional<std::string> {
    for (const Locale& l : _locales)
      if (l.code == code) return std::nullopt;
    return "'" + code + "' is not in \"locales\"";
  };
  // Both codes start out as the first listed locale, the value they keep if the reader leaves them
  // untouched. The check above guarantees that front() exists.
  std::string defaultCode = _locales.front().code;
  reader.Field("default", defaultCode, listed);
  _fallbackCode = _locales.front().code;
  reader.Field("fallback", _fallbackCode, listed);
  for (std::size_t i = 0; i < _locales.size(); ++i)
    if (_locales[i].code == defaultCode) _selected = i;
  reader.Object("tables", [this](ContentReader& tables) {
    for (const std::string& name : tables.Keys()) {
      std::string folder;
      tables.Required(name.c_str(), folder);
      _tableFolders.emplace(name, std::move(folder));
    }
  });
  reader.CheckAllRead();
}

const std::vector<Locale>& Localization::AvailableLocales() {
  EnsureLoaded();
  return _locales;
}

const Locale* Localization::SelectedLocale() {
  EnsureLoaded();
  return _locales.empty() ? nullptr : &_locales[_selected];
}

void Localization::SelectLocale(const Locale& locale) {
  EnsureLoaded();
  // The argument is matched by code, so a caller may pass its own copy; the event carries the
  // stored element. An unlisted code changes nothing and raises nothing.
  for (std::size_t i = 0; i < _locales.size(); ++i) {
    if (_locales[i].code != locale.code) continue;
    _selected = i;
    Trace::Emit("locale", _locales[i].code);
    SelectedLocaleChanged.Raise(_locales[i]);
    return;
  }
}

bool Localization::SelectLocale(std::string_view code) {
  for (const Locale& l : AvailableLocales()) {
    if (l.code != code) continue;
    SelectLocale(l);
    return true;
  }
  return false;
}

// Returns null only for a table that Locales.json does not name. A locale without a file gets an
// empty table, which is cached too, so the file is looked for once. The returned pointer survives
// later loads because std::map does not move its elements when others are inserted.
const Localization::Table* Localization::TableFor(std::string_view table, const std::string& localeCode) {
  auto folder = _tableFolders.find(table);
  if (folder == _tableFolders.end()) return nullptr;
  const std::string cacheKey = std::string(table) + "|" + localeCode;
  if (auto it = _tables.find(cacheKey); it != _tables.end()) return &it->second;
  const std::filesystem::path file = TableFile(folder->second, localeCode);
  Table entries;
  if (std::filesystem::exists(file)) {
    const Json json = LoadJsonFile(file);
    ContentReader reader(json, file.string(), "");
    for (const std::string& key : reader.Keys()) {
      std::string text;
      reader.Required(key.c_str(), text);
      entries.emplace(key, std::move(text));
    }
  }
  return &_tables.emplace(cacheKey, std::move(entries)).first->second;
}

std::filesystem::path Localization::TableFile(const std::string& folder, const std::string& localeCode) const {
  return _root / folder / (localeCode + ".json");
}

bool Localization::HasKey(std::string_view table, std::string_view key) {
  EnsureLoaded();
  const Table* entries = TableFor(table, _fallbackCode);
  return entries != nullptr && entries->find(key) != entries->end();
}

// Takes each locale in turn as the owner and looks for its keys in all the locales, so a gap is
// found whichever side it is on. TableFor cannot return null here, since the names come from
// _tableFolders, and the table being walked stays valid while others are loaded.
void Localization::CheckTablesShareKeys() {
  EnsureLoaded();
  for (const auto& [table, folder] : _tableFolders) {
    for (const Locale& owner : _locales) {
      for (const auto& entry : *TableFor(table, owner.code)) {
        for (const Locale& other : _locales) {
          const Table* entries = TableFor(table, other.code);
          if (entries->find(entry.first) != entries->end()) continue;
          throw ContentError(TableFile(folder, other.code).string() + ": /" + entry.first + ": missing: the " +
                             owner.code + " table has this key");
        }
      }
    }
  }
}

std::string Localization::GetLocalizedString(std::string_view table, std::string_view key,
                                             std::span<const std::string> arguments) {
  EnsureLoaded();
  std::vector<std::string> codes;
  if (const Locale* selected = SelectedLocale()) codes.push_back(selected->code);
  // The fallback is left out when it is already the selected locale, which saves a second search
  // of the same table.
  if (!_fallbackCode.empty() && (codes.empty() || codes.front() != _fallbackCode)) codes.push_back(_fallbackCode);
  for (const std::string& code : codes) {
    const Table* entries = TableFor(table, code);
    // An unnamed table is unnamed for every locale, so trying the next code would not help.
    if (entries == nullptr) break;
    if (auto it = entries->find(key); it != entries->end()) return Format(it->second, arguments);
  }
  const std::string id = std::string(table) + "/" + std::string(key);
  // insert reports true only the first time an id is added, which limits the warning to one per
  // table and key.
  if (_reportedMissing.insert(id).second) Log::Warning("No translation for '" + id + "'");
  return std::string(key);
}

// Works in one pass and does not scan inserted arguments again, so braces inside them stay as they
// are. With the single argument "Ann", "Hi {0}, {5}" becomes "Hi Ann, {5}", because index 5 has no
// argument, and "{{0}}" becomes "{0}".
std::string Localization::Format(std::string_view text, std::span<const std::string> arguments) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c == '{') {
      const std::size_t close = text.find('}', i);
      const std::string_view digits = close == std::string_view::npos ? std::string_view{} : text.substr(i + 1, close - i - 1);
      const bool numeric = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
      if (numeric) {
        const std::size_t index = std::stoul(std::string(digits));
        if (index < arguments.size()) {
          out += arguments[index];
          // Leaves i on the closing brace; the loop's own increment then steps past it.
          i = close;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

} // namespace vx
