/*
 * Counts scaled time and raises the difficulty one level at a time as thresholds pass. OnFrame
 * picks the step from the current level and the timer; RaiseTo announces it, records it and
 * updates the render model's look level.
 */
#include "game/road/DifficultyTimer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/platform/Trace.h"
#include "engine/render/RenderScene.h"
#include "engine/time/Time.h"

namespace voltrix {

VX_REGISTER_COMPONENT(DifficultyTimer);

void DifficultyTimer::Configure(vx::ConfigReader& config) {
  config.Field("_mediumTimeThreshold", _mediumTimeThreshold, vx::NotNegative);
  config.Field("_hardTimeThreshold", _hardTimeThreshold, vx::NotNegative);
  config.Field("_veryHardTimeThreshold", _veryHardTimeThreshold, vx::NotNegative);
  config.Field("_isCounting", _isCounting);
}

void DifficultyTimer::OnStarted() { vx::Engine::Current().RenderModel().SetLookLevel(static_cast<int>(_difficulties)); }

// The look level is held by the engine's render model, not by this component, so it is put back to
// 0, the Easy look.
void DifficultyTimer::OnDestroyed() { vx::Engine::Current().RenderModel().SetLookLevel(0); }

void DifficultyTimer::OnFrame() {
  if (!_isCounting) return;
  _timer += vx::Time::Delta();
  // Testing the current level too means no level is skipped: with thresholds 10, 20 and 30, a
  // timer at 25 while still Easy gives Medium now and Hard on the next frame.
  if (_timer > _mediumTimeThreshold && _difficulties == Difficulties::Easy)
    RaiseTo(Difficulties::Medium);
  else if (_timer > _hardTimeThreshold && _difficulties == Difficulties::Medium)
    RaiseTo(Difficulties::Hard);
  else if (_timer > _veryHardTimeThreshold && _difficulties == Difficulties::Hard)
    RaiseTo(Difficulties::VeryHard);
}

void DifficultyTimer::RaiseTo(Difficulties difficulties) {
  vx::Trace::Emit("difficulty", DifficultiesName(difficulties));
  SwitchedDifficulties.Raise(difficulties);
  _difficulties = difficulties;
  vx::Engine::Current().RenderModel().SetLookLevel(static_cast<int>(difficulties));
}

} // namespace voltrix
