#pragma once
// LocalStorageSettingsStore: the settings store on the page's local storage. Each key is an entry of its
// own ("Progress", "Settings") holding the same JSON text the file store keeps under that key.
//
// What the game saved is also kept in memory: a browser that refuses to store (storage turned off, quota
// full) logs the refusal, the write is not reported as a save, and the game still reads back this
// session's values. A value the game cannot read is kept aside in an entry "<key>.unreadable" (".2" and on
// when that holds another text); when local storage has no room for the copy, the page's IndexedDB
// database "voltrix" keeps it (object store "aside", under the same name). Texts keep every character,
// NULs included.

#include <map>
#include <optional>
#include <string>

#include "engine/platform/SettingsStore.h"

namespace voltrix::app {

class LocalStorageSettingsStore final : public vx::SettingsStore {
public:
  std::string GetString(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  std::string KeepAside(const std::string& key) override;

private:
  // The browser's reason when it refuses; nothing when stored.
  static std::optional<std::string> Store(const std::string& key, const std::string& value);
  // Where the copy went, after a warning that names it; `why` is local storage's refusal.
  static std::string KeepInDatabase(const std::string& key, const std::string& name, const std::string& text,
                                    const std::string& why);

  std::map<std::string, std::string> _saved; // this session's values, read back before the page's
};

} // namespace voltrix::app
