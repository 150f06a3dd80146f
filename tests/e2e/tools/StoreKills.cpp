// Kills processes that save into one data folder at random moments and checks what they leave behind.
//   voltrix_store_kills write DIR              saves into DIR's store without end (exit 1 when DIR is in use)
//   voltrix_store_kills two DIR KILLS [SEED]   starts two writers on DIR together and kills both, KILLS times
//   voltrix_store_kills previous DIR KILLS [SEED]  one writer at a time, killed, KILLS times
// After every kill: settings.json and settings.json.previous each read as a JSON object of string values
// (never torn), and once a save has replaced the file the previous copy exists. Prints the counts; exit 1 on
// any fault.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Json.h"
#include "engine/platform/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

int Write(const fs::path& directory) {
  try {
    vx::FileSettingsStore store(directory);
    std::string filler(300, 'x'); // a record's size, so that a torn write has room to show
    for (std::uint64_t i = 0;; ++i) store.SetString("Progress", std::to_string(i) + filler);
  } catch (const vx::DataFolderInUse& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}

enum class FileState { Missing, Whole, Torn };

FileState StateOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return FileState::Missing;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::optional<vx::Json> json = vx::ParseJson(text, nullptr);
  if (!json || !json->is_object()) return FileState::Torn;
  for (const auto& [key, value] : json->items())
    if (!value.is_string()) return FileState::Torn;
  return FileState::Whole;
}

bool HasTemporaries(const fs::path& directory) {
  for (const fs::directory_entry& entry : fs::directory_iterator(directory))
    if (entry.path().filename().string().find(".tmp-") != std::string::npos) return true;
  return false;
}

pid_t StartWriter(const char* self, const fs::path& directory) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::freopen("/dev/null", "w", stderr); // a refused writer says so; the counts tell it here
    ::execl(self, self, "write", directory.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

struct Counts {
  int kills = 0;
  int midSave = 0;  // kills that left a temporary file: the kill came during a save
  int refused = 0;  // writers that found the folder in use and stopped by themselves
  int torn = 0;
  int noPrevious = 0;
};

int Kill(const char* self, const fs::path& directory, int kills, unsigned seed, int writers) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> wait(0, 30000); // microseconds
  fs::create_directories(directory);
  Counts counts;
  bool replaced = false; // a save has replaced the file: a previous copy must exist from now on
  for (int k = 0; k < kills; ++k) {
    std::vector<pid_t> pids;
    for (int w = 0; w < writers; ++w) pids.push_back(StartWriter(self, directory));
    std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
    for (const pid_t pid : pids) ::kill(pid, SIGKILL);
    for (const pid_t pid : pids) {
      int status = 0;
      ::waitpid(pid, &status, 0);
      if (WIFEXITED(status) && WEXITSTATUS(status) == 1) ++counts.refused;
    }
    ++counts.kills;
    if (HasTemporaries(directory)) ++counts.midSave;
    const FileState file = StateOf(directory / "settings.json");
    const FileState previous = StateOf(directory / "settings.json.previous");
    if (file == FileState::Torn || previous == FileState::Torn) ++counts.torn;
    if (previous == FileState::Whole) replaced = true;
    if (replaced && previous == FileState::Missing) ++counts.noPrevious;
  }
  std::printf("%d kills (%d during a save), %d writers refused the folder in use, %d torn stores, "
              "%d kills without a previous copy once one existed\n",
              counts.kills, counts.midSave, counts.refused, counts.torn, counts.noPrevious);
  return counts.torn == 0 && counts.noPrevious == 0 && replaced ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[1] : "";
  if (mode == "write") return Write(argv[2]);
  if ((mode == "two" || mode == "previous") && argc >= 4) {
    const unsigned seed = argc > 4 ? static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)) : 1u;
    return Kill(argv[0], argv[2], std::atoi(argv[3]), seed, mode == "two" ? 2 : 1);
  }
  std::fprintf(stderr, "usage: %s write DIR | two DIR KILLS [SEED] | previous DIR KILLS [SEED]\n", argv[0]);
  return 2;
}
