#include "app/web/LocalStorageSettingsStore.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/Log.h"

namespace voltrix::app {

namespace {

// The entry's text, every character of it (a NUL too), as UTF-8 in a buffer of malloc's for the caller to
// free, its length in bytes in `*length`; null when absent or unreadable.
// clang-format off
EM_JS(char*, voltrix_storage_get, (const char* key, int* length), {
  let value = null;
  try {
    value = window.localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    return 0;
  }
  if (value === null) return 0;
  const bytes = new TextEncoder().encode(value);
  const text = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, text);
  HEAPU8[text + bytes.length] = 0;
  HEAP32[length >> 2] = bytes.length;
  return text;
});
// clang-format on

// 0 when stored; else the browser's reason, in a buffer of malloc's for the caller to free. The value is
// `length` bytes of UTF-8, NULs included.
// clang-format off
EM_JS(char*, voltrix_storage_set, (const char* key, const char* value, int length), {
  try {
    const text = new TextDecoder().decode(HEAPU8.subarray(value, value + length));
    window.localStorage.setItem(UTF8ToString(key), text);
    return 0;
  } catch (e) {
    const reason = String(e && e.name ? e.name : e);
    const size = lengthBytesUTF8(reason) + 1;
    const text = _malloc(size);
    stringToUTF8(reason, text, size);
    return text;
  }
});
// clang-format on

// Keeps a text that local storage has no room for in the page's database instead: IndexedDB "voltrix",
// object store "aside", under `name`. The write finishes after the call returns; its failure is logged.
// clang-format off
EM_JS(void, voltrix_database_keep, (const char* name, const char* value, int length), {
  const key = UTF8ToString(name);
  const text = new TextDecoder().decode(HEAPU8.subarray(value, value + length));
  const failed = (why) => console.error("[error] settings: the page's database did not keep \"" + key + "\": " + why);
  try {
    const request = indexedDB.open("voltrix", 1);
    request.onupgradeneeded = () => request.result.createObjectStore("aside");
    request.onerror = () => failed(String(request.error));
    request.onsuccess = () => {
      const database = request.result;
      const write = database.transaction("aside", "readwrite");
      write.objectStore("aside").put(text, key);
      write.oncomplete = () => database.close();
      write.onerror = () => { failed(String(write.error)); database.close(); };
    };
  } catch (e) {
    failed(String(e));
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

// The stored entry under `key`; nothing when absent or unreadable.
std::optional<std::string> Read(const std::string& key) {
  int length = 0;
  const BrowserText stored = Take(voltrix_storage_get(key.c_str(), &length));
  if (!stored) return std::nullopt;
  return std::string(stored.get(), static_cast<std::size_t>(length));
}

} // namespace

std::string LocalStorageSettingsStore::GetString(const std::string& key) const {
  if (const auto it = _saved.find(key); it != _saved.end()) return it->second;
  return Read(key).value_or(std::string());
}

std::optional<std::string> LocalStorageSettingsStore::Store(const std::string& key, const std::string& value) {
  const BrowserText refusal =
      Take(voltrix_storage_set(key.c_str(), value.data(), static_cast<int>(value.size())));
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
  return _saved.contains(key) || Read(key).has_value();
}

void LocalStorageSettingsStore::DeleteKey(const std::string& key) {
  // Both copies have to go, since GetString falls back to the page once the map has no value.
  _saved.erase(key);
  voltrix_storage_remove(key.c_str());
}

std::string LocalStorageSettingsStore::KeepAside(const std::string& key) {
  constexpr int kMaxCopies = 9;
  const std::string text = GetString(key);
  for (int copy = 1; copy <= kMaxCopies; ++copy) {
    const std::string aside = key + ".unreadable" + (copy == 1 ? "" : "." + std::to_string(copy));
    const std::optional<std::string> older = Read(aside);
    // Another visit kept the same text already; a different older copy is left as it is.
    if (older == text) return "local storage \"" + aside + "\"";
    if (older) continue;
    if (const std::optional<std::string> refusal = Store(aside, text)) return KeepInDatabase(key, aside, text, *refusal);
    return "local storage \"" + aside + "\"";
  }
  return KeepInDatabase(key, key + ".unreadable", text,
                        std::to_string(kMaxCopies) + " older copies are in the way");
}

std::string LocalStorageSettingsStore::KeepInDatabase(const std::string& key, const std::string& name,
                                                      const std::string& text, const std::string& why) {
  // Local storage's quota is small and shared with the record itself: a large record cannot be copied
  // beside it, so it goes where a person still finds it rather than being lost with the next save.
  vx::Log::Warning("settings: local storage cannot keep a copy of \"" + key + "\" (" + why +
                   "), so the page's database keeps it: IndexedDB \"voltrix\", \"aside\" entry \"" + name + "\"");
  voltrix_database_keep(name.c_str(), text.data(), static_cast<int>(text.size()));
  return "the page's database (IndexedDB \"voltrix\", \"aside\" entry \"" + name + "\")";
}

} // namespace voltrix::app
