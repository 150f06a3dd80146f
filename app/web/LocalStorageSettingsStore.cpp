/*
 * Keeps settings as entries of the browser's local storage, behind a map of this session's writes.
 * Reads ask the map first and the page second; writes go to the map first, so the newest value is
 * found even after a refusal. Text comes back from JavaScript as malloc'd C strings, which Take
 * wraps at once so that each is freed on every path.
 */
#include "app/web/LocalStorageSettingsStore.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/Log.h"

namespace voltrix::app {

namespace {

// The entry's text in a buffer of malloc's for the caller to free; null when absent or unreadable.
// clang-format off
EM_JS(char*, voltrix_storage_get, (const char* key), {
  let value = null;
  try {
    value = window.localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    return 0;
  }
  if (value === null) return 0;
  const size = lengthBytesUTF8(value) + 1;
  const text = _malloc(size);
  stringToUTF8(value, text, size);
  return text;
});
// clang-format on

// 0 when stored; else the browser's reason, in a buffer of malloc's for the caller to free.
// clang-format off
EM_JS(char*, voltrix_storage_set, (const char* key, const char* value), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 0;
  } catch (e) {
    // Browser exceptions carry a name, such as QuotaExceededError; anything thrown without one is
    // turned into text whole.
    const reason = String(e && e.name ? e.name : e);
    const size = lengthBytesUTF8(reason) + 1;
    const text = _malloc(size);
    stringToUTF8(reason, text, size);
    return text;
  }
});
// clang-format on

// clang-format off
EM_JS(void, voltrix_storage_remove, (const char* key), {
  try {
    window.localStorage.removeItem(UTF8ToString(key));
  } catch (e) {
  }
});
// clang-format on

using BrowserText = std::unique_ptr<char, decltype(&std::free)>;

// Null may be passed in: unique_ptr does not run its deleter on a null pointer.
BrowserText Take(char* text) { return BrowserText(text, &std::free); }

} // namespace

std::string LocalStorageSettingsStore::GetString(const std::string& key) const {
  if (const auto it = _saved.find(key); it != _saved.end()) return it->second;
  const BrowserText stored = Take(voltrix_storage_get(key.c_str()));
  // An absent entry and one with empty text both come back as an empty string; HasKey tells them
  // apart.
  return stored ? std::string(stored.get()) : std::string();
}

std::optional<std::string> LocalStorageSettingsStore::Store(const std::string& key, const std::string& value) {
  const BrowserText refusal = Take(voltrix_storage_set(key.c_str(), value.c_str()));
  if (!refusal) return std::nullopt;
  return std::string(refusal.get());
}

void LocalStorageSettingsStore::SetString(const std::string& key, const std::string& value) {
  _saved[key] = value;
  if (const std::optional<std::string> refusal = Store(key, value)) {
    vx::Log::Error("settings: not saved in the page's local storage (" + *refusal + "), \"" + key +
                   "\" lasts only as long as the page");
    return;
  }
  NotifyWritten(key);
}

bool LocalStorageSettingsStore::HasKey(const std::string& key) const {
  return _saved.contains(key) || Take(voltrix_storage_get(key.c_str())) != nullptr;
}

void LocalStorageSettingsStore::DeleteKey(const std::string& key) {
  // Both copies have to go, since GetString falls back to the page once the map has no value.
  _saved.erase(key);
  voltrix_storage_remove(key.c_str());
}

// Tries names in turn until one is free or already holds the text: for "Progress" that is
// "Progress.unreadable", then "Progress.unreadable.2" up to ".9". Returns where the copy is, or an
// empty string when none could be kept.
std::string LocalStorageSettingsStore::KeepAside(const std::string& key) {
  constexpr int kMaxCopies = 9;
  const std::string text = GetString(key);
  for (int copy = 1; copy <= kMaxCopies; ++copy) {
    const std::string aside = key + ".unreadable" + (copy == 1 ? "" : "." + std::to_string(copy));
    const BrowserText older = Take(voltrix_storage_get(aside.c_str()));
    // Another visit kept the same text already; a different older copy is left as it is.
    if (older && older.get() == text) return "local storage \"" + aside + "\"";
    if (older) continue;
    // Store is called rather than SetString, so the copy neither enters the session's map nor is
    // announced as a save.
    if (const std::optional<std::string> refusal = Store(aside, text)) {
      vx::Log::Error("settings: cannot keep a copy of \"" + key + "\": " + *refusal);
      return {};
    }
    return "local storage \"" + aside + "\"";
  }
  vx::Log::Error("settings: cannot keep a copy of \"" + key + "\": " + std::to_string(kMaxCopies) +
                 " older copies are in the way");
  return {};
}

} // namespace voltrix::app
