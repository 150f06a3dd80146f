/*
 * Takes a press only while a video shows and judges its release as a skip or a click; OnRelease
 * also carries the verdict out on the network, JudgeRelease leaves that to its caller.
 */
#include "app/window/VideoAdInput.h"

#include "app/render/VideoAdOverlay.h"
#include "engine/ads/AdsNetwork.h"
#include "engine/ui/ReferenceScreen.h"

namespace voltrix::app {

bool VideoAdInput::OnPress(const vx::Engine&, glm::vec2) {
  if (_network.ShowingVideo() == nullptr) return false;
  _pressed = true;
  return true;
}

bool VideoAdInput::OnRelease(const vx::Engine& engine, glm::vec2 screen) {
  const Release release = JudgeRelease(engine, screen);
  if (release.tap == Tap::Skip) _network.FinishShow(vx::ShowCompletionState::Skipped);
  if (release.tap == Tap::Click) _network.ClickShow();
  return release.taken;
}

VideoAdInput::Release VideoAdInput::JudgeRelease(const vx::Engine& engine, glm::vec2 screen) {
  const bool pressed = _pressed;
  // Cleared before any return, so a press counts for one release only.
  _pressed = false;
  const vx::AdVideo* video = _network.ShowingVideo();
  if (video == nullptr) return {pressed, Tap::None}; // the video ended under the finger: its release goes nowhere
  // The overlay took no press, as when the video began under the finger: the release is swallowed
  // without effect.
  if (!pressed) return {true, Tap::None};
  const vx::ReferenceScreen reference = vx::ReferenceScreen::Of(engine);
  // Until the video can be skipped, a tap on the button's place is a click.
  const bool onSkip = video->CanSkip() && VideoAdOverlay::SkipButtonRect(reference).Contains(reference.ToReference(screen));
  return {true, onSkip ? Tap::Skip : Tap::Click};
}

} // namespace voltrix::app
