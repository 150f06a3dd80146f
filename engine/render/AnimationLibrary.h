#pragma once
// AnimationLibrary: the current engine's clips and controllers, loaded from their JSON assets by path
// ("Hero/Animations/Run" is assets/Hero/Animations/Run.json), validated once and cached. Assets are
// shared and never change once loaded.

#include <map>
#include <memory>
#include <string>

#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorController.h"

namespace vx {

class Engine;

class AnimationLibrary final {
public:
  explicit AnimationLibrary(Engine& engine);

  // Throw ContentError naming the file and JSON path when the asset is missing or unusable.
  std::shared_ptr<const AnimationClip> Clip(const std::string& path);
  std::shared_ptr<const AnimatorController> Controller(const std::string& path);

private:
  Engine& _engine;
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> _clips;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> _controllers;
};

} // namespace vx
