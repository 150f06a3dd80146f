// Fuzz driver of the file store: the input's bytes are the settings.json found at start (and, after a NUL
// line "\n\0\n", the previous copy). Whatever they hold, the store starts, keeps what it could not read as a
// byte-exact set-aside copy, saves, and a new store reads the saved value back without a warning.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "fuzz/FuzzCheck.h"

namespace {

namespace fs = std::filesystem;

// One folder for the whole run, emptied before each input; in memory where the machine offers it.
const fs::path& Folder() {
  static const fs::path folder = [] {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "voltrix-fuzz-store-XXXXXX").string();
    VOLTRIX_FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr, "a scratch folder");
    return fs::path(pattern);
  }();
  return folder;
}

void Write(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A value made from the input that any store keeps as it is (values are text the game wrote: valid UTF-8).
std::string ValueOf(std::string_view input) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string value;
  for (const char c : input.substr(0, 32)) {
    value += kDigits[static_cast<unsigned char>(c) >> 4];
    value += kDigits[static_cast<unsigned char>(c) & 0xf];
  }
  return value;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (vx::Log::SetStderrEnabled(false), true);
  (void)quiet;
  const fs::path& folder = Folder();
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    fs::remove_all(entry.path());

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view split("\n\0\n", 3);
  const std::size_t at = input.find(split);
  const std::string_view current = input.substr(0, at);
  Write(folder / "settings.json", current);
  if (at != std::string_view::npos) Write(folder / "settings.json.previous", input.substr(at + split.size()));

  {
    vx::LogCapture log;
    vx::FileSettingsStore store(folder);
    if (!log.Lines().empty()) {
      VOLTRIX_FUZZ_CHECK(Read(folder / "settings.json.corrupt-1") == current, "the unreadable file is kept whole");
    }
    store.SetString("Fuzz", ValueOf(input));
  }
  vx::LogCapture log;
  vx::FileSettingsStore reopened(folder);
  VOLTRIX_FUZZ_CHECK(log.Lines().empty(), "a store the game saved reads without a warning");
  VOLTRIX_FUZZ_CHECK(reopened.GetString("Fuzz") == ValueOf(input), "the saved value reads back");
  return 0;
}
