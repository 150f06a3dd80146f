/*
 * Passes each outside event to the engine or the game at once, then writes it to whichever of the
 * two recorders are attached, so the record keeps the order of the calls. A call that turns out to
 * change nothing, such as an unchanged axis or an unknown ad outcome, returns before either step.
 * FrameDone closes the recorded frame, so it has to follow the engine's step: what came in before
 * that step is then stored with it.
 */
#include "app/core/FrameInput.h"

#include <algorithm>
#include <cmath>

#include "app/core/BackKey.h"
#include "app/core/MainButton.h"
#include "app/core/PauseOnFocusLoss.h"
#include "app/replay/ReplayRecorder.h"
#include "engine/ads/AdsNetwork.h"
#include "engine/ads/ScriptedAdOutcomes.h"
#include "engine/core/Engine.h"
#include "engine/platform/Trace.h"

namespace voltrix::app {

void FrameInput::Press(glm::vec2 screen) {
  // Kept for the Release without a position, which lets go where the pointer last was.
  _lastPointer = screen;
  _engine.GetInput().QueuePress(screen);
  Record([&](ReplayRecorder& recorder) { recorder.Pointer(ReplayEvent::Kind::Press, screen); });
}

void FrameInput::Move(glm::vec2 screen) {
  _lastPointer = screen;
  _engine.GetInput().QueueMove(screen);
  Record([&](ReplayRecorder& recorder) { recorder.Pointer(ReplayEvent::Kind::Move, screen); });
}

void FrameInput::Release(glm::vec2 screen) {
  _lastPointer = screen;
  _engine.GetInput().QueueRelease(screen);
  Record([&](ReplayRecorder& recorder) { recorder.Pointer(ReplayEvent::Kind::Release, screen); });
}

void FrameInput::Steer(float axis) {
  // NaN would pass through the clamp and, being unequal even to itself, count as a change on every
  // call. Infinities become 0 too, while 1.7 becomes 1.
  axis = std::isfinite(axis) ? std::clamp(axis, -1.0f, 1.0f) : 0.0f;
  // Compared after the clamp: a stick going from 1.2 to 1.5 is 1 both times and is passed on once.
  if (axis == _steering) return;
  _steering = axis;
  _engine.GetInput().QueueHorizontalAxis(axis);
  Record([&](ReplayRecorder& recorder) { recorder.Axis(axis); });
}

void FrameInput::PressMainButton() {
  PressMainButtonOf(_engine);
  // Recorded even when no button was clicked: a replay makes the same press and the test runs
  // again there.
  Record([&](ReplayRecorder& recorder) { recorder.Word(ReplayEvent::Kind::MainButton); });
}

void FrameInput::PressStartButton() {
  OnStartButton(_engine);
  Record([&](ReplayRecorder& recorder) { recorder.Word(ReplayEvent::Kind::StartButton); });
}

void FrameInput::SkipVideo() {
  _engine.Ads().FinishShow(vx::ShowCompletionState::Skipped);
  Record([&](ReplayRecorder& recorder) { recorder.Word(ReplayEvent::Kind::SkipVideo); });
}

void FrameInput::ClickVideo() {
  _engine.Ads().ClickShow();
  Record([&](ReplayRecorder& recorder) { recorder.Word(ReplayEvent::Kind::ClickVideo); });
}

void FrameInput::PauseForFocusLoss() {
  _engine.SetFocus(false);
  vx::Trace::Emit("focus", "lost");
  PauseOnFocusLoss(_engine.GetWorld());
  Record([&](ReplayRecorder& recorder) { recorder.Word(ReplayEvent::Kind::Pause); });
}

void FrameInput::RegainFocus() {
  if (_engine.HasFocus()) return; // a window shown and focused again reports both
  _engine.SetFocus(true);
  vx::Trace::Emit("focus", "back");
  Record([&](ReplayRecorder& recorder) { recorder.Word(ReplayEvent::Kind::Resume); });
}

bool FrameInput::Back() {
  // Quitting is left to the caller; the key is recorded either way.
  const bool quit = OnBackKey(_engine.GetWorld()) == BackKeyResult::Quit;
  Record([&](ReplayRecorder& recorder) { recorder.Word(ReplayEvent::Kind::Back); });
  return quit;
}

void FrameInput::SetScreenSize(int width, int height) {
  _engine.SetScreenSize(width, height);
  Record([&](ReplayRecorder& recorder) { recorder.Screen(width, height); });
}

bool FrameInput::SetNextAdOutcome(std::string_view outcome) {
  const std::optional<vx::AdShowOutcome> parsed = vx::ParseAdShowOutcome(std::string(outcome));
  // An unknown word leaves both the ad script and the record untouched.
  if (!parsed) return false;
  _engine.Ads().Script().NextShow(*parsed);
  Record([&](ReplayRecorder& recorder) { recorder.AdOutcome(outcome); });
  return true;
}

void FrameInput::FrameDone(float delta) {
  Record([&](ReplayRecorder& recorder) { recorder.EndFrame(delta); });
}

} // namespace voltrix::app
