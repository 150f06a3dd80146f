#pragma once
// Localization: string tables per locale, the available and selected locale, and lookups with "{0}"-style
// arguments. Everything comes from assets/Localization/Locales.json:
//   { "locales": [ { "code": "en", "name": "English (en)" }, ... ], "default": "en", "fallback": "en",
//     "tables": { "Base String Table": "BaseStringTable", ... } }
// and one file per table and locale, assets/Localization/<table folder>/<code>.json: { "key": "text", ... }.
// Fallback: an entry missing in the selected locale is taken from the fallback locale; missing there too,
// the lookup returns the key itself and logs a warning once per key.

#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace vx {

class Engine;

struct Locale {
  std::string code;        // "en"
  std::string displayName; // "English (en)"
};

class Localization final {
public:
  explicit Localization(std::filesystem::path assetsRoot);

  const std::vector<Locale>& AvailableLocales();
  // Nothing before the tables are read or when the list is empty.
  const Locale* SelectedLocale();
  // Makes it the selected locale and raises SelectedLocaleChanged (also when it was already selected).
  void SelectLocale(const Locale& locale);
  bool SelectLocale(std::string_view code);

  std::string GetLocalizedString(std::string_view table, std::string_view key,
                                 std::span<const std::string> arguments = {});
  // Whether the fallback locale's table has the entry (with CheckTablesShareKeys passed, every locale has).
  bool HasKey(std::string_view table, std::string_view key);

  // Content check: every table holds the same keys in every locale, so no locale quietly shows another's
  // text. Throws ContentError naming the file of a locale that lacks a key and the key's JSON path.
  void CheckTablesShareKeys();

  Event<const Locale&> SelectedLocaleChanged;

  // "{0}", "{1}"... replaced by the arguments; "{{" and "}}" are braces; other text is kept as it is.
  static std::string Format(std::string_view text, std::span<const std::string> arguments);

private:
  using Table = std::map<std::string, std::string, std::less<>>;
  void EnsureLoaded();
  const Table* TableFor(std::string_view table, const std::string& localeCode);
  std::filesystem::path TableFile(const std::string& folder, const std::string& localeCode) const;

  std::filesystem::path _root;
  bool _loaded = false;
  std::vector<Locale> _locales;
  std::size_t _selected = 0;
  std::string _fallbackCode;
  std::map<std::string, std::string, std::less<>> _tableFolders;      // table name -> folder
  std::map<std::string, Table, std::less<>> _tables;                   // "<table>|<code>" -> entries
  std::set<std::string, std::less<>> _reportedMissing;
};

} // namespace vx
