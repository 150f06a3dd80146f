#include "app/sdl/SdlDataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/engine/platform/ScratchDirectory.h"

namespace voltrix::app {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
  ScopedVariable(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    if (value != nullptr)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedVariable() {
    if (_old)
      setenv(_name, _old->c_str(), 1);
    else
      unsetenv(_name);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
  const char* _name;
  std::optional<std::string> _old;
};

// Saves written before the folder came from SDL stay where the game looks for them.
TEST(UserDataFolder, IsTheFolderEarlierVersionsSavedIn) {
  vx::test::ScratchDirectory scratch;
  {
    ScopedVariable xdg("XDG_DATA_HOME", scratch.Path().c_str());
    const std::filesystem::path expected = scratch.Path() / "voltrix/";
    EXPECT_EQ(UserDataFolder(), expected.string());
    EXPECT_TRUE(std::filesystem::is_directory(expected)) << "created if missing";
  }
  ScopedVariable xdg("XDG_DATA_HOME", nullptr);
  ScopedVariable home("HOME", scratch.Path().c_str());
  EXPECT_EQ(UserDataFolder(), (scratch.Path() / ".local/share/voltrix/").string());
}

} // namespace
} // namespace voltrix::app
