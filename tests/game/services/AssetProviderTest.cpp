/*
 * Checks how AssetProvider places the copies it makes from a template: a given position replaces
 * the template's position and rotation but not its scale, and without one the template's placement
 * stays. Both copies must have no parent.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "game/services/assets/AssetProvider.h"
#include "support/EngineFixture.h"

namespace voltrix {
namespace {

class AssetProviderTest : public vx::test::EngineFixture {
protected:
  // The assets folder is found from this source file's path, not from the working directory.
  AssetProviderTest() : EngineFixture(vx::EngineConfig{std::filesystem::path(__FILE__).parent_path() / "assets"}) {}
  AssetProvider provider;
};

// The template sits at (1, 2, 3), turned 30 degrees about y, at scale 2.
TEST_F(AssetProviderTest, AtAPositionTheCopyIsUnrotatedElseItKeepsTheTemplatePlacement) {
  vx::SceneObject& placed = provider.Initialize("Props/Tilted", glm::vec3(5.0f, 0.0f, -4.0f));
  EXPECT_EQ(placed.GetTransform().Parent(), nullptr);
  EXPECT_EQ(placed.GetTransform().Position(), glm::vec3(5.0f, 0.0f, -4.0f));
  // glm::quat takes w first, so this is the identity rotation.
  EXPECT_EQ(placed.GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(placed.GetTransform().LocalScale(), glm::vec3(2.0f));

  vx::SceneObject& copy = provider.Initialize("Props/Tilted");
  EXPECT_EQ(copy.GetTransform().Parent(), nullptr);
  EXPECT_EQ(copy.GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_NEAR(copy.GetTransform().LocalEulerAngles().y, 30.0f, 1e-3f);
}

} // namespace
} // namespace voltrix
