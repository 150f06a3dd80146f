// The contract every settings store keeps, run against each backend.
#include "engine/platform/SettingsStore.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ScratchDirectory.h"

namespace vx {
namespace {

struct Backend {
  const char* name;
  // Called once per test with that test's own directory, so each test begins with a new store. The
  // memory backend ignores the path.
  std::function<std::unique_ptr<SettingsStore>(const std::filesystem::path& directory)> make;
};
void PrintTo(const Backend& b, std::ostream* os) { *os << b.name; }

// Each TEST_P below runs once per backend and sees the store only through the SettingsStore
// interface, so whatever it checks has to hold for all of them.
class SettingsStoreContract : public ::testing::TestWithParam<Backend> {
protected:
  void SetUp() override { _store = GetParam().make(_directory.Path()); }

  // Declared before _store and therefore destroyed after it: the store is gone by the time its
  // directory is removed.
  test::ScratchDirectory _directory;
  std::unique_ptr<SettingsStore> _store;
};

TEST_P(SettingsStoreContract, AbsentKeyReadsEmpty) {
  // GetString gives "" both for an absent key and for an empty value; HasKey tells the two apart.
  EXPECT_EQ(_store->GetString("Progress"), "");
  EXPECT_FALSE(_store->HasKey("Progress"));
}

TEST_P(SettingsStoreContract, SetOverwritesAndDeleteRemoves) {
  _store->SetString("Progress", "1");
  _store->SetString("Progress", "2");
  EXPECT_EQ(_store->GetString("Progress"), "2");

  // An empty value is still a value: the key is there.
  _store->SetString("Name", "");
  EXPECT_TRUE(_store->HasKey("Name"));

  _store->DeleteKey("Progress");
  EXPECT_FALSE(_store->HasKey("Progress"));
  EXPECT_EQ(_store->GetString("Progress"), "");
  EXPECT_TRUE(_store->HasKey("Name"));

  // Deleting a key that was never set does nothing and leaves the others in place.
  _store->DeleteKey("NeverWritten");
  EXPECT_TRUE(_store->HasKey("Name"));
}

TEST_P(SettingsStoreContract, WriteListenerRunsAfterEachSetOnly) {
  // Each call records the key and the value that reads back at that moment.
  std::vector<std::pair<std::string, std::string>> writes;
  // The listener calls back into the store, so SetString must already have stored the value and
  // must allow a GetString while it notifies.
  _store->SetWriteListener([&](const std::string& key) { writes.emplace_back(key, _store->GetString(key)); });

  _store->SetString("Progress", "a");
  _store->SetString("Sound", "on");
  _store->SetString("Progress", "b");
  // Adds no entry: the expected list ends with the last set.
  _store->DeleteKey("Progress");

  const std::vector<std::pair<std::string, std::string>> expected{{"Progress", "a"}, {"Sound", "on"}, {"Progress", "b"}};
  EXPECT_EQ(writes, expected);

  // An empty function removes the listener, so the next set leaves the list at three entries. It
  // also drops the reference to the local list.
  _store->SetWriteListener({});
  _store->SetString("Sound", "off");
  EXPECT_EQ(writes.size(), expected.size());
}

// A backend added here gets the whole contract run against it.
INSTANTIATE_TEST_SUITE_P(Backends, SettingsStoreContract,
                         ::testing::Values(Backend{"Memory",
                                                   [](const std::filesystem::path&) -> std::unique_ptr<SettingsStore> {
                                                     return std::make_unique<MemorySettingsStore>();
                                                   }},
                                           Backend{"File",
                                                   [](const std::filesystem::path& directory) -> std::unique_ptr<SettingsStore> {
                                                     return std::make_unique<FileSettingsStore>(directory);
                                                   }}),
                         [](const ::testing::TestParamInfo<Backend>& test) { return std::string(test.param.name); });

} // namespace
} // namespace vx
