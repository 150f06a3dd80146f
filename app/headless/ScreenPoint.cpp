/*
 * Connects script actions to the current engine: one function asks the UI layout for an object's
 * centre, the other hands an ad outcome to the ads network's script.
 */
#include "app/headless/ScreenPoint.h"

#include <cstdio>

#include "engine/ads/AdsNetwork.h"
#include "engine/ads/ScriptedAdOutcomes.h"
#include "engine/core/Engine.h"
#include "engine/ui/UILayout.h"

namespace voltrix::app {

std::optional<glm::vec2> ScreenPointOf(const vx::SceneObject& object) {
  return vx::UILayout::ScreenCenterOf(object, vx::Engine::Current());
}

void ScriptNextAdOutcome(const std::string& outcome) {
  // The script checked the word when it was parsed.
  std::optional<vx::AdShowOutcome> parsed = vx::ParseAdShowOutcome(outcome);
  // An unknown word leaves the scripted outcome as it was.
  if (!parsed) {
    std::fprintf(stderr, "voltrix: unknown ad outcome '%s'\n", outcome.c_str());
    return;
  }
  vx::Engine::Current().Ads().Script().NextShow(*parsed);
}

} // namespace voltrix::app
