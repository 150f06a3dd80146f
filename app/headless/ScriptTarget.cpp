/*
 * Carries out the script actions that do not depend on the kind of runner. A tap becomes a Press
 * on the derived class, and ReleaseTap ends it at the next frame, so the game has a frame with the
 * pointer down. Ad outcomes and focus changes go through the frame input when one was routed,
 * otherwise straight to the current engine.
 */
#include "app/headless/ScriptTarget.h"

#include <cstdio>
#include <optional>
#include <string>

#include <unistd.h>

#include "app/core/FrameInput.h"
#include "app/headless/ObjectPath.h"
#include "engine/ads/AdsNetwork.h"
#include "engine/ads/ScriptedAdOutcomes.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/Trace.h"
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
  // Cleared so that later frames do not release again, which could end a press the script made
  // itself.
  _tapHeld = false;
  Release();
}

void ScriptTarget::Census() {
  std::size_t objects = 0;
  vx::Engine::Current().GetWorld().ForEachObject([&objects](vx::SceneObject&) { ++objects; });
  long residentPages = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    long totalPages = 0;
    // The second field is the resident page count; if it cannot be read, the trace reports rss 0.
    if (std::fscanf(statm, "%ld %ld", &totalPages, &residentPages) != 2) residentPages = 0;
    std::fclose(statm);
  }
  // With 4096-byte pages, 2500 pages give 2500 * 4 = 10000 kilobytes.
  const long kilobytes = residentPages * (sysconf(_SC_PAGESIZE) / 1024);
  vx::Trace::Emit("census", "objects " + std::to_string(objects) + " rss " + std::to_string(kilobytes));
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

void ScriptTarget::SetFocus(bool hasFocus) {
  if (_input == nullptr) {
    vx::Engine::Current().SetFocus(hasFocus);
    return;
  }
  if (hasFocus) _input->RegainFocus();
  else _input->PauseForFocusLoss();
}

} // namespace voltrix::app
