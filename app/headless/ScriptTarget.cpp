#include "app/headless/ScriptTarget.h"

#include <cstdio>
#include <optional>

#include "app/core/FrameInput.h"
#include "app/headless/ObjectPath.h"
#include "engine/ads/AdsNetwork.h"
#include "engine/ads/ScriptedAdOutcomes.h"
#include "engine/core/Engine.h"
#include "engine/ui/UILayout.h"

namespace voltrix::app {

bool ScriptTarget::Tap(const std::string& path) {
  vx::Engine& engine = vx::Engine::Current();
  const vx::SceneObject* target = FindByPath(engine.GetWorld(), path);
  if (target == nullptr) return false;
  const std::optional<glm::vec2> point = vx::UILayout::ScreenCenterOf(*target, engine);
  if (!point) return false;
  Press(point->x, point->y);
  _tapHeld = true;
  return true;
}

void ScriptTarget::ReleaseTap() {
  if (!_tapHeld) return;
  _tapHeld = false;
  Release();
}

void ScriptTarget::SetNextAdOutcome(const std::string& outcome) {
  // The script checked the word when it was parsed.
  const std::optional<vx::AdShowOutcome> parsed = vx::ParseAdShowOutcome(outcome);
  if (!parsed) {
    std::fprintf(stderr, "voltrix: unknown ad outcome '%s'\n", outcome.c_str());
    return;
  }
  if (_input != nullptr) _input->SetNextAdOutcome(outcome);
  else vx::Engine::Current().Ads().Script().NextShow(*parsed);
}

} // namespace voltrix::app
