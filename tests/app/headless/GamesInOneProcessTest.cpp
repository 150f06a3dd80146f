// Games played one after the other in one process (as a board server replays runs) must each play as
// the same game does in a process of its own: nothing of one game may reach the next.

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/core/Options.h"
#include "app/headless/HeadlessRunner.h"

namespace voltrix::app {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// The trace of one game played here, in this process.
std::vector<std::string> TraceHere(const std::vector<std::string>& args) {
  const ParseResult parsed = ParseOptions(args);
  EXPECT_TRUE(parsed.options) << parsed.error;
  if (!parsed.options) return {};
  std::fflush(stdout);
  ::testing::internal::CaptureStdout();
  const int code = RunHeadless(*parsed.options);
  std::fflush(stdout);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0);
  return Lines(out);
}

// The trace of the same game in a fresh process of the executable.
std::vector<std::string> TraceInFreshProcess(const std::vector<std::string>& args) {
  std::string command = VOLTRIX_EXECUTABLE;
  for (const std::string& arg : args)
    command += " '" + arg + "'";
  command += " 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  if (pipe == nullptr) return {};
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    out.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0) << command;
  return Lines(out);
}

TEST(GamesInOneProcess, FiveGamesEachTraceAsInAFreshProcess) {
  // Different seeds and players, long enough for runs to end and restart; the one without a seed follows
  // seeded ones, so a generator left where the last game put it shows. Each has a time cap, so a fault
  // that keeps the hero alive fails here instead of running on.
  const std::vector<std::vector<std::string>> games = {
      {"--headless", "--trace", "--seed", "11", "--autoplay", "--seconds", "90"},
      {"--headless", "--trace", "--seed", "23", "--autoplay", "--policy", "always-continue", "--seconds", "60"},
      {"--headless", "--trace", "--autoplay", "--seconds", "60"},
      {"--headless", "--trace", "--seed", "5", "--platform", "android", "--seconds", "12"},
      {"--headless", "--trace", "--seed", "42", "--autoplay", "--runs", "2", "--seconds", "600", "--locale", "de"},
  };
  std::vector<std::vector<std::string>> here;
  for (const auto& game : games)
    here.push_back(TraceHere(game));
  for (std::size_t i = 0; i < games.size(); ++i) {
    SCOPED_TRACE("game " + std::to_string(i + 1));
    const std::vector<std::string> fresh = TraceInFreshProcess(games[i]);
    ASSERT_GT(fresh.size(), 10u) << "the game traced too little to compare";
    const std::vector<std::string>& same = here[i];
    for (std::size_t line = 0; line < std::min(fresh.size(), same.size()); ++line)
      ASSERT_EQ(same[line], fresh[line]) << "line " << line + 1;
    ASSERT_EQ(same.size(), fresh.size());
  }
}

} // namespace
} // namespace voltrix::app
