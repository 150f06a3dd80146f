#pragma once

#include <glm/glm.hpp>
#include <string>

#include "game/services/IService.h"

namespace vx {
class SceneObject;
}

namespace voltrix {

// Copies object templates from the packaged assets into the current scene.
class IAssetProvider : public IService {
public:
  // At `at`, with no rotation and no parent.
  virtual vx::SceneObject& Initialize(const std::string& path, const glm::vec3& at) = 0;
  // With the template's own position and rotation, no parent.
  virtual vx::SceneObject& Initialize(const std::string& path) = 0;
};

} // namespace voltrix
