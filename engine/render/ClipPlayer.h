#pragma once
// ClipPlayer: plays one clip on its object's tree from the object's first frame, without a state
// machine (the item motion template hovers its model and pulses its shadow this way). A looping clip
// plays forever; another holds its last pose. Events are called as by the Animator (AnimationEvents.h).
// Steps in OnAfterFrame, in scaled time.
// Template fields: "clip": "Road/Items/Animations/Hover" (an asset path), "speed": 1.

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/AnimatedChannels.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ClipCursor.h"

namespace vx {

class ClipPlayer final : public Component {
public:
  void Configure(ConfigReader& reader) override;
  void OnStarted() override;
  void OnAfterFrame() override;

  // For players built in code; restarts playback when already started.
  void SetClip(std::shared_ptr<const AnimationClip> clip);
  const AnimationClip* Clip() const { return _clip.get(); }
  // From the beginning.
  void Restart() { _cursor.Start(_clip.get()); }
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed < 0.0f ? 0.0f : speed; }
  // Seconds of clip time since the start (laps included).
  float Time() const { return static_cast<float>(_cursor.Time()); }

private:
  void Bind();

  std::shared_ptr<const AnimationClip> _clip;
  float _speed = 1.0f;
  AnimatedChannels _channels;
  ClipCursor _cursor;
  bool _bound = false;
};

} // namespace vx
