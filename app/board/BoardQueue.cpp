/*
 * Keeps the unsent runs in memory in sending order and writes the whole list back to the store
 * after each change. Loading applies the same two limits as Add, but skips what does not fit
 * instead of weighing results.
 */
#include "app/board/BoardQueue.h"

#include <algorithm>

#include "app/board/BoardIdentity.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"

namespace voltrix::app {

BoardQueue::BoardQueue(vx::SettingsStore& store) : _store(store) {
  const std::optional<vx::Json> json = vx::ParseJson(store.GetString(kBoardQueueKey));
  if (!json || !json->is_array()) return;
  for (const vx::Json& entry : *json) {
    QueuedRun run;
    if (!entry.is_object() || !vx::ReadField(entry, "ticket", run.ticket) ||
        !vx::ReadField(entry, "result", run.result) || !vx::ReadField(entry, "replay", run.packedReplay) ||
        !IsLowerHex(run.ticket, 32) || run.packedReplay.empty())
      continue;
    // An entry too big for the room left is passed over, and a smaller one after it may still get
    // in.
    if (_runs.size() < kMaxRuns && Bytes() + run.packedReplay.size() <= kMaxBytes) _runs.push_back(std::move(run));
  }
}

std::size_t BoardQueue::Bytes() const {
  std::size_t bytes = 0;
  for (const QueuedRun& run : _runs)
    bytes += run.packedReplay.size();
  return bytes;
}

bool BoardQueue::Add(QueuedRun run) {
  // Tested before the run joins: otherwise one with a high result would push out the waiting runs
  // and then go itself.
  if (run.packedReplay.size() > kMaxBytes) {
    vx::Log::Warning("board: a run's replay is larger than the queue holds; it is not sent");
    return false;
  }
  _runs.push_back(std::move(run));
  bool kept = true;
  // A single run fits both limits by now, so the list never empties here. Without the new run the
  // list fitted already, so the loop ends once that one goes, and until then it is the last
  // element.
  while (_runs.size() > kMaxRuns || Bytes() > kMaxBytes) {
    // The lowest result gives way; among equals the newest, so a run already waiting keeps its turn.
    auto lowest = _runs.begin();
    // With 50, 30 and a new 30, the <= moves on to the new one.
    for (auto it = _runs.begin(); it != _runs.end(); ++it)
      if (it->result <= lowest->result) lowest = it;
    if (lowest == _runs.end() - 1) kept = false;
    vx::Log::Warning("board: the queue of unsent runs is full; a run of " + std::to_string(lowest->result) +
                     " gives way");
    _runs.erase(lowest);
  }
  Save();
  return kept;
}

void BoardQueue::PopFront() {
  if (_runs.empty()) return;
  _runs.erase(_runs.begin());
  Save();
}

void BoardQueue::Save() {
  if (_runs.empty()) {
    _store.DeleteKey(kBoardQueueKey);
    return;
  }
  vx::Json json = vx::Json::array();
  for (const QueuedRun& run : _runs)
    json.push_back(vx::Json{{"ticket", run.ticket}, {"result", run.result}, {"replay", run.packedReplay}});
  _store.SetString(kBoardQueueKey, vx::ToCompactJson(json));
}

} // namespace voltrix::app
