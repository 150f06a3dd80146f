/*
 * Forwards both kinds of template copy to the current engine's template store and keeps no state.
 */
#pragma once

#include "game/services/assets/IAssetProvider.h"

namespace voltrix {

class AssetProvider final : public IAssetProvider {
public:
  vx::SceneObject& Initialize(const std::string& path, const glm::vec3& at) override;
  vx::SceneObject& Initialize(const std::string& path) override;
};

} // namespace voltrix
