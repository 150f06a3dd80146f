#pragma once
// BoardQueue: finished runs with a ticket that the board has not taken yet, oldest first, kept in the
// settings store under a key of their own so that a run outlives a closed game or a board that is down:
//   "BoardQueue": [{"ticket":"<32 hex>","result":N,"replay":"<the replay's text, packed (PackedText.h)>"}, ...]
// Bounded: at most kMaxRuns runs and kMaxBytes of packed replays together (the store's file holds 1 MB). When
// a run does not fit, runs with the lowest results give way, the new one included, so that what the player
// would most want ranked is what stays; a replay larger than kMaxBytes packed is never kept. Entries that do
// not read back whole are dropped at load. (Natively a three-minute run packs to about 35 kB; the page keeps
// replays unpacked, about 400 kB, so there a run or two wait.)

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vx {
class SettingsStore;
}

namespace voltrix::app {

inline constexpr const char* kBoardQueueKey = "BoardQueue";

struct QueuedRun {
  std::string ticket;
  std::int32_t result = 0;
  std::string packedReplay; // as PackText gives it
};

class BoardQueue {
public:
  static constexpr std::size_t kMaxRuns = 8;
  static constexpr std::size_t kMaxBytes = 512u * 1024u;

  explicit BoardQueue(vx::SettingsStore& store); // reads what the store holds; `store` outlives the queue

  // Keeps `run` (and stores the queue): false when it was the one to give way.
  bool Add(QueuedRun run);
  bool Empty() const { return _runs.empty(); }
  std::size_t Count() const { return _runs.size(); }
  const QueuedRun& Front() const { return _runs.front(); }
  // The front run is done with (taken or refused by the board).
  void PopFront();

private:
  std::size_t Bytes() const;
  void Save();

  vx::SettingsStore& _store;
  std::vector<QueuedRun> _runs; // oldest first
};

} // namespace voltrix::app
