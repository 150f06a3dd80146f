/*
 * Feeds a fixed trace of two runs, as plain text events, into a BalanceReport and checks what
 * comes out as run summaries, as a text table and as an SVG chart. Each test builds a fresh report
 * and feeds it the same events, so the expected numbers can all be read off that one list. The
 * table and the chart are checked by counting marks in their text, not by comparing whole output.
 */
#include "app/autoplay/BalanceReport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace voltrix::app {
namespace {

// Two runs as the trace tells them: items, traps, a difficulty rise, the death and the fail window.
void FeedTwoRuns(BalanceReport& report) {
  const char* const events[] = {
      "window Lobby open", "item BatteryView 1", // before any run: not counted
      "state GameLoopState", "item BatteryView 1", "item BatteryView 2", "item BoosterView 4", "trap",
      "difficulty Medium", "died", "window Continue open", "window Continue close", "window Fail open",
      "state GameLoopState", "item BatteryView 1", "died", "window Fail open"};
  for (const char* event : events) report.OnTraceEvent(event);
}

// Goes on one character after each hit, so overlapping hits count too: "aa" is found twice in
// "aaa".
std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

TEST(BalanceReport, CountsEachRunFromItsTrace) {
  BalanceReport report(nullptr, 2);
  FeedTwoRuns(report);
  ASSERT_EQ(report.Runs().size(), 2u);
  const RunSummary& first = report.Runs()[0];
  EXPECT_EQ(first.batteries, 2);
  EXPECT_EQ(first.boosters, 1);
  EXPECT_EQ(first.traps, 1);
  // The number in "item BoosterView 4", the last item of the run, and not the three items picked
  // up.
  EXPECT_EQ(first.result, 4);
  EXPECT_EQ(first.difficulty, "Medium");
  ASSERT_EQ(first.rises.size(), 1u);
  const RunSummary& second = report.Runs()[1];
  EXPECT_EQ(second.batteries, 1);
  EXPECT_EQ(second.result, 1);
  // The first run's rise to Medium must not carry over into the next run.
  EXPECT_EQ(second.difficulty, "Easy");
  EXPECT_FALSE(second.trapDeath);
}

TEST(BalanceReport, TableHasARowARunAndASummary) {
  BalanceReport report(nullptr, 2);
  FeedTwoRuns(report);
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  report.WriteTable(file);
  // A stream that was written must be repositioned before it is read, and the reading has to start
  // at the top.
  std::rewind(file);
  std::string table;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) table.push_back(static_cast<char>(c));
  std::fclose(file);
  EXPECT_EQ(Count(table, "\n"), 1u + 2u + 4u) << table; // heading, two runs, median/p90/max/min
  EXPECT_NE(table.find("median"), std::string::npos);
  EXPECT_NE(table.find("\np90 "), std::string::npos);
  EXPECT_NE(table.find("Medium"), std::string::npos);
}

TEST(BalanceReport, SvgDrawsALineARunAndMarksTheRises) {
  BalanceReport report(nullptr, 2);
  FeedTwoRuns(report);
  const std::string svg = report.Svg();
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_EQ(Count(svg, "<polyline class=\"run\""), 2u);
  // One circle for the single "difficulty Medium" event; the second run has no rise.
  EXPECT_EQ(Count(svg, "<circle"), 1u);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

} // namespace
} // namespace voltrix::app
