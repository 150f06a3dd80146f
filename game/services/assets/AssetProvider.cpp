#include "game/services/assets/AssetProvider.h"

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"

namespace voltrix {

vx::SceneObject& AssetProvider::Initialize(const std::string& path, const glm::vec3& at) {
  // Placed before the copy's components wake, so their creation step already sees where they stand.
  return vx::Engine::Current().GetTemplates().Instantiate(path, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

vx::SceneObject& AssetProvider::Initialize(const std::string& path) {
  return vx::Engine::Current().GetTemplates().Instantiate(path);
}

} // namespace voltrix
