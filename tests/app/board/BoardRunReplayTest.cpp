// A run the game sends to the board is a replay of its own, from its level's load: played back the way a
// board plays it, it reaches the fail window with every check matching, and nothing of the game before the
// load (the lobby, earlier runs) is needed for it. Recording it allocates nothing frame by frame.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/board/FakeBoard.h"
#include "app/core/Options.h"
#include "app/headless/HeadlessRunner.h"
#include "app/replay/ReplayRecorder.h"
#include "engine/platform/Json.h"
#include "support/AllocationCounter.h"

namespace voltrix::app {
namespace {

int RunHere(const std::vector<std::string>& args) {
  const ParseResult parsed = ParseOptions(args);
  EXPECT_TRUE(parsed.options) << parsed.error;
  return parsed.options ? RunHeadless(*parsed.options) : -1;
}

std::string WriteTemporary(const std::string& name, const std::string& text) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
  std::FILE* out = std::fopen(file.c_str(), "wb");
  EXPECT_NE(out, nullptr);
  if (out == nullptr) return {};
  std::fwrite(text.data(), 1, text.size(), out);
  std::fclose(out);
  return file.string();
}

TEST(BoardRunReplay, EachSentRunPlaysBackFromItsLevelsLoadAndAnEditedOneParts) {
  test::FakeBoard board;
  board.Answer("POST /tickets", test::Ticket());
  board.Answer("POST /runs", {200, R"({"accepted":true,"result":1,"best":1,"rank":1})", ""});
  // Two runs: the second starts from the fail window's restart, after a whole run of the same game. The game
  // goes on until the board has taken both, however slowly a loaded machine sends them.
  const std::string script = WriteTemporary("voltrix-board-runs-" + std::to_string(::getpid()) + ".script",
                                            "when board run accepted then census\n"
                                            "when board run accepted then +0.1 quit\n");
  ASSERT_EQ(RunHere({"--headless", "--autoplay", "--seed", "11", "--seconds", "100000", "--script", script, "--board",
                     board.Address()}),
            0);
  std::filesystem::remove(script);
  const std::vector<std::string> runs = board.Bodies("POST /runs");
  ASSERT_EQ(runs.size(), 2u);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    const vx::Json run = vx::ParseJson(runs[i]).value_or(vx::Json());
    const std::string replay = run.value("replay", std::string());
    ASSERT_NE(replay.find("\nscene 02_Main\n"), std::string::npos);
    ASSERT_NE(replay.find("\ncheck 30 "), std::string::npos) << "a run of the bot lasts well beyond 30 s";
    const std::string file = WriteTemporary("voltrix-board-run-" + std::to_string(::getpid()) + ".replay", replay);
    EXPECT_EQ(RunHere({"--headless", "--replay", file}), 0) << "the sent run plays back as it was played";

    // The same input on another seed is another run: the checks tell.
    const std::size_t seed = replay.find("\nseed ") + 6;
    std::string edited = replay;
    edited.replace(seed, replay.find('\n', seed) - seed, "12345");
    WriteTemporary("voltrix-board-run-" + std::to_string(::getpid()) + ".replay", edited);
    EXPECT_NE(RunHere({"--headless", "--replay", file}), 0);
    std::filesystem::remove(file);
  }
}

TEST(BoardRunReplay, RecordingInMemoryAllocatesNothingFrameByFrame) {
  if (!vx::test::CountAllocations::Works()) GTEST_SKIP() << "another operator new won the link (a sanitizer's)";
  ReplaySetup setup;
  ReplayRecorder recorder(setup);
  recorder.Reserve(256 * 1024);
  recorder.SetStateChecksum([] { return std::uint64_t{42}; });
  vx::test::CountAllocations count;
  // A minute of busy frames: a move every frame, presses and releases, steering, a check every second.
  for (int frame = 0; frame < 3600; ++frame) {
    recorder.Pointer(ReplayEvent::Kind::Move, {270.5f + static_cast<float>(frame % 200), 761.25f});
    if (frame % 90 == 0) recorder.Pointer(ReplayEvent::Kind::Press, {10.0f, 20.0f});
    if (frame % 90 == 45) recorder.Axis(-0.5f);
    recorder.EndFrame(1.0f / 60.0f);
    if (frame % 200 == 0) recorder.EndFrame(1.0f / 60.0f); // an empty frame between
  }
  EXPECT_EQ(count.Count(), 0u);
}

} // namespace
} // namespace voltrix::app
