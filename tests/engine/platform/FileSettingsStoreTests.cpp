/*
 * Tests FileSettingsStore on a real directory, checking the values it returns as well as the files
 * and log lines it leaves behind. The fixture gives each test a scratch directory and a log
 * capture; a test typically lays out files, links or pipes by hand, opens a store on them, and
 * then opens another store to see what really reached the disk. Around settings.json the store
 * keeps a previous copy, numbered set-aside copies of unreadable files and a lock file, and the
 * tests pin down when each of these appears, is used or is removed.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

// Reads in binary so that zero bytes and line ends compare exactly. A file that cannot be opened
// also gives an empty string, so an empty result does not prove that the file exists.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces earlier contents, and follows a link if the name is one. The stream closes on return,
// so a store opened next sees the whole text.
void WriteFile(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// Returns a set because directory iteration has no fixed order. Subdirectories are listed by name
// but not entered.
std::set<std::string> EntriesOf(const fs::path& directory) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

class FileSettingsStoreTest : public ::testing::Test {
protected:
  // The names are spelled out here rather than asked of the store, so that renaming a file, which
  // would strand the settings players already have, fails the tests.
  fs::path SettingsFile() const { return _directory.Path() / "settings.json"; }
  fs::path PreviousFile() const { return _directory.Path() / "settings.json.previous"; }
  fs::path CorruptCopy(int n) const { return _directory.Path() / ("settings.json.corrupt-" + std::to_string(n)); }

  test::ScratchDirectory _directory;
  LogCapture _log;
};

TEST_F(FileSettingsStoreTest, ValuesSurviveIntoANewInstance) {
  {
    // The block destroys this store before the next one opens, so the values read below can only
    // have come from the file.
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
  // Awkward values on purpose: JSON text that must stay a string rather than become a nested
  // object, quotes and a newline that need escaping, a non-ASCII letter, and an empty string that
  // must still be stored.
  const std::map<std::string, std::string> values{
      {"Progress", R"({"coins":12})"}, {"Quote", "say \"hi\"\n"}, {"Name", "Zoë"}, {"Empty", ""}};
  FileSettingsStore store(_directory.Path());
  for (const auto& [key, value] : values) {
    store.SetString(key, value);
  }

  std::string error;
  const std::optional<Json> file = ParseJson(ReadFile(SettingsFile()), &error);
  // The lines below dereference the optional, so the test has to stop here if parsing failed.
  ASSERT_TRUE(file) << error;
  ASSERT_TRUE(file->is_object());
  ASSERT_EQ(file->size(), values.size());
  for (const auto& [key, value] : values) {
    ASSERT_TRUE(file->contains(key)) << key;
    ASSERT_TRUE((*file)[key].is_string()) << key;
    EXPECT_EQ((*file)[key].get<std::string>(), value);
  }
}

TEST_F(FileSettingsStoreTest, WritesLeaveTheFileAndThePreviousCopy) {
  FileSettingsStore store(_directory.Path());
  store.SetString("Progress", "1");
  // The first write has no earlier file to keep, so there is no previous copy yet.
  EXPECT_EQ(EntriesOf(_directory.Path()), (std::set<std::string>{"settings.json", "settings.lock"}));
  store.SetString("Sound", "off");
  store.DeleteKey("Progress");
  EXPECT_EQ(EntriesOf(_directory.Path()),
            (std::set<std::string>{"settings.json", "settings.json.previous", "settings.lock"}));
  // The previous copy is one write behind: the third write removed Progress from settings.json,
  // and the copy still shows the file as the second write left it.
  EXPECT_EQ(ReadFile(PreviousFile()), R"({"Progress":"1","Sound":"off"})");
}

TEST_F(FileSettingsStoreTest, ListenerRunsOnceTheValueIsOnDisk) {
  FileSettingsStore store(_directory.Path());
  std::string onDisk;
  // Reads the file from inside the callback; if the listener ran before the new file was in place,
  // onDisk would stay empty.
  store.SetWriteListener([&](const std::string&) { onDisk = ReadFile(SettingsFile()); });
  store.SetString("Progress", "7");
  EXPECT_EQ(onDisk, R"({"Progress":"7"})");
}

TEST_F(FileSettingsStoreTest, MissingFileStartsEmptyAndCreatesTheDirectory) {
  // Neither level exists yet, so the store has to create the whole path, not just the last folder.
  const fs::path nested = _directory.Path() / "user" / "voltrix";
  FileSettingsStore store(nested);
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_FALSE(store.HasKey("Progress"));
  // A missing file is a normal first start, so nothing is logged.
  EXPECT_TRUE(_log.Lines().empty());

  store.SetString("Progress", "1");
  // The first store is still open here: a second one in the same process is accepted, unlike one
  // in another process.
  EXPECT_EQ(FileSettingsStore(nested).GetString("Progress"), "1");
}

TEST_F(FileSettingsStoreTest, FailedWriteKeepsTheValueAndThePreviousFile) {
  FileSettingsStore store(_directory.Path());
  store.SetString("Progress", "1");
  const std::string before = ReadFile(SettingsFile());

  // A directory in the file's place makes the rename fail, even for a privileged user.
  fs::rename(SettingsFile(), _directory.Path() / "aside");
  fs::create_directory(SettingsFile());
  // The listener is installed after the first successful write, so the count covers only the write
  // that fails and those after it.
  int notified = 0;
  store.SetWriteListener([&](const std::string&) { ++notified; });
  store.SetString("Progress", "2");

  EXPECT_EQ(store.GetString("Progress"), "2");
  EXPECT_EQ(notified, 0) << "a write that failed is no save";
  EXPECT_TRUE(_log.Contains(LogLevel::Error, "cannot replace " + SettingsFile().string()));
  // The settings.json listed here is the blocking directory, and aside is the real file moved out
  // of its way.
  EXPECT_EQ(EntriesOf(_directory.Path()),
            (std::set<std::string>{"aside", "settings.json", "settings.lock"}))
      << "the temporary file is removed";
  fs::remove(SettingsFile());
  // Putting the original file back shows that the failed write did not change its contents.
  fs::rename(_directory.Path() / "aside", SettingsFile());
  EXPECT_EQ(ReadFile(SettingsFile()), before);

  // Once the way is clear, the next write saves everything held in memory.
  store.SetString("Sound", "on");
  // Only the successful write is reported; the failed one is not made up for, so the count is 1
  // and not 2.
  EXPECT_EQ(notified, 1);
  FileSettingsStore reopened(_directory.Path());
  // This value was set while writing was blocked. It reaches the disk because each write saves the
  // whole set of values, not just the key that changed.
  EXPECT_EQ(reopened.GetString("Progress"), "2");
  EXPECT_EQ(reopened.GetString("Sound"), "on");
}

TEST_F(FileSettingsStoreTest, DirectoryThatCannotBeCreatedLeavesAMemoryOnlyStore) {
  // A regular file in the middle of a path makes creating a directory below it fail whatever the
  // user's rights, so the test also holds when run as root.
  WriteFile(_directory.Path() / "blocker", "a file, not a directory");
  const fs::path impossible = _directory.Path() / "blocker" / "data";

  FileSettingsStore store(impossible);
  store.SetString("Progress", "1");

  EXPECT_EQ(store.GetString("Progress"), "1");
  EXPECT_TRUE(_log.Contains(LogLevel::Error, impossible.string()));
}

TEST_F(FileSettingsStoreTest, AValueKeptAsideGoesBesideTheFileWithoutReplacingOlderCopies) {
  FileSettingsStore store(_directory.Path());
  const fs::path first = _directory.Path() / "settings.json.Progress.unreadable";
  store.SetString("Progress", "{damaged");
  EXPECT_EQ(store.KeepAside("Progress"), first.string());
  EXPECT_EQ(store.KeepAside("Progress"), first.string()) << "the same text is kept once";
  store.SetString("Progress", "{damaged otherwise");
  // Different text under a name already taken gets the suffix .2, so the first damaged value is
  // not overwritten.
  EXPECT_EQ(store.KeepAside("Progress"), first.string() + ".2");
  EXPECT_EQ(ReadFile(first), "{damaged");
  EXPECT_EQ(ReadFile(first.string() + ".2"), "{damaged otherwise");
  EXPECT_EQ(store.GetString("Progress"), "{damaged otherwise") << "the value itself stays";
}

// What an unreadable settings.json can be, and how the warning names it. Each is set aside whole as
// the next numbered copy, without being opened when it is not a file.
struct UnreadableCase {
  const char* name;
  // Puts the unreadable thing at the path of settings.json before the store opens.
  std::function<void(const fs::path& file)> make;
  const char* reason;                                  // in the warning
  std::function<void(const fs::path& copy)> checkCopy; // the set-aside copy is what was there
};

void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

// Looks at the name itself without following links, so a link to a file with the right text would
// not pass as the set-aside copy.
void ExpectText(const fs::path& copy, const std::string& text) {
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(copy)));
  EXPECT_EQ(ReadFile(copy), text);
}

// Both lambdas take their own copy of the text, since they run long after this function has
// returned.
UnreadableCase TextCase(const char* name, std::string text, const char* reason) {
  return {name, [text](const fs::path& file) { WriteFile(file, text); }, reason,
          [text](const fs::path& copy) { ExpectText(copy, text); }};
}

// Valid JSON apart from its length, so size is the only possible reason to refuse it: the text
// around the filler makes it 15 bytes longer than the limit.
const std::string kOversized = R"({"Progress":")" + std::string(FileSettingsStore::MaxFileBytes, 'x') + R"("})";

class UnreadableSettingsFile : public FileSettingsStoreTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableSettingsFile, IsSetAsideAndTheStoreStartsEmpty) {
  const UnreadableCase& c = GetParam();
  // With number 1 taken, the store has to use number 2 and leave the older copy as it was.
  WriteFile(CorruptCopy(1), "from an earlier failure");
  c.make(SettingsFile());

  {
    FileSettingsStore store(_directory.Path());
    // Exactly one line is expected, and it must give the original path, the reason and the place
    // of the copy.
    ASSERT_EQ(_log.Lines().size(), 1u);
    EXPECT_EQ(_log.Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(_log.Lines()[0].text.find(SettingsFile().string() + " " + c.reason), std::string::npos)
        << _log.Lines()[0].text;
    EXPECT_NE(_log.Lines()[0].text.find(CorruptCopy(2).string()), std::string::npos) << _log.Lines()[0].text;
    EXPECT_EQ(ReadFile(CorruptCopy(1)), "from an earlier failure");
    c.checkCopy(CorruptCopy(2));
    // Asks about the name itself; following it could make a leftover link with a missing target
    // look like an empty place.
    EXPECT_FALSE(fs::exists(fs::symlink_status(SettingsFile())));
    EXPECT_FALSE(store.HasKey("Progress"));

    // Saving must work again at once, now that the name is free.
    store.SetString("Progress", "fresh");
  }

  // Drops the warning of the first open, so the last expectation shows that the second open logs
  // nothing.
  _log.Clear();
  FileSettingsStore reopened(_directory.Path());
  EXPECT_EQ(reopened.GetString("Progress"), "fresh");
  EXPECT_TRUE(_log.Lines().empty());
}

// The device and the pipe show why the kind of file must be checked before opening: /dev/zero
// never ends, and opening a pipe for reading normally waits for a writer, so a store that tried
// either could hang. An empty file counts as unreadable, not as missing. The last argument names
// the tests after their cases, so those names must be unique and made of characters GoogleTest
// accepts.
INSTANTIATE_TEST_SUITE_P(
    Contents, UnreadableSettingsFile,
    ::testing::Values(
        TextCase("NotJson", R"({"Progress":"{\"coins\"")", "is not JSON"),
        TextCase("Array", R"(["Progress","1"])", "is not a JSON object"),
        TextCase("NonStringValue", R"({"Progress":"1","Coins":5})", "has a value that is not a string"),
        TextCase("EmptyFile", "", "is not JSON"), TextCase("Oversized", kOversized, "is larger than 1048576 bytes"),
        UnreadableCase{"Directory",
                       [](const fs::path& file) {
                         fs::create_directory(file);
                         // A file inside shows that the directory was set aside with its contents.
                         WriteFile(file / "notes.txt", "someone's notes");
                       },
                       "is a directory, not a file",
                       [](const fs::path& copy) { EXPECT_EQ(ReadFile(copy / "notes.txt"), "someone's notes"); }},
        UnreadableCase{"LinkToAnEndlessDevice", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
                       "is a character device, not a file",
                       [](const fs::path& copy) {
                         // The link itself must have moved. Stopping here matters because reading
                         // its target as text would never end.
                         ASSERT_TRUE(fs::is_symlink(fs::symlink_status(copy)));
                         EXPECT_EQ(fs::read_symlink(copy), "/dev/zero");
                       }},
        UnreadableCase{"NamedPipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
                       "is a named pipe, not a file",
                       [](const fs::path& copy) { EXPECT_TRUE(fs::is_fifo(fs::symlink_status(copy))); }}),
    [](const ::testing::TestParamInfo<UnreadableCase>& tested) { return std::string(tested.param.name); });

TEST_F(FileSettingsStoreTest, SetAsideCopiesAreKeptWithinTheirSizeAndEachRemovalIsWarned) {
  // Names the game did not write, or wrote before copies were numbered, are never touched.
  WriteFile(_directory.Path() / "settings.json.corrupt", "an old copy");
  // Takes number 2 with a directory. The numbering goes on from the highest one in use, so the
  // first new copy is 3 although 1 is free.
  fs::create_directory(CorruptCopy(2));
  WriteFile(CorruptCopy(2) / "keep.txt", "not the game's");

  // Small copies: all of them stay, however many.
  for (int i = 1; i <= 7; ++i) {
    WriteFile(SettingsFile(), "broken " + std::to_string(i));
    FileSettingsStore store(_directory.Path());
  }
  // Copy n holds the text of round n - 2: round 1 went to copy 3 and round 7 to copy 9. The limit
  // is on total size, so seven small copies are no reason to remove anything.
  for (int n = 3; n <= 9; ++n) EXPECT_EQ(ReadFile(CorruptCopy(n)), "broken " + std::to_string(n - 2)) << n;
  EXPECT_FALSE(_log.Contains(LogLevel::Warning, "removed"));

  // Large ones: the oldest go, each with a warning, until the copies fit; the newest stays even alone too large.
  const std::uintmax_t large = FileSettingsStore::KeptCorruptBytes * 5 / 8;
  for (int i = 0; i < 2; ++i) {
    WriteFile(SettingsFile(), "");
    // Extends the empty file with zero bytes, which are not JSON, so the store has to set it
    // aside.
    fs::resize_file(SettingsFile(), large);
    FileSettingsStore store(_directory.Path());
  }
  for (int n = 3; n <= 10; ++n) {
    EXPECT_FALSE(fs::exists(CorruptCopy(n))) << n;
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "removed the oldest set-aside copy " + CorruptCopy(n).string())) << n;
  }
  EXPECT_EQ(fs::file_size(CorruptCopy(11)), large);
  EXPECT_EQ(ReadFile(_directory.Path() / "settings.json.corrupt"), "an old copy");
  EXPECT_EQ(ReadFile(CorruptCopy(2) / "keep.txt"), "not the game's");
}

// Numbers never wrap to overwrite a copy: at the last number, the file stays where it is.
TEST_F(FileSettingsStoreTest, NoCopyNumberLeftKeepsTheFileInPlace) {
  // This number is 2^64 - 1, the largest a 64-bit unsigned counter can hold; adding one would wrap
  // to 0, which is why the test also checks that no copy 0 appears.
  WriteFile(_directory.Path() / "settings.json.corrupt-18446744073709551615", "the last copy");
  WriteFile(SettingsFile(), "broken");
  FileSettingsStore store(_directory.Path());
  EXPECT_EQ(ReadFile(_directory.Path() / "settings.json.corrupt-18446744073709551615"), "the last copy");
  EXPECT_TRUE(_log.Contains(LogLevel::Warning, "no copy number is left"));
  EXPECT_FALSE(fs::exists(CorruptCopy(0)));
}

// A key given twice: the text is set aside whole, as any unreadable file, so neither value is lost.
TEST_F(FileSettingsStoreTest, ADuplicateKeyKeepsTheWholeTextAside) {
  // Many JSON parsers silently keep just one of two equal keys, which would lose the other at the
  // next save.
  const std::string text = R"({"Progress":"A","Progress":"B"})";
  WriteFile(SettingsFile(), text);
  FileSettingsStore store(_directory.Path());
  EXPECT_FALSE(store.HasKey("Progress"));
  EXPECT_EQ(ReadFile(CorruptCopy(1)), text);
  EXPECT_TRUE(_log.Contains(LogLevel::Warning, "/Progress: duplicate field"));
}

TEST_F(FileSettingsStoreTest, UnreadableFileFallsBackToThePreviousCopy) {
  {
    // Two saves are needed: the second one leaves the file with "first" behind as the previous
    // copy.
    FileSettingsStore store(_directory.Path());
    store.SetString("Progress", "first");
    store.SetString("Progress", "second");
  }
  // A power cut after the rename, before the new contents reached the disk.
  WriteFile(SettingsFile(), std::string(24, '\0'));

  {
    FileSettingsStore store(_directory.Path());
    // Falling back costs one save: "second" was only in the damaged file, so the value before it
    // returns.
    EXPECT_EQ(store.GetString("Progress"), "first");
    ASSERT_EQ(_log.Lines().size(), 1u);
    EXPECT_EQ(_log.Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(_log.Lines()[0].text.find("restored the previous copy " + PreviousFile().string()), std::string::npos)
        << _log.Lines()[0].text;
    // The damaged file is still set aside even though its contents could be replaced from the
    // previous copy.
    EXPECT_EQ(ReadFile(CorruptCopy(1)), std::string(24, '\0'));
  }

  // The restored values are the file again, so the next start reads them without a word.
  _log.Clear();
  EXPECT_EQ(FileSettingsStore(_directory.Path()).GetString("Progress"), "first");
  EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(FileSettingsStoreTest, UnreadablePreviousCopyToo) {
  WriteFile(SettingsFile(), "{");
  WriteFile(PreviousFile(), "[");

  FileSettingsStore store(_directory.Path());

  EXPECT_FALSE(store.HasKey("Progress"));
  // One warning covers both failures and names the previous copy as well, rather than one line for
  // each file.
  ASSERT_EQ(_log.Lines().size(), 1u);
  EXPECT_NE(_log.Lines()[0].text.find("starting with empty settings"), std::string::npos) << _log.Lines()[0].text;
  EXPECT_NE(_log.Lines()[0].text.find(PreviousFile().string()), std::string::npos) << _log.Lines()[0].text;
}

struct LinkCase {
  const char* name;
  bool relative;     // the link names its target relative to its own folder
  bool targetExists; // else the first save creates it
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class LinkedSettingsFile : public FileSettingsStoreTest, public ::testing::WithParamInterface<LinkCase> {};

// Saving by replacing settings.json itself would swap the link for a plain file and leave its
// target out of date, so the store has to write at the place the link points to.
TEST_P(LinkedSettingsFile, IsWrittenThroughToItsTarget) {
  const LinkCase& c = GetParam();
  fs::create_directory(_directory.Path() / "synced");
  const fs::path target = _directory.Path() / "synced" / "voltrix.json";
  if (c.targetExists) WriteFile(target, R"({"Progress":"old"})");
  // A relative target is resolved from the folder the link is in, not from the working directory
  // of the process.
  fs::create_symlink(c.relative ? fs::path("synced/voltrix.json") : target, SettingsFile());

  {
    FileSettingsStore store(_directory.Path());
    // A link whose target does not exist yet is treated like a missing file: the store starts
    // empty, without a warning.
    EXPECT_EQ(store.GetString("Progress"), c.targetExists ? "old" : "");
    store.SetString("Progress", "new");
    // A second save checks that the link also survives once its target exists.
    store.SetString("Sound", "on");
  }

  // Looks at the link itself; following it would describe the target and hide a link that had been
  // replaced.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(SettingsFile())));
  EXPECT_EQ(ReadFile(target), R"({"Progress":"new","Sound":"on"})");
  EXPECT_EQ(FileSettingsStore(_directory.Path()).GetString("Progress"), "new");
  EXPECT_TRUE(_log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedSettingsFile,
                         ::testing::Values(LinkCase{"RelativeToAFile", true, true},
                                           LinkCase{"AbsoluteToNothingYet", false, false}),
                         [](const ::testing::TestParamInfo<LinkCase>& tested) {
                           return std::string(tested.param.name);
                         });

TEST_F(FileSettingsStoreTest, TemporaryFilesOfAKilledRunAreRemovedAtStart) {
  WriteFile(SettingsFile(), R"({"Progress":"kept"})");
  // Covers the plain .tmp name and the form with two numbers, for both the settings file and the
  // previous copy.
  for (const char* name : {"settings.json.tmp", "settings.json.tmp-12-3", "settings.json.previous.tmp-12-4"})
    WriteFile(_directory.Path() / name, R"({"Progress":"half)");
  // Names that only look like ours, and a directory with our name, stay.
  WriteFile(_directory.Path() / "settings.json.tmp-notes", "mine");
  // The name matches the numbered form exactly, so it is being a directory that must spare it.
  fs::create_directory(_directory.Path() / "settings.json.tmp-1-1");

  FileSettingsStore store(_directory.Path());

  EXPECT_EQ(store.GetString("Progress"), "kept");
  EXPECT_EQ(EntriesOf(_directory.Path()), (std::set<std::string>{"settings.json", "settings.json.tmp-1-1",
                                                                 "settings.json.tmp-notes", "settings.lock"}));
  EXPECT_TRUE(_log.Lines().empty());
}

// A link or a directory where older versions put the temporary file is nobody's way: saves go on, and
// never write through the link.
TEST_F(FileSettingsStoreTest, ALinkOrDirectoryAtTheOldTemporaryNameIsLeftAlone) {
  const fs::path outside = _directory.Path() / "outside.txt";
  WriteFile(outside, "not the game's");
  fs::create_directory(_directory.Path() / "data");
  // Opening this name for writing would follow the link and overwrite the file outside the data
  // folder.
  fs::create_symlink(outside, _directory.Path() / "data" / "settings.json.tmp");
  fs::create_directory(_directory.Path() / "data" / "settings.json.previous.tmp");

  FileSettingsStore store(_directory.Path() / "data");
  store.SetString("Progress", "1");
  // The second save makes a previous copy, which brings in the other old temporary name, the one
  // taken by a directory.
  store.SetString("Progress", "2");

  EXPECT_EQ(ReadFile(outside), "not the game's");
  EXPECT_EQ(FileSettingsStore(_directory.Path() / "data").GetString("Progress"), "2");
  EXPECT_EQ(ReadFile(_directory.Path() / "data" / "settings.json.previous"), R"({"Progress":"1"})");
  EXPECT_FALSE(_log.Contains(LogLevel::Error, ""));
}

// A second copy of the game on the same folder reads and writes nothing, and says who holds it.
TEST_F(FileSettingsStoreTest, AnotherProcessOnTheSameFolderIsRefused) {
  // Stays open across the fork, so the folder is in use while the child tries to open it.
  FileSettingsStore store(_directory.Path());
  store.SetString("Progress", "mine");
  // Taken before the child starts, to compare with the folder after its attempt.
  const std::set<std::string> before = EntriesOf(_directory.Path());
  const std::string text = ReadFile(SettingsFile());

  // A real second process is needed, because stores within one process may share a folder. The
  // child reports only through its exit code, since its test results would not reach the parent.
  // It leaves with _exit, which skips destructors and exit handlers; otherwise it could clean up
  // the scratch directory the parent is still using.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int code = 1;
    try {
      FileSettingsStore second(_directory.Path());
    } catch (const DataFolderInUse& e) {
      const std::string message = e.what();
      // The child's parent is the process holding the folder, so its number is the one the message
      // must contain. Code 0 means refused with that number, and 3 means some other exception.
      code = message.find("in use by another copy of the game (process " + std::to_string(::getppid()) + ")") !=
                     std::string::npos
                 ? 0
                 : 2;
    } catch (...) {
      code = 3;
    }
    ::_exit(code);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Tells a normal exit from death by a signal, for which the exit status below would mean
  // nothing.
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not refused, 2: the message names no process";
  // The refused store must leave no trace: no added or removed file, and the settings unchanged.
  EXPECT_EQ(EntriesOf(_directory.Path()), before);
  EXPECT_EQ(ReadFile(SettingsFile()), text);
}

} // namespace
} // namespace vx
