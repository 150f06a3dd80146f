#pragma once
// TweenRecord: one pooled value animation, sequence or sequence callback. Internal to the tween library:
// the game holds TweenHandle / SequenceHandle values and never a record.

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "engine/tween/Axis.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Space.h"

namespace vx {

class Transform;

enum class TweenKind : std::uint8_t {
  Float,    // a float from a start value to a target, handed to a step callback
  Color,    // an RGBA colour, likewise
  Move,     // one axis of a transform's position
  Scale,    // one axis of a transform's local scale
  Sequence, // a timeline of nested animations and callbacks
  Callback, // a point on a sequence's timeline that runs `onComplete`
};

struct TweenRecord {
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  std::uint32_t serial = 0; // matches the handles of this use of the slot; 0 while free
  bool alive = false;       // false once killed or completed (handles are inert from then on)

  TweenKind kind = TweenKind::Float;
  Ease ease = kDefaultEase;
  Axis axis = Axis::X;
  Space space = Space::World;
  bool ignoreTimeScale = false;
  bool hasFrom = false;      // start value known (given, or taken at the first step and kept across loops)
  bool started = false;      // has had its first step; a started sequence takes no more entries
  bool doneThisLoop = false; // nested: finished (or fired) in the parent's current loop
  bool completing = false;   // inside Kill(complete=true): a second such kill from a callback does nothing

  std::int32_t loops = 1; // -1: endless
  std::int32_t loopsDone = 0;
  float duration = 0.0f;  // seconds of one loop
  float startTime = 0.0f; // seconds into the parent sequence
  double elapsed = 0.0;   // seconds into the current loop (roots only)

  float fromValue = 0.0f;
  float toValue = 0.0f;
  glm::vec4 fromColor{0.0f};
  glm::vec4 toColor{0.0f};

  // A transform target is watched through its object's life token: the animation ends silently with it.
  Transform* target = nullptr;
  std::weak_ptr<const void> targetLife;
  // Optional owner of the callbacks' state (LinkTo): the animation ends silently with it too.
  std::weak_ptr<const void> linkLife;
  bool linked = false;

  std::function<void(float)> floatStep;
  std::function<float()> floatGet;
  std::function<void(const glm::vec4&)> colorStep;
  std::function<glm::vec4()> colorGet;
  std::function<void()> onUpdate;
  std::function<void()> onComplete; // for a Callback entry: its action

  std::uint32_t parent = kNone;
  std::uint32_t firstChild = kNone;  // sequences: entries sorted by start time, then by insertion
  std::uint32_t nextSibling = kNone; // nested entries; also the free list's link while free
  std::uint64_t passStamp = 0;       // last sequence pass that visited this entry
};

} // namespace vx
