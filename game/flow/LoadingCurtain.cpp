/*
 * Covers the screen, animates a glow and a loading text, then fades away. Show starts an endless
 * tween and a text task that run side by side; Hide starts a third activity that waits, lowers the
 * alpha and finally stops the other two.
 */
#include "game/flow/LoadingCurtain.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace voltrix {

VX_REGISTER_COMPONENT(LoadingCurtain);

namespace {
constexpr const char* kLoadingTable = "New Table";
constexpr const char* kLoadingKey = "loading_window.loading";
} // namespace

void LoadingCurtain::Configure(vx::ConfigReader& r) {
  r.Reference("_curtain", _curtain);
  r.Reference("_glowImage", _glowImage);
  r.Color("_startColorGlowText", _startColorGlowText);
  r.Color("_targetColorGlowText", _targetColorGlowText);
  r.Reference("_loadingLabel", _loadingLabel);
  r.Field("_delayBeforeColorAnimation", _delayBeforeColorAnimation, vx::NotNegative);
  r.Field("_durationColorFadeOut", _durationColorFadeOut, vx::NotNegative);
  r.Field("_durationColorFadeIn", _durationColorFadeIn, vx::NotNegative);
  r.Field("_delayBeforePointAnimation", _delayBeforePointAnimation, vx::NotNegative);
  r.Field("_timeBetweenChangingText", _timeBetweenChangingText, vx::Positive);
  r.Field("_delayBeforeAnimation", _delayBeforeAnimation, vx::NotNegative);
  // Must be above zero: a step of 0 would leave the alpha at 1 and the fade would never end.
  r.Field("_stepFading", _stepFading, vx::Positive);
  r.Field("_delayAfterStepFading", _delayAfterStepFading, vx::NotNegative);
}

void LoadingCurtain::OnCreated() { Owner().MarkPersistent(); }

void LoadingCurtain::Show() {
  // Undoes the deactivation that ended the previous fade, before the tween and the text task
  // start.
  Owner().SetActive(true);
  _curtain->SetAlpha(1.0f);
  DoPulsationLoadingText();
  StartTimedTask(DoChangingLoadingText());
}

void LoadingCurtain::Hide() { StartTimedTask(DoFadeIn()); }

void LoadingCurtain::DoPulsationLoadingText() {
  vx::Image* glow = _glowImage;
  auto getter = [glow] { return glow->Color(); };
  auto setter = [glow](const glm::vec4& c) { glow->SetColor(c); };
  // With the header's values one cycle lasts 0.2 + 1.35 + 1.0 = 2.55 seconds.
  _sequence = vx::Tweens::Sequence()
                  .AppendInterval(_delayBeforeColorAnimation)
                  .Append(vx::Tweens::Color(getter, setter, _targetColorGlowText, _durationColorFadeOut))
                  .Append(vx::Tweens::Color(getter, setter, _startColorGlowText, _durationColorFadeIn))
                  .SetLoops(-1)
                  .LinkTo(*this);
}

vx::TimedTask LoadingCurtain::DoChangingLoadingText() {
  co_await vx::WaitSeconds(_delayBeforePointAnimation);
  // Looked up once per showing, so a language change reaches the text only at the next Show.
  const std::string baseText = vx::Engine::Current().Strings().GetLocalizedString(kLoadingTable, kLoadingKey);
  _loadingLabel->SetText(baseText);
  static constexpr const char* kDots[] = {".", "..", "..."};
  while (true) {
    // Time beyond the interval is dropped. With a 1 second interval and 0.3 second frames, four
    // passes gather 1.2 and the fifth changes the text and restarts from 0.
    if (_elapsedTime < _timeBetweenChangingText) {
      _elapsedTime += vx::Time::Delta();
    } else {
      _elapsedTime = 0.0f;
      // n is the pattern to show now, while the field already holds the next: 0, 1 and 2 give one,
      // two and three dots, then it wraps to 0.
      const std::int32_t n = _numberOfPoints;
      _numberOfPoints = n + 1;
      if (n >= 0 && n <= 2) _loadingLabel->SetText(baseText + kDots[n]);
      if (n == 2) _numberOfPoints = 0;
    }
    co_await vx::NextFrame();
  }
}

vx::TimedTask LoadingCurtain::DoFadeIn() {
  co_await vx::WaitSeconds(_delayBeforeAnimation);
  // Strict: in floats five steps of 0.2 leave about 3e-8, so a sixth step is taken.
  while (_curtain->Alpha() > 0.0f) {
    _curtain->SetAlpha(_curtain->Alpha() - _stepFading);
    co_await vx::WaitSeconds(_delayAfterStepFading);
  }
  _sequence.Kill();
  // Deactivation also ends the text task (and this one).
  Owner().SetActive(false);
}

} // namespace voltrix
