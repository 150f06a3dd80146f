/*
 * Plays a single clip on the owner's tree: each frame moves the cursor on, dispatches the events
 * passed, then samples and applies the pose. Binding ties the channels and the cursor to the same
 * clip, and happens at start or when the clip is replaced later.
 */
#include "engine/render/ClipPlayer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/render/AnimationEvents.h"
#include "engine/render/AnimationLibrary.h"
#include "engine/time/Time.h"

namespace vx {

VX_REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Configure(ConfigReader& reader) {
  reader.Field("speed", _speed, NotNegative);
  const Json* value = reader.Raw("clip");
  if (value == nullptr) return;
  if (!value->is_string()) reader.Fail("clip", "expected a clip path");
  const std::string path = value->get<std::string>();
  if (!Engine::Current().GetTemplates().Exists(path)) reader.Fail("clip", "no clip '" + path + "'");
  try {
    _clip = Engine::Current().Animations().Clip(path);
  } catch (const ContentError& e) {
    reader.Fail("clip", e.what());
  }
}

void ClipPlayer::SetClip(std::shared_ptr<const AnimationClip> clip) {
  _clip = std::move(clip);
  // Before the start the clip is only stored, and OnStarted binds it.
  if (_bound) Bind();
}

void ClipPlayer::OnStarted() { Bind(); }

void ClipPlayer::Bind() {
  _bound = true;
  const AnimationClip* clips[] = {_clip.get()};
  _channels.Bind(Owner(), clips);
  _cursor.Start(_clip.get());
}

void ClipPlayer::OnAfterFrame() {
  const float seconds = Time::Delta();
  // With no time passed the last pose stays, and an event at time 0 waits for the first frame that
  // has some.
  if (!_bound || !_clip || seconds <= 0.0f) return;
  _cursor.Advance(seconds * _speed, [this](const AnimationClip::Event& e) {
    AnimationEvents::Dispatch(Owner(), e.method);
    // Returning true lets the cursor go on to the step's remaining events.
    return true;
  });
  _channels.BeginPose();
  _channels.Blend(0, _cursor.SampleTime(), 1.0f);
  _channels.Apply();
}

} // namespace vx
