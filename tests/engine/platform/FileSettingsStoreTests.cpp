#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ScratchDirectory.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

std::set<std::string> EntriesOf(const fs::path& directory) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

class FileSettingsStoreTest : public ::testing::Test {
protected:
  fs::path SettingsFile() const { return _directory.Path() / "settings.json"; }
  fs::path CorruptFile() const { return _directory.Path() / "settings.json.corrupt"; }

  test::ScratchDirectory _directory;
  LogCapture _log;
};

TEST_F(FileSettingsStoreTest, ValuesSurviveIntoANewInstance) {
  {
    FileSettingsStore store(_directory.Path());
    EXPECT_EQ(store.FilePath(), SettingsFile());
    store.SetString("Progress", R"({"coins":12,"best":340})");
    store.SetString("Sound", "on");
    store.SetString("Locale", "fr");
    store.DeleteKey("Locale");
  }
  FileSettingsStore reopened(_directory.Path());
  EXPECT_EQ(reopened.GetString("Progress"), R"({"coins":12,"best":340})");
  EXPECT_EQ(reopened.GetString("Sound"), "on");
  EXPECT_FALSE(reopened.HasKey("Locale"));
}

TEST_F(FileSettingsStoreTest, FileIsOneObjectOfStringValues) {
  const std::map<std::string, std::string> values{
      {"Progress", R"({"coins":12})"}, {"Quote", "say \"hi\"\n"}, {"Name", "Zoë"}, {"Empty", ""}};
  FileSettingsStore store(_directory.Path());
  for (const auto& [key, value] : values) {
    store.SetString(key, value);
  }

  std::string error;
  const std::optional<Json> file = ParseJson(ReadFile(SettingsFile()), &error);
  ASSERT_TRUE(file) << error;
  ASSERT_TRUE(file->is_object());
  ASSERT_EQ(file->size(), values.size());
  for (const auto& [key, value] : values) {
    ASSERT_TRUE(file->contains(key)) << key;
    ASSERT_TRUE((*file)[key].is_string()) << key;
    EXPECT_EQ((*file)[key].get<std::string>(), value);
  }
}

TEST_F(FileSettingsStoreTest, WritesLeaveOnlyTheSettingsFile) {
  FileSettingsStore store(_directory.Path());
  store.SetString("Progress", "1");
  store.SetString("Sound", "off");
  store.DeleteKey("Progress");
  EXPECT_EQ(EntriesOf(_directory.Path()), std::set<std::string>{"settings.json"});
}

TEST_F(FileSettingsStoreTest, ListenerRunsOnceTheValueIsOnDisk) {
  FileSettingsStore store(_directory.Path());
  std::string onDisk;
  store.SetWriteListener([&](const std::string&) { onDisk = ReadFile(SettingsFile()); });
  store.SetString("Progress", "7");
  EXPECT_EQ(onDisk, R"({"Progress":"7"})");
}

TEST_F(FileSettingsStoreTest, MissingFileStartsEmptyAndCreatesTheDirectory) {
  const fs::path nested = _directory.Path() / "user" / "voltrix";
  FileSettingsStore store(nested);
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_FALSE(store.HasKey("Progress"));
  EXPECT_TRUE(_log.Lines().empty());

  store.SetString("Progress", "1");
  EXPECT_EQ(FileSettingsStore(nested).GetString("Progress"), "1");
}

TEST_F(FileSettingsStoreTest, FailedWriteKeepsTheValueAndThePreviousFile) {
  FileSettingsStore store(_directory.Path());
  store.SetString("Progress", "1");
  const std::string before = ReadFile(SettingsFile());

  // A directory where the temporary file must go makes the write fail, even for a privileged user.
  fs::create_directory(_directory.Path() / "settings.json.tmp");
  int notified = 0;
  store.SetWriteListener([&](const std::string&) { ++notified; });
  store.SetString("Progress", "2");

  EXPECT_EQ(store.GetString("Progress"), "2");
  EXPECT_EQ(notified, 1);
  EXPECT_TRUE(_log.Contains(LogLevel::Error, "settings.json.tmp"));
  EXPECT_EQ(ReadFile(SettingsFile()), before);

  // Once the way is clear, the next write saves everything held in memory.
  fs::remove(_directory.Path() / "settings.json.tmp");
  store.SetString("Sound", "on");
  FileSettingsStore reopened(_directory.Path());
  EXPECT_EQ(reopened.GetString("Progress"), "2");
  EXPECT_EQ(reopened.GetString("Sound"), "on");
}

TEST_F(FileSettingsStoreTest, DirectoryThatCannotBeCreatedLeavesAMemoryOnlyStore) {
  WriteFile(_directory.Path() / "blocker", "a file, not a directory");
  const fs::path impossible = _directory.Path() / "blocker" / "data";

  FileSettingsStore store(impossible);
  store.SetString("Progress", "1");

  EXPECT_EQ(store.GetString("Progress"), "1");
  EXPECT_TRUE(_log.Contains(LogLevel::Error, impossible.string()));
}

struct UnreadableCase {
  const char* name;
  const char* content;
};

class UnreadableSettingsFile : public FileSettingsStoreTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableSettingsFile, IsMovedAsideAndTheStoreStartsEmpty) {
  const std::string content = GetParam().content;
  WriteFile(SettingsFile(), content);
  WriteFile(CorruptFile(), "from an earlier failure");

  {
    FileSettingsStore store(_directory.Path());
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, SettingsFile().string()));
    EXPECT_EQ(ReadFile(CorruptFile()), content);
    EXPECT_FALSE(fs::exists(SettingsFile()));
    EXPECT_FALSE(store.HasKey("Progress"));

    store.SetString("Progress", "fresh");
  }

  _log.Clear();
  FileSettingsStore reopened(_directory.Path());
  EXPECT_EQ(reopened.GetString("Progress"), "fresh");
  EXPECT_TRUE(_log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Contents, UnreadableSettingsFile,
                         ::testing::Values(UnreadableCase{"NotJson", R"({"Progress":"{\"coins\"")"},
                                           UnreadableCase{"Array", R"(["Progress","1"])"},
                                           UnreadableCase{"NonStringValue", R"({"Progress":"1","Coins":5})"},
                                           UnreadableCase{"EmptyFile", ""}),
                         [](const ::testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vx
