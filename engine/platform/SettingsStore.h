#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace vx {

namespace storefile {
class FolderLock;
}

// Thrown when another running copy of the game holds the data folder: nothing was read or written.
class DataFolderInUse : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// String values by string key, kept across runs. An absent key reads as "".
class SettingsStore {
public:
  using WriteListener = std::function<void(const std::string& key)>;

  virtual ~SettingsStore() = default;

  virtual std::string GetString(const std::string& key) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  // Deleting an absent key does nothing.
  virtual void DeleteKey(const std::string& key) = 0;
  // Keeps a copy of the value under `key` where a person finds it, for a value the game could not read
  // and is about to replace. Returns where the copy is (for the log), or "" when none could be made.
  virtual std::string KeepAside(const std::string& key) = 0;

  // Called after every SetString that was saved, once the value reads back (the headless runner
  // traces "save <key>"); a write that failed is not reported. DeleteKey does not call it. An empty
  // listener stops the calls.
  void SetWriteListener(WriteListener listener);

  // The process-wide store the game saves into: a memory store until the app installs the file store.
  static SettingsStore& Current();
  static void Install(std::unique_ptr<SettingsStore> store);

protected:
  void NotifyWritten(const std::string& key);

private:
  WriteListener _writeListener;
};

// Keeps the values in memory only; for tests and tools.
class MemorySettingsStore final : public SettingsStore {
public:
  std::string GetString(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  std::string KeepAside(const std::string& key) override;

  // The copy KeepAside made of `key`; "" when none was made.
  std::string KeptAside(const std::string& key) const;

private:
  std::map<std::string, std::string> _values;
  std::map<std::string, std::string> _keptAside;
};

// Keeps the values in <dataDirectory>/settings.json, one JSON object of strings by key.
// One game at a time uses a data folder: the store holds an advisory lock on it (settings.lock) for
// its life, and a second copy of the game is refused (DataFolderInUse) before it reads or writes
// anything. The file is read once at construction and rewritten whole on every change: the new text
// goes to a temporary file of a name of its own (settings.json.tmp-<pid>-<n>, created, never
// opened, so never a link), is flushed to the disk, the file it replaces becomes
// settings.json.previous in one rename (so once a save has replaced a file, a previous copy always
// exists), and the rename is flushed with its directory. A crash or a power cut leaves either the old
// file or the new one, never a torn one.
// A file that cannot be read as such an object (not JSON, not a regular file, larger than
// MaxFileBytes) is set aside as settings.json.corrupt-<N>; the copies are kept up to KeptCorruptBytes
// together (the newest always), and each older one removed to stay within that is warned by name;
// the store then starts from settings.json.previous if that reads, else empty, with one warning.
// A settings.json that is a symbolic link to a file is written through: the file it points to is
// replaced, beside it. A failed write is logged and not reported to the write listener; the value
// stays in memory and the caller carries on.
class FileSettingsStore final : public SettingsStore {
public:
  static constexpr std::size_t MaxFileBytes = 1 << 20; // the records are a few hundred bytes
  static constexpr std::uintmax_t KeptCorruptBytes = 16u << 20; // the set-aside copies together

  static constexpr const char* LockFileName = "settings.lock";

  // Creates the directory if needed, locks it and removes the temporary files a killed run left behind.
  // Throws DataFolderInUse, naming the process, when another copy holds the folder.
  explicit FileSettingsStore(std::filesystem::path dataDirectory);
  ~FileSettingsStore() override;

  std::string GetString(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  // Writes the value to settings.json.<key>.unreadable beside settings.json (.2, .3, ... when an older,
  // different copy is there already).
  std::string KeepAside(const std::string& key) override;

  const std::filesystem::path& FilePath() const;

private:
  void Load();
  // Reads `file` into the values; returns the reason when it cannot. An absent file is not found and
  // no problem.
  std::optional<std::string> ReadValues(const std::filesystem::path& file, bool& found);
  std::string SetAsideUnreadable(const std::filesystem::path& file);
  void KeepPreviousCopy() const;
  // False when the file could not be replaced (logged); the values stay in memory.
  bool Save() const;

  std::shared_ptr<storefile::FolderLock> _lock; // held for the store's life; empty if it could not be taken
  std::filesystem::path _filePath;   // <dataDirectory>/settings.json
  std::filesystem::path _targetPath; // the file written: _filePath, or the file a link there points to
  std::map<std::string, std::string> _values; // sorted, so the file's key order is stable
};

} // namespace vx
