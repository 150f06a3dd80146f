#include "engine/localization/Localization.h"

#include "engine/core/Engine.h"
#include "engine/platform/ContentError.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"
#include "engine/platform/Trace.h"

namespace vx {

namespace {
std::string Where(const std::filesystem::path& file, std::string_view path) {
  return file.string() + ": " + std::string(path) + ": ";
}
} // namespace

Localization::Localization(std::filesystem::path assetsRoot) : _root(std::move(assetsRoot) / "Localization") {}

void Localization::EnsureLoaded() {
  if (_loaded) return;
  _loaded = true;
  const std::filesystem::path file = _root / "Locales.json";
  const Json json = LoadJsonFile(file);
  if (!json.is_object()) throw ContentError(Where(file, "") + "expected an object");
  const Json& locales = json.value("locales", Json::array());
  if (!locales.is_array()) throw ContentError(Where(file, "/locales") + "expected an array");
  for (std::size_t i = 0; i < locales.size(); ++i) {
    const Json& l = locales[i];
    if (!l.is_object() || !l.contains("code") || !l["code"].is_string() || !l.contains("name") || !l["name"].is_string())
      throw ContentError(Where(file, "/locales/" + std::to_string(i)) + "expected {\"code\": ..., \"name\": ...}");
    _locales.push_back({l["code"].get<std::string>(), l["name"].get<std::string>()});
  }
  auto code = [&](const char* key) -> std::string {
    auto it = json.find(key);
    if (it == json.end()) return _locales.empty() ? "" : _locales.front().code;
    if (!it->is_string()) throw ContentError(Where(file, std::string("/") + key) + "expected a locale code");
    return it->get<std::string>();
  };
  const std::string defaultCode = code("default");
  _fallbackCode = code("fallback");
  for (std::size_t i = 0; i < _locales.size(); ++i)
    if (_locales[i].code == defaultCode) _selected = i;
  const Json& tables = json.value("tables", Json::object());
  if (!tables.is_object()) throw ContentError(Where(file, "/tables") + "expected an object of table folders");
  for (auto it = tables.begin(); it != tables.end(); ++it) {
    if (!it->is_string()) throw ContentError(Where(file, "/tables/" + it.key()) + "expected a folder name");
    _tableFolders.emplace(it.key(), it->get<std::string>());
  }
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

const Localization::Table* Localization::TableFor(std::string_view table, const std::string& localeCode) {
  auto folder = _tableFolders.find(table);
  if (folder == _tableFolders.end()) return nullptr;
  const std::string cacheKey = std::string(table) + "|" + localeCode;
  if (auto it = _tables.find(cacheKey); it != _tables.end()) return &it->second;
  const std::filesystem::path file = TableFile(folder->second, localeCode);
  Table entries;
  if (std::filesystem::exists(file)) {
    const Json json = LoadJsonFile(file);
    if (!json.is_object()) throw ContentError(Where(file, "") + "expected an object of strings");
    for (auto it = json.begin(); it != json.end(); ++it) {
      if (!it->is_string()) throw ContentError(Where(file, "/" + it.key()) + "expected a string");
      entries.emplace(it.key(), it->get<std::string>());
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

void Localization::CheckTablesShareKeys() {
  EnsureLoaded();
  for (const auto& [table, folder] : _tableFolders) {
    for (const Locale& owner : _locales) {
      for (const auto& entry : *TableFor(table, owner.code)) {
        for (const Locale& other : _locales) {
          const Table* entries = TableFor(table, other.code);
          if (entries->find(entry.first) != entries->end()) continue;
          throw ContentError(Where(TableFile(folder, other.code), "/" + entry.first) + "missing: the " + owner.code +
                             " table has this key");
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
  if (!_fallbackCode.empty() && (codes.empty() || codes.front() != _fallbackCode)) codes.push_back(_fallbackCode);
  for (const std::string& code : codes) {
    const Table* entries = TableFor(table, code);
    if (entries == nullptr) break;
    if (auto it = entries->find(key); it != entries->end()) return Format(it->second, arguments);
  }
  const std::string id = std::string(table) + "/" + std::string(key);
  if (_reportedMissing.insert(id).second) Log::Warning("No translation for '" + id + "'");
  return std::string(key);
}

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
