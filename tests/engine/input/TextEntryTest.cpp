#include <gtest/gtest.h>

#include "engine/input/TextEntry.h"

namespace vx {
namespace {

// Text is bounded in characters, not bytes, and never cut inside one; what is typed outside an entry, or
// would not fit on one line, goes nowhere.
TEST(TextEntry, KeepsWholeCharactersWithinItsBoundAndOnlyWhileActive) {
  TextEntry entry;
  entry.Type("lost");
  EXPECT_EQ(entry.Text(), "");
  entry.Begin("Ана\n", 5);
  EXPECT_EQ(entry.Text(), "Ана") << "no control characters";
  entry.Type("ЖЖЖ");
  EXPECT_EQ(entry.Text(), "АнаЖЖ") << "five characters, each whole";
  entry.Erase();
  EXPECT_EQ(entry.Text(), "АнаЖ");
  entry.Replace("abcdefgh");
  EXPECT_EQ(entry.Text(), "abcde");
  const std::uint32_t before = entry.Version();
  entry.Commit();
  EXPECT_NE(entry.Version(), before);
  EXPECT_FALSE(entry.Active());
  EXPECT_EQ(entry.TakeCommitted(), "abcde");
  EXPECT_EQ(entry.TakeCommitted(), std::nullopt) << "a commit is taken once";
  entry.Begin("x", 5);
  entry.Cancel();
  EXPECT_EQ(entry.TakeCommitted(), std::nullopt);
}

} // namespace
} // namespace vx
