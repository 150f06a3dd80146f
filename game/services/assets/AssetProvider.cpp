#include "game/services/assets/AssetProvider.h"

#include "engine/core/Engine.h"

namespace voltrix {

vx::SceneObject& AssetProvider::Initialize(const std::string& path, const glm::vec3& at) {
  vx::SceneObject& copy = vx::Engine::Current().GetTemplates().Instantiate(path, at);
  copy.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  return copy;
}

vx::SceneObject& AssetProvider::Initialize(const std::string& path) {
  return vx::Engine::Current().GetTemplates().Instantiate(path);
}

} // namespace voltrix
