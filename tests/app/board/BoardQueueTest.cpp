// The runs waiting for the board in the store: bounded, the best kept, read back whole or not at all.

#include <string>

#include <gtest/gtest.h>

#include "app/board/BoardIdentity.h"
#include "app/board/BoardQueue.h"
#include "app/board/PackedText.h"
#include "engine/platform/SettingsStore.h"

namespace voltrix::app {
namespace {

// Thirty-two characters is the ticket length that reads back in the tests below, where an entry
// with the ticket "short" is dropped. `bytes` sizes the replay alone, so one run can be made to
// meet the byte bound.
QueuedRun RunOf(std::int32_t result, std::size_t bytes = 100) {
  return QueuedRun{std::string(32, 'c'), result, std::string(bytes, 'x')};
}

TEST(BoardQueue, WhenFullTheLowestResultsGiveWayAndTheRestReadBack) {
  vx::MemorySettingsStore store;
  {
    BoardQueue queue(store);
    // Results 10, 20, 30 and so on fill the queue exactly to its bound. Adding 55 then pushes out
    // 10, which leaves 20 as the lowest, so the 5 that follows finds no place.
    for (std::int32_t result = 1; result <= static_cast<std::int32_t>(BoardQueue::kMaxRuns); ++result)
      EXPECT_TRUE(queue.Add(RunOf(result * 10)));
    EXPECT_TRUE(queue.Add(RunOf(55))) << "a run better than the worst waiting takes its place";
    EXPECT_FALSE(queue.Add(RunOf(5))) << "a run worse than all waiting gives way itself";
    EXPECT_EQ(queue.Count(), BoardQueue::kMaxRuns);
    EXPECT_EQ(queue.Front().result, 20);
  }
  // A second queue on the same store sees only what the first one wrote there, so each change must
  // reach the store without a separate save call.
  BoardQueue again(store);
  EXPECT_EQ(again.Count(), BoardQueue::kMaxRuns);
  EXPECT_EQ(again.Front().result, 20);
  // The byte bound: a run as large as the bound pushes every other out; one larger is never kept.
  EXPECT_TRUE(again.Add(RunOf(1000, BoardQueue::kMaxBytes - 10)));
  EXPECT_EQ(again.Count(), 1u);
  // Its result beats the 1000 already waiting, so size alone refuses it, and the refusal must not
  // push the waiting run out.
  EXPECT_FALSE(again.Add(RunOf(2000, BoardQueue::kMaxBytes + 1)));
  EXPECT_EQ(again.Count(), 1u);
  again.PopFront();
  // Taking the last run removes the key itself instead of leaving an empty list behind.
  EXPECT_FALSE(store.HasKey(kBoardQueueKey));
}

TEST(BoardQueue, EntriesThatDoNotReadBackWholeAreDropped) {
  vx::MemorySettingsStore store;
  const std::string good = R"({"ticket":")" + std::string(32, 'd') + R"(","result":3,"replay":"t:abc"})";
  // The array as a whole is valid JSON and the damage is per entry: a short ticket, a result given
  // as text, and a bare number. Each is dropped without costing the good entry beside it.
  store.SetString(kBoardQueueKey, "[" + good + R"(,{"ticket":"short","result":1,"replay":"t:x"},)" + R"({"ticket":")" +
                                      std::string(32, 'e') + R"(","result":"two","replay":"t:x"},7])");
  BoardQueue queue(store);
  ASSERT_EQ(queue.Count(), 1u);
  EXPECT_EQ(queue.Front().result, 3);
  vx::MemorySettingsStore broken;
  // Text that doesn't parse at all gives an empty queue, not an exception.
  broken.SetString(kBoardQueueKey, "{not json");
  EXPECT_TRUE(BoardQueue(broken).Empty());
}

TEST(PackedText, AReplayComesBackByteForByteAndDamageIsRefused) {
  std::string replay = "voltrix-replay 3\nframes\n";
  for (int i = 0; i < 2000; ++i)
    replay += "f 0.0166666675 m " + std::to_string(i % 540) + " 761.267822\n";
  // The explicit length of 13 carries the zero byte and what follows it; without it the string
  // would end after "nul ".
  replay += std::string("nul \0 inside\n", 13);
  const std::string packed = PackText(replay);
  EXPECT_LT(packed.size(), replay.size() / 4);
  EXPECT_EQ(UnpackText(packed, replay.size()), replay);
  EXPECT_EQ(UnpackText(packed, replay.size() - 1), std::nullopt) << "nothing unpacks beyond its bound";
  std::string damaged = packed;
  // The replacement depends on the old character, since writing 'A' over an 'A' would damage
  // nothing.
  damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
  EXPECT_EQ(UnpackText(damaged, replay.size()), std::nullopt);
  EXPECT_EQ(UnpackText("q:what", 100), std::nullopt);
  EXPECT_EQ(UnpackText("t:plain", 100), "plain");
}

TEST(BoardIdentity, IsMadeFromRandomHexAndOnlyAWholeRecordReadsBack) {
  const BoardIdentity a = BoardIdentity::Make();
  const BoardIdentity b = BoardIdentity::Make();
  EXPECT_TRUE(IsLowerHex(a.player, 32));
  EXPECT_TRUE(IsLowerHex(a.token, 64));
  EXPECT_NE(a.player, b.player);
  EXPECT_NE(a.token, b.token);
  vx::MemorySettingsStore store;
  a.Save(store);
  const std::optional<BoardIdentity> read = BoardIdentity::Load(store);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->player, a.player);
  EXPECT_EQ(read->token, a.token);
  // The player is still whole here, so the record is refused for its token alone: "ABC" is neither
  // 64 characters long nor lower case.
  store.SetString(kBoardPlayerKey, R"({"player":")" + a.player + R"(","token":"ABC"})");
  EXPECT_FALSE(BoardIdentity::Load(store));
}

} // namespace
} // namespace voltrix::app
