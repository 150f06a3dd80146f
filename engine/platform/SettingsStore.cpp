/*
 * Keeps string settings by key, either in a map alone or in a map backed by one JSON file, and
 * hands out the store in use through a process-wide slot. Reads are answered from the map; the
 * file store loads its file only during construction, after trying for the folder lock and
 * resolving the path to write. There, a change goes into the map first, and then the whole map is
 * written to a temporary file that is renamed into place. KeepAside copies what the map holds at
 * that moment, so it has to come before the SetString that replaces the value.
 */
#include "engine/platform/SettingsStore.h"

#include <unistd.h>

#include <cctype>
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

// Runs the listener inside the SetString call, so a listener that itself calls SetString on this
// store comes back here before the first call has returned.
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

std::string MemorySettingsStore::KeepAside(const std::string& key) {
  // An absent key is kept as "", and a second call for the same key replaces the first copy; the
  // file store numbers its copies instead.
  _keptAside[key] = GetString(key);
  return "memory";
}

std::string MemorySettingsStore::KeptAside(const std::string& key) const {
  const auto it = _keptAside.find(key);
  return it == _keptAside.end() ? std::string() : it->second;
}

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
  const fs::path directory = _filePath.parent_path();
  storefile::FolderLock::Result lock = storefile::FolderLock::Acquire(directory, LockFileName);
  if (lock.inUse) {
    throw DataFolderInUse("the data folder " + directory.string() + " is in use by another copy of the game" +
                          (lock.heldBy > 0 ? " (process " + std::to_string(lock.heldBy) + ")" : std::string()) +
                          ": quit it first, or give this one another --data-dir");
  }
  // When the folder could not be created, that error is already logged, so the lock's failure adds
  // no second line. Either way the store carries on without a lock.
  if (!lock.lock && !ec) {
    Log::Warning("settings: " + lock.error + "; another copy of the game could use the same folder");
  }
  _lock = std::move(lock.lock);
  // Comes before the clean-up and Load, which both work from this path. With settings.json linking
  // to /x/real.json, temporaries and the previous copy sit beside /x/real.json, so each rename
  // stays within one directory.
  _targetPath = storefile::WriteTarget(_filePath);
  // A run killed between writing a temporary file and renaming it leaves it behind; the lock says that no
  // running copy is writing one now. The name older versions used goes too.
  if (_lock) {
    storefile::RemoveTemporaries(_targetPath);
    // LinkInto makes temporaries of its own, such as settings.json.previous.tmp-812-3. The sweep
    // above does not match them, because it wants ".tmp-" straight after the target's name.
    storefile::RemoveTemporaries(WithSuffix(_targetPath, ".previous"));
    storefile::RemoveLeftover(WithSuffix(_targetPath, ".tmp"));
  }
  Load();
}

FileSettingsStore::~FileSettingsStore() = default;

const fs::path& FileSettingsStore::FilePath() const { return _filePath; }

std::string FileSettingsStore::GetString(const std::string& key) const {
  const auto it = _values.find(key);
  return it == _values.end() ? std::string() : it->second;
}

void FileSettingsStore::SetString(const std::string& key, const std::string& value) {
  // The value stays in the map even if the save fails, and since a save writes the whole map, the
  // next one that succeeds carries it to the disk.
  _values[key] = value;
  // A write that did not reach the disk is not a save: the listener hears only of saved values.
  if (Save()) {
    NotifyWritten(key);
  }
}

bool FileSettingsStore::HasKey(const std::string& key) const { return _values.contains(key); }

void FileSettingsStore::DeleteKey(const std::string& key) {
  // Without this return, deleting an absent key would rewrite the file and replace the previous
  // copy with one holding the same values.
  if (_values.erase(key) == 0) {
    return;
  }
  Save();
}

std::string FileSettingsStore::KeepAside(const std::string& key) {
  // Turns the key into a plain file name: "run/1 best" gives ".run_1_best.unreadable", so a slash
  // cannot lead into another folder. Keys such as "a b" and "a_b" share a name; the loop below
  // then tells their copies apart by text and number.
  std::string name = "." + key + ".unreadable";
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.') {
      c = '_';
    }
  }
  const std::string text = GetString(key);
  constexpr int kMaxCopies = 9;
  // Tries the bare name, then ".2" to ".9", and stops at the first that is free or already holds
  // this text. A name held by something unreadable, such as a directory, is passed over.
  for (int copy = 1; copy <= kMaxCopies; ++copy) {
    const fs::path aside = WithSuffix(_filePath, (copy == 1 ? name : name + "." + std::to_string(copy)).c_str());
    const storefile::ReadResult older = storefile::ReadAtMost(aside, MaxFileBytes);
    if (older.outcome == storefile::ReadResult::Outcome::Missing) {
      // WriteDurably only creates files, so a name taken since the check above makes it fail
      // instead of overwriting what is there.
      if (std::optional<std::string> reason = storefile::WriteDurably(aside, text)) {
        Log::Error("settings: cannot keep a copy of \"" + key + "\": " + *reason);
        return {};
      }
      return aside.string();
    }
    // Another start kept the same text already; a different older copy is left as it is.
    if (older.outcome == storefile::ReadResult::Outcome::Read && older.text == text) {
      return aside.string();
    }
  }
  Log::Error("settings: cannot keep a copy of \"" + key + "\": " + std::to_string(kMaxCopies) +
             " older copies are in the way");
  return {};
}

void FileSettingsStore::Load() {
  bool found = false;
  const std::optional<std::string> problem = ReadValues(_filePath, found);
  // An absent settings.json also ends here, with an empty map and without a look at the previous
  // copy.
  if (!problem) {
    return;
  }
  // Moving the bad file away comes before the Save below: with nothing left at the target,
  // KeepPreviousCopy returns early and the good previous copy is not replaced by the bad file.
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

// The returned reason is worded to follow the file's name in Load's message. `found` separates the
// two cases that return nothing: absent (false) and read in full (true).
std::optional<std::string> FileSettingsStore::ReadValues(const fs::path& file, bool& found) {
  const storefile::ReadResult read = storefile::ReadAtMost(file, MaxFileBytes);
  found = read.outcome != storefile::ReadResult::Outcome::Missing;
  if (read.outcome != storefile::ReadResult::Outcome::Read) {
    return found ? std::optional<std::string>(read.reason) : std::nullopt;
  }
  std::string error;
  std::optional<Json> parsed = ParseJsonDistinctKeys(read.text, &error);
  if (!parsed) {
    return "is not JSON (" + error + ")";
  }
  if (!parsed->is_object()) {
    return "is not a JSON object";
  }
  // Filled apart from _values, so a file refused halfway changes nothing: {"a":"1","b":2} is
  // refused for "b", and "a" is not taken either.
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
  const storefile::SetAsideResult aside = storefile::SetAside(file, KeptCorruptBytes);
  if (!aside.copy) {
    return "cannot be moved aside (" + aside.error + ")";
  }
  for (const fs::path& removed : aside.removed) {
    // The shift turns bytes into whole megabytes: 16777216 >> 20 is 16.
    Log::Warning("settings: removed the oldest set-aside copy " + removed.string() + " to keep the copies within " +
                 std::to_string(KeptCorruptBytes >> 20) + " MB");
  }
  return "moved aside to " + aside.copy->string();
}

void FileSettingsStore::KeepPreviousCopy() const {
  std::error_code ec;
  // Looks at the name itself without following a link. On a first save there is no file yet, and
  // so nothing to keep.
  if (!fs::is_regular_file(fs::symlink_status(_targetPath, ec))) {
    return;
  }
  // The replaced file itself becomes the copy: no bytes move, and it is as whole as when it was written.
  // Whatever holds the name and is not a file of ours (a directory) stays, and no copy is kept.
  if (std::optional<std::string> reason = storefile::LinkInto(_targetPath, WithSuffix(_targetPath, ".previous"),
                                                              MaxFileBytes)) {
    Log::Warning("settings: no previous copy kept: " + *reason);
  }
}

bool FileSettingsStore::Save() const {
  Json object = Json::object();
  for (const auto& [key, value] : _values) {
    object[key] = value;
  }
  // Created in the target's own directory because rename cannot move a file across file systems.
  storefile::TemporaryFile temporary = storefile::CreateTemporaryBeside(_targetPath);
  if (!temporary.fd.IsOpen()) {
    Log::Error("settings: not saved, " + temporary.error);
    return false;
  }
  std::optional<std::string> failure = storefile::WriteAllAndSync(temporary.fd.Get(), ToCompactJson(object));
  // Close is called first so that the descriptor is closed even after a failed write; an earlier
  // failure keeps its own message.
  if (!temporary.fd.Close() && !failure) {
    failure = "cannot close it";
  }
  if (failure) {
    Log::Error("settings: not saved, " + temporary.path.string() + ": " + *failure);
    ::unlink(temporary.path.c_str());
    return false;
  }
  // Runs once the new text is flushed, so a failed write leaves the previous copy alone, and
  // before the rename, while the target name still leads to the old contents. Where hard links
  // work, the old file gets a second name, and the rename then takes only the first one from it.
  // Failing to keep a copy does not stop the save.
  KeepPreviousCopy();
  std::error_code ec;
  fs::rename(temporary.path, _targetPath, ec);
  if (ec) {
    Log::Error("settings: not saved, cannot replace " + _targetPath.string() + ": " + ec.message());
    // Reuses `ec`, so the rename's error has to be logged before this.
    fs::remove(temporary.path, ec);
    return false;
  }
  // Makes the rename itself last through a power cut. It reports no result, so the save counts as
  // done either way.
  storefile::SyncDirectory(_targetPath.parent_path());
  return true;
}

namespace {
// Built on first use, so Current works even when called from a static initialiser.
std::unique_ptr<SettingsStore>& CurrentSlot() {
  static std::unique_ptr<SettingsStore> store = std::make_unique<MemorySettingsStore>();
  return store;
}
} // namespace

SettingsStore& SettingsStore::Current() { return *CurrentSlot(); }

// Destroys the store it replaces, so references obtained from Current before this must not be used
// afterwards. The write listener belongs to the old store and has to be set again on the new one.
// `store` must not be null, because Current dereferences the slot unchecked.
void SettingsStore::Install(std::unique_ptr<SettingsStore> store) { CurrentSlot() = std::move(store); }

} // namespace vx
