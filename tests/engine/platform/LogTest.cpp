#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace vx {
namespace {

// A line about the machine (the renderer's resolution, say) reaches every sink but those of the game's lines
// only, such as a run's trace, which a replay elsewhere must give again.
TEST(Log, MachineLinesStayOutOfSinksOfTheGamesLinesOnly) {
  std::vector<std::string> gameOnly;
  const int id =
      Log::AddSink([&](LogLevel, std::string_view text) { gameOnly.emplace_back(text); }, Log::Lines::GameOnly);
  LogCapture all;
  Log::Info("state LobbyState");
  Log::Machine(LogLevel::Info, "the world drawn at 0.875");
  Log::RemoveSink(id);
  EXPECT_EQ(gameOnly, std::vector<std::string>{"state LobbyState"});
  ASSERT_EQ(all.Lines().size(), 2u);
  EXPECT_TRUE(all.Contains(LogLevel::Info, "the world drawn at 0.875"));
}

} // namespace
} // namespace vx
