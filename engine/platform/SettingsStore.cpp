#include "engine/platform/SettingsStore.h"

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/platform/Json.h"
#include "engine/platform/Log.h"
#include "engine/platform/StoreFile.h"

namespace vx {

namespace fs = std::filesystem;

void SettingsStore::SetWriteListener(WriteListener listener) { _writeListener = std::move(listener); }

void SettingsStore::NotifyWritten(const std::string& key) {
  if (_writeListener) {
    _writeListener(key);
  }
}

// ---- memory -------------------------------------------------------------------------------

std::string MemorySettingsStore::GetString(const std::string& key) const {
  const auto it = _values.find(key);
  return it == _values.end() ? std::string() : it->second;
}

void MemorySettingsStore::SetString(const std::string& key, const std::string& value) {
  _values[key] = value;
  NotifyWritten(key);
}

bool MemorySettingsStore::HasKey(const std::string& key) const { return _values.contains(key); }

void MemorySettingsStore::DeleteKey(const std::string& key) { _values.erase(key); }

// ---- file ---------------------------------------------------------------------------------

namespace {

constexpr const char* kFileName = "settings.json";

fs::path WithSuffix(const fs::path& file, const char* suffix) { return storefile::WithSuffix(file, suffix); }

} // namespace

FileSettingsStore::FileSettingsStore(fs::path dataDirectory) : _filePath(std::move(dataDirectory) / kFileName) {
  std::error_code ec;
  fs::create_directories(_filePath.parent_path(), ec);
  if (ec) {
    Log::Error("settings: cannot create " + _filePath.parent_path().string() + ": " + ec.message());
  }
  _targetPath = storefile::WriteTarget(_filePath);
  // A run killed between writing the temporary file and renaming it leaves it behind.
  storefile::RemoveLeftover(WithSuffix(_targetPath, ".tmp"));
  Load();
}

const fs::path& FileSettingsStore::FilePath() const { return _filePath; }

std::string FileSettingsStore::GetString(const std::string& key) const {
  const auto it = _values.find(key);
  return it == _values.end() ? std::string() : it->second;
}

void FileSettingsStore::SetString(const std::string& key, const std::string& value) {
  _values[key] = value;
  Save();
  NotifyWritten(key);
}

bool FileSettingsStore::HasKey(const std::string& key) const { return _values.contains(key); }

void FileSettingsStore::DeleteKey(const std::string& key) {
  if (_values.erase(key) == 0) {
    return;
  }
  Save();
}

void FileSettingsStore::Load() {
  bool found = false;
  const std::optional<std::string> problem = ReadValues(_filePath, found);
  if (!problem) {
    return;
  }
  std::string message = "settings: " + _filePath.string() + " " + *problem + "; " + SetAsideUnreadable(_targetPath);
  // A power cut can leave a renamed file whose contents never reached the disk: the copy it
  // replaced is the newest one known to be whole.
  const fs::path previous = WithSuffix(_targetPath, ".previous");
  bool previousFound = false;
  const std::optional<std::string> previousProblem = ReadValues(previous, previousFound);
  if (previousFound && !previousProblem) {
    Log::Warning(message + ", restored the previous copy " + previous.string());
    Save();
    return;
  }
  if (previousFound) {
    message += "; the previous copy " + previous.string() + " " + *previousProblem + " too";
  }
  Log::Warning(message + ", starting with empty settings");
}

std::optional<std::string> FileSettingsStore::ReadValues(const fs::path& file, bool& found) {
  const storefile::ReadResult read = storefile::ReadAtMost(file, MaxFileBytes);
  found = read.outcome != storefile::ReadResult::Outcome::Missing;
  if (read.outcome != storefile::ReadResult::Outcome::Read) {
    return found ? std::optional<std::string>(read.reason) : std::nullopt;
  }
  std::string error;
  std::optional<Json> parsed = ParseJson(read.text, &error);
  if (!parsed) {
    return "is not JSON (" + error + ")";
  }
  if (!parsed->is_object()) {
    return "is not a JSON object";
  }
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : parsed->items()) {
    if (!value.is_string()) {
      return "has a value that is not a string at key \"" + key + "\"";
    }
    values.emplace(key, value.get<std::string>());
  }
  _values = std::move(values);
  return std::nullopt;
}

std::string FileSettingsStore::SetAsideUnreadable(const fs::path& file) {
  const storefile::SetAsideResult aside = storefile::SetAside(file, KeptCorruptCopies);
  if (!aside.copy) {
    return "cannot be moved aside (" + aside.error + ")";
  }
  return "moved aside to " + aside.copy->string();
}

void FileSettingsStore::KeepPreviousCopy() const {
  const fs::path previous = WithSuffix(_targetPath, ".previous");
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(_targetPath, ec))) {
    return;
  }
  // Whatever holds the name and is not a file of ours (a directory) stays, and no copy is kept.
  if (::unlink(previous.c_str()) != 0 && errno != ENOENT) {
    return;
  }
  // The replaced file itself becomes the copy: no bytes move, and it is as whole as when it was written.
  if (::link(_targetPath.c_str(), previous.c_str()) == 0) {
    return;
  }
  // File systems without hard links get a copy.
  const storefile::ReadResult current = storefile::ReadAtMost(_targetPath, MaxFileBytes);
  if (current.outcome == storefile::ReadResult::Outcome::Read) {
    storefile::WriteDurably(previous, current.text);
  }
}

void FileSettingsStore::Save() const {
  Json object = Json::object();
  for (const auto& [key, value] : _values) {
    object[key] = value;
  }
  const fs::path temporary = WithSuffix(_targetPath, ".tmp");
  if (std::optional<std::string> reason = storefile::WriteDurably(temporary, ToCompactJson(object))) {
    Log::Error("settings: not saved, " + *reason);
    return;
  }
  KeepPreviousCopy();
  std::error_code ec;
  fs::rename(temporary, _targetPath, ec);
  if (ec) {
    Log::Error("settings: not saved, cannot replace " + _targetPath.string() + ": " + ec.message());
    fs::remove(temporary, ec);
    return;
  }
  storefile::SyncDirectory(_targetPath.parent_path());
}

namespace {
std::unique_ptr<SettingsStore>& CurrentSlot() {
  static std::unique_ptr<SettingsStore> store = std::make_unique<MemorySettingsStore>();
  return store;
}
} // namespace

SettingsStore& SettingsStore::Current() { return *CurrentSlot(); }

void SettingsStore::Install(std::unique_ptr<SettingsStore> store) { CurrentSlot() = std::move(store); }

} // namespace vx
