#pragma once
// TweenSystem: the pool of value animations and the tween phase that advances them, once per frame, in
// scaled time (a time scale of 0 holds them; SetIgnoreTimeScale opts out).
//
// Timing: an animation made before a frame's tween phase takes its first step in that phase, by the whole
// frame time; one made during the phase (from another animation's callback) waits for the next frame.
// A phase with no time passing does nothing. A loop that ends carries its excess time into the next.
//
// Pool: kCapacity records, reserved once with the engine and made in place on first use. Animations, sequences and sequence callbacks each
// take one; a finished animation gives its record back. When the pool is full, creation returns an inert
// handle (the animation never runs) and logs an error once until a record is free again. Advancing
// allocates nothing; making an animation only builds its callbacks.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenRecord.h"

namespace vx {

class Engine;

class TweenSystem final {
public:
  static constexpr std::size_t kCapacity = 1024; // animation records

  explicit TweenSystem(Engine& engine);

  void Advance(float scaledDelta, float unscaledDelta);

  // For the Tweens factory: a fresh record of `kind`, or nullptr (and an inert handle) when full.
  TweenRecord* Create(TweenKind kind, float duration, TweenHandle& handle);
  SequenceHandle CreateSequence();

  // The live record of a handle, or nullptr.
  TweenRecord* Find(const TweenHandle& handle);
  void Kill(const TweenHandle& handle, bool complete);
  void Append(const SequenceHandle& sequence, const TweenHandle& animation);
  void AppendInterval(const SequenceHandle& sequence, float seconds);
  void InsertCallback(const SequenceHandle& sequence, float seconds, std::function<void()> callback);

  // Animations alive now (nested entries and sequence callbacks included).
  std::size_t ActiveCount() const { return _activeCount; }

private:
  struct RootEntry {
    std::uint32_t index;
    std::uint32_t serial;
  };

  bool IsLive(std::uint32_t index, std::uint32_t serial) const;
  static bool TargetsAlive(const TweenRecord& r);

  void AdvanceRoot(std::uint32_t index, std::uint32_t serial, float delta);
  // Shows `r` at `time` seconds into its loop; true when the loop's end is reached.
  bool Evaluate(std::uint32_t index, double time);
  bool EvaluateAnimation(std::uint32_t index, double time);
  bool EvaluateSequence(std::uint32_t index, double time);
  void TakeStartValue(TweenRecord& r);
  void ApplyValue(TweenRecord& r, float progress, bool atEnd);
  void RestartLoop(TweenRecord& r);
  void Complete(std::uint32_t index);

  void InsertEntry(TweenRecord& sequence, std::uint32_t sequenceIndex, std::uint32_t entryIndex);
  void Unlink(std::uint32_t index);
  // Makes a record and its entries inert at once; the slots return to the pool when no step runs.
  void MarkDead(std::uint32_t index);
  void FreePending();

  std::vector<TweenRecord> _records; // kCapacity reserved, never reallocated: references to records stay valid
  std::vector<RootEntry> _roots;     // top-level animations in creation order
  std::vector<std::uint32_t> _pendingFree;
  std::uint32_t _freeHead = TweenRecord::kNone;
  std::size_t _activeCount = 0;
  std::uint64_t _pass = 0; // sequence pass stamp; the only writer is EvaluateSequence
  int _depth = 0;          // > 0 while steps (and their callbacks) run
  bool _reportedFull = false;
};

} // namespace vx
