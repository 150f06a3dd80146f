#include "engine/platform/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/platform/Json.h"
#include "engine/platform/Log.h"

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

fs::path WithSuffix(const fs::path& file, const char* suffix) {
  fs::path result = file;
  result += suffix;
  return result;
}

std::string ErrnoText() { return std::strerror(errno); }

// Writes all of `text` to an open descriptor and forces it to the disk. Returns the failed step
// and its reason.
std::optional<std::string> WriteAndSync(int fd, const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return "cannot write: " + ErrnoText();
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  if (::fsync(fd) != 0) {
    return "cannot flush: " + ErrnoText();
  }
  return std::nullopt;
}

// Writes `text` to `file` and forces it to the disk before returning, so that a rename over the
// real file can only ever publish complete contents. On failure returns the reason and leaves no
// partial file of ours behind.
std::optional<std::string> WriteDurably(const fs::path& file, const std::string& text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    return "cannot create " + file.string() + ": " + ErrnoText();
  }
  std::optional<std::string> failure = WriteAndSync(fd, text);
  if (::close(fd) != 0 && !failure) {
    failure = "cannot close: " + ErrnoText();
  }
  if (!failure) {
    return std::nullopt;
  }
  ::unlink(file.c_str());
  return file.string() + ": " + *failure;
}

// Makes a finished rename durable too. Best effort: a file system that cannot sync a directory
// still has the complete file.
void SyncDirectory(const fs::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    return;
  }
  ::fsync(fd);
  ::close(fd);
}

} // namespace

FileSettingsStore::FileSettingsStore(fs::path dataDirectory) : _filePath(std::move(dataDirectory) / kFileName) {
  std::error_code ec;
  fs::create_directories(_filePath.parent_path(), ec);
  if (ec) {
    Log::Error("settings: cannot create " + _filePath.parent_path().string() + ": " + ec.message());
  }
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
  std::error_code ec;
  if (!fs::exists(_filePath, ec)) {
    return;
  }
  std::ifstream in(_filePath, std::ios::binary);
  if (!in.is_open()) {
    MoveAside("cannot be opened");
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  std::optional<Json> parsed = ParseJson(text.str(), &error);
  if (!parsed) {
    MoveAside("is not JSON (" + error + ")");
    return;
  }
  if (!parsed->is_object()) {
    MoveAside("is not a JSON object");
    return;
  }
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : parsed->items()) {
    if (!value.is_string()) {
      MoveAside("has a value that is not a string at key \"" + key + "\"");
      return;
    }
    values.emplace(key, value.get<std::string>());
  }
  _values = std::move(values);
}

void FileSettingsStore::MoveAside(const std::string& reason) {
  const fs::path corrupt = WithSuffix(_filePath, ".corrupt");
  std::error_code ec;
  // rename replaces an older file but not an older directory; clear whatever is in the way.
  fs::remove_all(corrupt, ec);
  fs::rename(_filePath, corrupt, ec);
  if (ec) {
    Log::Warning("settings: " + _filePath.string() + " " + reason + " and cannot be moved aside (" + ec.message() +
                 "); starting with empty settings");
    return;
  }
  Log::Warning("settings: " + _filePath.string() + " " + reason + "; moved aside to " + corrupt.string() +
               ", starting with empty settings");
}

void FileSettingsStore::Save() const {
  Json object = Json::object();
  for (const auto& [key, value] : _values) {
    object[key] = value;
  }
  const fs::path temporary = WithSuffix(_filePath, ".tmp");
  if (std::optional<std::string> reason = WriteDurably(temporary, ToCompactJson(object))) {
    Log::Error("settings: not saved, " + *reason);
    return;
  }
  std::error_code ec;
  fs::rename(temporary, _filePath, ec);
  if (ec) {
    Log::Error("settings: not saved, cannot replace " + _filePath.string() + ": " + ec.message());
    fs::remove(temporary, ec);
    return;
  }
  SyncDirectory(_filePath.parent_path());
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
