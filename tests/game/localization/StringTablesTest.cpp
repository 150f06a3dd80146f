/*
 * Compares the game's real string tables: de, es and ru must have exactly the keys of en, and the
 * same number of ';' separated variants for each key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/platform/Json.h"

namespace voltrix {
namespace {

const std::filesystem::path kBaseTable = std::filesystem::path(VOLTRIX_ASSETS_DIR) / "Localization/BaseStringTable";

std::set<std::string> KeysOf(const vx::Json& table) {
  std::set<std::string> keys;
  for (auto it = table.begin(); it != table.end(); ++it)
    keys.insert(it.key());
  return keys;
}

// Separators plus one: "ON;OFF" counts 2, and an empty entry counts 1.
std::size_t VariantCount(const std::string& entry) {
  return static_cast<std::size_t>(std::count(entry.begin(), entry.end(), ';')) + 1;
}

// A key missing in one locale would silently show English there; a variant missing would show "No DATA".
TEST(BaseStringTable, EveryLocaleHasEveryKeyWithTheSameVariants) {
  const vx::Json english = vx::LoadJsonFile(kBaseTable / "en.json");
  // Empty tables would agree with each other, so a known key must be there first.
  ASSERT_TRUE(english.contains("switch.state"));
  for (const char* code : {"de", "es", "ru"}) {
    SCOPED_TRACE(code);
    const vx::Json table = vx::LoadJsonFile(kBaseTable / (std::string(code) + ".json"));
    // The loop below looks up the English keys in this table, so the sets have to match before it
    // runs.
    ASSERT_EQ(KeysOf(table), KeysOf(english));
    for (auto it = english.begin(); it != english.end(); ++it)
      EXPECT_EQ(VariantCount(table[it.key()].get<std::string>()), VariantCount(it->get<std::string>())) << it.key();
  }
}

} // namespace
} // namespace voltrix
