#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/time/TimedTask.h"
#include "engine/tween/SequenceHandle.h"

namespace vx {
class CanvasGroup;
class Image;
class TextLabel;
} // namespace vx

namespace voltrix {

// The full-screen curtain shown while the lobby loads: a pulsing glow, a localized loading text whose dots
// count up, and a delayed fade-out in steps. It keeps itself alive across scene loads.
class LoadingCurtain : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnCreated() override;

  // Covers the screen at once and starts the animations.
  void Show();
  // Starts the delayed fade-out.
  void Hide();

private:
  void DoPulsationLoadingText();
  vx::TimedTask DoChangingLoadingText();
  // Despite its name it fades the curtain out.
  vx::TimedTask DoFadeIn();

  vx::CanvasGroup* _curtain = nullptr;
  vx::Image* _glowImage = nullptr;
  glm::vec4 _startColorGlowText{1.0f};
  glm::vec4 _targetColorGlowText{1.0f};
  vx::TextLabel* _loadingLabel = nullptr;
  float _delayBeforeColorAnimation = 0.2f;  // seconds before each pulse
  float _durationColorFadeOut = 1.35f;      // seconds towards the peak colour
  float _durationColorFadeIn = 1.0f;        // seconds back to the rest colour
  float _delayBeforePointAnimation = 0.3f;  // seconds before the text is first shown
  float _timeBetweenChangingText = 1.0f;    // seconds between two dot changes
  float _delayBeforeAnimation = 5.0f;       // seconds between the order to hide and the fade
  float _stepFading = 0.2f;                 // alpha removed per fade step
  float _delayAfterStepFading = 0.03f;      // seconds between fade steps
  vx::SequenceHandle _sequence;
  // Not reset by Show: a later showing goes on from where the previous one stopped.
  float _elapsedTime = 0.0f;                // seconds gathered towards the next dot change
  std::int32_t _numberOfPoints = 0;         // which dot pattern comes next: 0, 1 or 2
};

} // namespace voltrix
