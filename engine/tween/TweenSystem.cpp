/*
 * Steps, nests and recycles value animations kept in a pool of limited size. Create takes a slot
 * from the free list and, except for callback entries, lists it as a root; Advance steps the roots
 * that have no parent, and Evaluate applies a value or walks a sequence's sorted entries. A record
 * that completes or is killed is only marked dead, and FreePending returns its slot once _depth is
 * back to 0, so references to it hold while callbacks run. Indices are checked together with a
 * serial, because a callback may end an animation and a slot is used again.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace vx {

namespace {
constexpr double kTolerance = 1e-6; // seconds; absorbs float drift of summed frame times

// Serials are unique across engines, so a handle kept from an earlier engine never names a new animation.
std::uint32_t NextSerial() {
  static std::uint32_t next = 0;
  // 0 stands for no animation, so the counter skips it when it wraps around.
  if (++next == 0) ++next;
  return next;
}
} // namespace

TweenSystem::TweenSystem(Engine&) {
  // Reserved, not filled: records are made in place as the game first needs them, so a start does not write
  // the whole pool (a third of a megabyte) before its first frame.
  _records.reserve(kCapacity);
  _roots.reserve(2 * kCapacity);
  _pendingFree.reserve(kCapacity);
}

bool TweenSystem::IsLive(std::uint32_t index, std::uint32_t serial) const {
  const TweenRecord& r = _records[index];
  return r.alive && r.serial == serial;
}

// An empty weak_ptr also counts as expired, so `linked` is needed to tell an owner that was
// destroyed from one that was not set.
bool TweenSystem::TargetsAlive(const TweenRecord& r) {
  if (r.target != nullptr && r.targetLife.expired()) return false;
  return !r.linked || !r.linkLife.expired();
}

TweenRecord* TweenSystem::Find(const TweenHandle& handle) {
  if (handle.Serial() == 0 || handle.Index() >= _records.size()) return nullptr;
  return IsLive(handle.Index(), handle.Serial()) ? &_records[handle.Index()] : nullptr;
}

TweenRecord* TweenSystem::Create(TweenKind kind, float duration, TweenHandle& handle) {
  // Cleared first, so a failed Create leaves the caller with an inert handle.
  handle = {};
  if (_freeHead == TweenRecord::kNone && _records.size() < kCapacity) {
    // The size is still below the reserved capacity, so adding a record does not move those that
    // running steps hold references to.
    _records.emplace_back();
    _freeHead = static_cast<std::uint32_t>(_records.size() - 1);
  }
  if (_freeHead == TweenRecord::kNone) {
    if (!_reportedFull)
      Log::Error("tweens: all " + std::to_string(kCapacity) +
                 " animation records are in use; new animations "
                 "do not run until some finish");
    // Holds back further messages until FreePending has returned a slot.
    _reportedFull = true;
    return nullptr;
  }
  const std::uint32_t index = _freeHead;
  TweenRecord& r = _records[index];
  _freeHead = r.nextSibling;
  r.nextSibling = TweenRecord::kNone;
  r.serial = NextSerial();
  r.alive = true;
  r.kind = kind;
  r.duration = std::max(duration, 0.0f);
  ++_activeCount;
  if (kind != TweenKind::Callback) {
    // Slots can be freed and reused between two Advance calls, which leaves stale roots behind.
    // They are dropped here before the vector would have to grow, but only at depth 0, since
    // Advance walks the list by position.
    if (_roots.size() == _roots.capacity() && _depth == 0)
      std::erase_if(_roots, [this](const RootEntry& e) { return !IsLive(e.index, e.serial); });
    _roots.push_back(RootEntry{index, r.serial});
  }
  handle = TweenHandle(index, r.serial);
  return &r;
}

SequenceHandle TweenSystem::CreateSequence() {
  TweenHandle h;
  // The duration starts at 0 and grows as entries are added. If the pool is full, h stays empty
  // and the returned sequence is inert.
  Create(TweenKind::Sequence, 0.0f, h);
  return SequenceHandle(h.Index(), h.Serial());
}

void TweenSystem::Advance(float scaledDelta, float unscaledDelta) {
  ++_depth;
  // Roots made during this loop sit past `count`: they take their first step next frame.
  const std::size_t count = _roots.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Copied, because a callback may create animations and make _roots reallocate.
    const RootEntry e = _roots[i];
    if (!IsLive(e.index, e.serial) || _records[e.index].parent != TweenRecord::kNone) continue;
    const float delta = _records[e.index].ignoreTimeScale ? unscaledDelta : scaledDelta;
    // At time scale 0 a scaled animation is not evaluated at all, so it does not take its first
    // step or start value either.
    if (delta > 0.0f) AdvanceRoot(e.index, e.serial, delta);
  }
  --_depth;
  std::erase_if(_roots, [this](const RootEntry& e) {
    return !IsLive(e.index, e.serial) || _records[e.index].parent != TweenRecord::kNone;
  });
  FreePending();
}

void TweenSystem::AdvanceRoot(std::uint32_t index, std::uint32_t serial, float delta) {
  TweenRecord& r = _records[index];
  if (!TargetsAlive(r)) {
    MarkDead(index);
    return;
  }
  r.elapsed += delta;
  for (;;) {
    const bool loopEnded = Evaluate(index, std::min(r.elapsed, static_cast<double>(r.duration)));
    // A callback may have killed the animation during the step, and then no loop is counted and no
    // completion runs.
    if (!IsLive(index, serial) || !loopEnded) return;
    ++r.loopsDone;
    if (r.loops >= 0 && r.loopsDone >= r.loops) {
      Complete(index);
      return;
    }
    const double excess = r.elapsed - r.duration;
    r.elapsed = excess > kTolerance ? excess : 0.0;
    RestartLoop(r);
    // The new loop shows itself at once only when time is left over; a zero-length loop waits a frame
    // so an endless one cannot spin.
    if (r.elapsed == 0.0 || r.duration <= kTolerance) return;
  }
}

// Returns true when the given time reaches the end of the record's loop. The caller has to check
// that the record is still live, because callbacks run inside.
bool TweenSystem::Evaluate(std::uint32_t index, double time) {
  TweenRecord& r = _records[index];
  r.started = true;
  switch (r.kind) {
  case TweenKind::Sequence: return EvaluateSequence(index, time);
  case TweenKind::Callback:
    if (r.onComplete) r.onComplete();
    return true;
  default: return EvaluateAnimation(index, time);
  }
}

bool TweenSystem::EvaluateAnimation(std::uint32_t index, double time) {
  TweenRecord& r = _records[index];
  const std::uint32_t serial = r.serial;
  if (!r.hasFrom) {
    TakeStartValue(r);
    r.hasFrom = true;
  }
  // A zero duration counts as at the end here, so the division below is not reached with it.
  const bool atEnd = time + kTolerance >= r.duration;
  const float linear = atEnd ? 1.0f : std::clamp(static_cast<float>(time / r.duration), 0.0f, 1.0f);
  ApplyValue(r, EaseProgress(r.ease, linear), atEnd);
  // The step callback may have killed the animation, in which case its update callback must not
  // follow.
  if (IsLive(index, serial) && r.onUpdate) r.onUpdate();
  return atEnd;
}

bool TweenSystem::EvaluateSequence(std::uint32_t index, double time) {
  TweenRecord& s = _records[index];
  const std::uint32_t serial = s.serial;
  // Each walk has its own stamp, so starting over from the first entry does not step an entry
  // twice in the same walk.
  const std::uint64_t stamp = ++_pass;
  std::uint32_t at = s.firstChild;
  while (at != TweenRecord::kNone) {
    TweenRecord& e = _records[at];
    if (time + kTolerance < e.startTime) break; // entries are sorted: the rest start later
    if (e.passStamp == stamp || e.doneThisLoop) {
      at = e.nextSibling;
      continue;
    }
    e.passStamp = stamp;
    const std::uint32_t entrySerial = e.serial;
    if (!TargetsAlive(e)) {
      // Saved first, because Unlink clears the entry's own link. The rest of the sequence plays on
      // without this entry.
      const std::uint32_t next = e.nextSibling;
      Unlink(at);
      MarkDead(at);
      at = next;
      continue;
    }
    // A nested animation gets its own local time, clamped to its duration. One that starts at 0.2
    // and lasts 0.5 is evaluated at 0.2 when the sequence is at 0.4, and at 0.5 when the sequence
    // is at 0.9.
    if (e.kind == TweenKind::Callback) {
      e.doneThisLoop = true; // before it runs: a callback that completes its sequence must not run twice
      if (e.onComplete) e.onComplete();
    } else if (Evaluate(at, std::clamp(time - e.startTime, 0.0, static_cast<double>(e.duration))) &&
               IsLive(at, entrySerial)) {
      // The entry stays alive after finishing, so the next loop can play it again, completion
      // callback included.
      e.doneThisLoop = true;
      if (e.onComplete) e.onComplete();
    }
    // False keeps the caller from counting a finished loop for a sequence that a callback has
    // ended.
    if (!IsLive(index, serial)) return false;
    // A callback that killed an entry may have changed the list: start over; the stamps skip what ran.
    at = IsLive(at, entrySerial) ? e.nextSibling : s.firstChild;
  }
  return time + kTolerance >= s.duration;
}

void TweenSystem::TakeStartValue(TweenRecord& r) {
  switch (r.kind) {
  case TweenKind::Float:
    // Without a getter the record keeps the start value it already holds.
    if (r.floatGet) r.fromValue = r.floatGet();
    break;
  case TweenKind::Color:
    if (r.colorGet) r.fromColor = r.colorGet();
    break;
  case TweenKind::Move: {
    const glm::vec3 p = r.space == Space::World ? r.target->Position() : r.target->LocalPosition();
    r.fromValue = p[static_cast<int>(r.axis)];
    break;
  }
  case TweenKind::Scale: r.fromValue = r.target->LocalScale()[static_cast<int>(r.axis)]; break;
  default: break;
  }
}

void TweenSystem::ApplyValue(TweenRecord& r, float progress, bool atEnd) {
  // The end uses the target itself, so rounding cannot leave the value slightly off. Before that,
  // going from 2 to 6 at progress 0.25 gives 3.
  const float value = atEnd ? r.toValue : r.fromValue + (r.toValue - r.fromValue) * progress;
  const int axis = static_cast<int>(r.axis);
  switch (r.kind) {
  case TweenKind::Float:
    if (r.floatStep) r.floatStep(value);
    break;
  case TweenKind::Color:
    if (r.colorStep) r.colorStep(atEnd ? r.toColor : r.fromColor + (r.toColor - r.fromColor) * progress);
    break;
  case TweenKind::Move: {
    Transform& t = *r.target;
    // The position is read afresh and only one axis replaced, so animations on the other axes of
    // the same transform can run alongside.
    glm::vec3 p = r.space == Space::World ? t.Position() : t.LocalPosition();
    p[axis] = value;
    if (r.space == Space::World)
      t.SetPosition(p);
    else
      t.SetLocalPosition(p);
    break;
  }
  case TweenKind::Scale: {
    glm::vec3 s = r.target->LocalScale();
    s[axis] = value;
    r.target->SetLocalScale(s);
    break;
  }
  default: break;
  }
}

void TweenSystem::RestartLoop(TweenRecord& r) {
  for (std::uint32_t at = r.firstChild; at != TweenRecord::kNone; at = _records[at].nextSibling) {
    TweenRecord& e = _records[at];
    // The start value is left alone, and passStamp needs no reset because the next walk brings a
    // new stamp.
    e.doneThisLoop = false;
    if (e.kind == TweenKind::Sequence) RestartLoop(e);
  }
}

void TweenSystem::Complete(std::uint32_t index) {
  TweenRecord& r = _records[index];
  // Only Kill brings a nested entry here. It must leave its sequence's list before its slot is
  // freed, or the list would run on into a reused record.
  if (r.parent != TweenRecord::kNone) Unlink(index);
  // Inert before the callback runs, so the callback may kill or replace it freely; the record itself
  // stays intact until no step runs (_depth is above 0 here).
  MarkDead(index);
  if (r.kind != TweenKind::Callback && r.onComplete) r.onComplete(); // a callback entry's action already ran
}

void TweenSystem::Kill(const TweenHandle& handle, bool complete) {
  TweenRecord* r = Find(handle);
  if (r == nullptr) return;
  const std::uint32_t index = handle.Index();
  if (complete && r->completing) return;
  // Keeps the record from being freed while its callbacks run, even if they kill further
  // animations.
  ++_depth;
  // When the target or linked owner is gone, a completing kill turns into a silent one.
  if (complete && TargetsAlive(*r)) {
    r->completing = true;
    // Jumps to the end of the current loop; loops still to come are not played.
    Evaluate(index, r->duration);
    if (IsLive(index, handle.Serial())) Complete(index);
  } else {
    if (r->parent != TweenRecord::kNone) Unlink(index);
    MarkDead(index);
  }
  --_depth;
  // Inside a step or another Kill, the outermost caller frees the slots instead.
  if (_depth == 0) FreePending();
}

void TweenSystem::Append(const SequenceHandle& sequence, const TweenHandle& animation) {
  TweenRecord* s = Find(sequence);
  TweenRecord* e = Find(animation);
  if (s == nullptr || e == nullptr) return;
  assert(s->kind == TweenKind::Sequence && !s->started && "a sequence is built before its first step");
  assert(e != s && e->parent == TweenRecord::kNone && !e->started && "only a fresh animation can be nested");
  assert(e->loops == 1 && "nested animations play once");
  // The entry starts where the timeline ends: after an interval of 0.2, an animation of 0.5 starts
  // at 0.2 and the sequence lasts 0.7. Its root entry stays listed until Advance sees the parent
  // and drops it.
  e->startTime = s->duration;
  s->duration += e->duration;
  InsertEntry(*s, sequence.Index(), animation.Index());
}

void TweenSystem::AppendInterval(const SequenceHandle& sequence, float seconds) {
  TweenRecord* s = Find(sequence);
  if (s == nullptr) return;
  assert(!s->started && "a sequence is built before its first step");
  // An interval takes no record; it only moves the end, where the next appended entry will start.
  s->duration += std::max(seconds, 0.0f);
}

void TweenSystem::InsertCallback(const SequenceHandle& sequence, float seconds, std::function<void()> callback) {
  // Checked before Create, so an inert sequence does not use up a slot.
  if (Find(sequence) == nullptr) return;
  TweenHandle handle;
  TweenRecord* e = Create(TweenKind::Callback, 0.0f, handle);
  if (e == nullptr) return;
  TweenRecord& s = _records[sequence.Index()];
  assert(!s.started && "a sequence is built before its first step");
  e->startTime = std::max(seconds, 0.0f);
  e->onComplete = std::move(callback);
  // On a timeline of 1.0, a callback at 1.5 lengthens it to 1.5, while one at 0.4 leaves it as it
  // is.
  s.duration = std::max(s.duration, e->startTime);
  InsertEntry(s, sequence.Index(), handle.Index());
}

void TweenSystem::InsertEntry(TweenRecord& sequence, std::uint32_t sequenceIndex, std::uint32_t entryIndex) {
  TweenRecord& e = _records[entryIndex];
  e.parent = sequenceIndex;
  // After every entry that starts at the same time or earlier: equal times keep their insertion order.
  std::uint32_t* link = &sequence.firstChild;
  while (*link != TweenRecord::kNone && _records[*link].startTime <= e.startTime)
    link = &_records[*link].nextSibling;
  // `link` points at the field that leads to the next entry, so inserting at the head needs no
  // separate case.
  e.nextSibling = *link;
  *link = entryIndex;
}

// The record must have a parent, since its index is used unchecked.
void TweenSystem::Unlink(std::uint32_t index) {
  TweenRecord& e = _records[index];
  std::uint32_t* link = &_records[e.parent].firstChild;
  while (*link != TweenRecord::kNone && *link != index)
    link = &_records[*link].nextSibling;
  if (*link == index) *link = e.nextSibling;
  e.parent = TweenRecord::kNone;
  e.nextSibling = TweenRecord::kNone;
}

void TweenSystem::MarkDead(std::uint32_t index) {
  TweenRecord& r = _records[index];
  // Makes a second call harmless, so a slot enters the pending list only once and the active count
  // drops only once.
  if (!r.alive) return;
  r.alive = false;
  --_activeCount;
  _pendingFree.push_back(index);
  // Ending a sequence ends its entries too. Their sibling links stay intact until FreePending, so
  // this walk can still follow them.
  for (std::uint32_t at = r.firstChild; at != TweenRecord::kNone; at = _records[at].nextSibling)
    MarkDead(at);
}

void TweenSystem::FreePending() {
  // Clearing a record destroys its callbacks; whatever their captures kill meanwhile joins this list.
  ++_depth;
  // The size is read again on each turn and the list is indexed, because it may grow while records
  // are being cleared.
  for (std::size_t i = 0; i < _pendingFree.size(); ++i) {
    const std::uint32_t index = _pendingFree[i];
    // Resets the serial to 0, so old handles no longer match the slot.
    _records[index] = TweenRecord{};
    _records[index].nextSibling = _freeHead;
    _freeHead = index;
  }
  --_depth;
  if (!_pendingFree.empty()) _reportedFull = false;
  _pendingFree.clear();
}

} // namespace vx
