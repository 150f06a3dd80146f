#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vx {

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

  // Called after every SetString, once the value reads back (the headless runner traces
  // "save <key>"). DeleteKey does not call it. An empty listener stops the calls.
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

private:
  std::map<std::string, std::string> _values;
};

// Keeps the values in <dataDirectory>/settings.json, one JSON object of strings by key.
// The file is read once at construction and rewritten whole, atomically, on every change: a
// crash leaves either the old file or the new one, never a torn one. A file that cannot be read
// as such an object is moved aside to settings.json.corrupt with a warning, and the store starts
// empty. A failed write is logged; the value stays in memory and the caller carries on.
class FileSettingsStore final : public SettingsStore {
public:
  // Creates the directory if needed.
  explicit FileSettingsStore(std::filesystem::path dataDirectory);

  std::string GetString(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;

  const std::filesystem::path& FilePath() const;

private:
  void Load();
  void MoveAside(const std::string& reason);
  void Save() const;

  std::filesystem::path _filePath;
  std::map<std::string, std::string> _values; // sorted, so the file's key order is stable
};

} // namespace vx
