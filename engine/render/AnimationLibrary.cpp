/*
 * Loads clips and controllers on first request and hands out the same shared object on later ones;
 * a load that throws leaves no cache entry, so the next call tries the asset again.
 */
#include "engine/render/AnimationLibrary.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"

namespace vx {

AnimationLibrary::AnimationLibrary(Engine& engine) : _engine(engine) {}

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(const std::string& path) {
  if (auto it = _clips.find(path); it != _clips.end()) return it->second;
  const std::string file = _engine.GetTemplates().FileOf(path).string();
  auto clip =
      std::make_shared<const AnimationClip>(AnimationClip::Parse(_engine.GetTemplates().Load(path), file, path));
  _clips.emplace(path, clip);
  return clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(const std::string& path) {
  if (auto it = _controllers.find(path); it != _controllers.end()) return it->second;
  const std::string file = _engine.GetTemplates().FileOf(path).string();
  // The callback sends the controller's clip paths through Clip, so controllers that name the same
  // clip share one copy of it.
  auto controller = std::make_shared<const AnimatorController>(AnimatorController::Parse(
      _engine.GetTemplates().Load(path), file, path, [this](const std::string& clip) { return Clip(clip); }));
  _controllers.emplace(path, controller);
  return controller;
}

} // namespace vx
