/*
 * Checks that parts of an instantiated robot share one material until a part takes its own copy,
 * and that the render scene lists mesh renderers only while their objects are active and alive.
 * Both tests load the "Robot" template through an engine set up on the assets folder beside the
 * source. They then change a material or an object's state and read the effect back through other
 * renderers or the scene.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "support/EngineFixture.h"

namespace vx {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path() / "assets";
constexpr std::int32_t kColorDim = Material::PropertyId("_ColorDim");

class Materials : public test::EngineFixture {
protected:
  Materials() : EngineFixture(EngineConfig{kAssets}) {}
  // Neither lookup is checked, so the name must belong to a descendant that carries a
  // MeshRenderer.
  static MeshRenderer& Part(SceneObject& robot, const char* name) {
    return *robot.FindDescendant(name)->GetComponent<MeshRenderer>();
  }
};

TEST_F(Materials, RenderersShareAnAssetMaterialUntilOneTakesItsOwn) {
  SceneObject& robot = engine().GetTemplates().Instantiate("Robot");
  SceneObject& other = engine().GetTemplates().Instantiate("Robot");
  MeshRenderer& body = Part(robot, "Body");
  MeshRenderer& antenna = Part(robot, "Antenna");
  MeshRenderer& visor = Part(robot, "Visor");
  EXPECT_EQ(body.Mesh(), PrimitiveMesh::Cylinder);
  EXPECT_EQ(body.SharedMaterial(), antenna.SharedMaterial());
  EXPECT_EQ(body.SharedMaterial(), Part(other, "Body").SharedMaterial()) << "loaded once per path";
  // Channels are held as floats from 0 to 1: 0x33 is 51, and 51 / 255 gives 0.2.
  EXPECT_EQ(body.GetMaterial().GetColor(kColorDim), glm::vec4(0x33, 0x44, 0x66, 0xFF) / 255.0f);
  EXPECT_NE(visor.SharedMaterial(), body.SharedMaterial());
  EXPECT_EQ(visor.GetMaterial().Color(), glm::vec4(0.1f, 0.9f, 1.0f, 1.0f));

  // The hero's colour pulse writes the shared material: every part shows it.
  const glm::vec4 flash{1.0f, 0.2f, 0.2f, 1.0f};
  body.GetMaterial().SetColor(kColorDim, flash);
  EXPECT_EQ(antenna.GetMaterial().GetColor(kColorDim), flash);

  // Taken after the flash was written, so the copy holds the flash too; the colour set on it next
  // must not reach the body.
  Material& own = antenna.OwnMaterial();
  own.SetColor(glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
  EXPECT_EQ(body.GetMaterial().Color(), glm::vec4(0.8f, 0.85f, 1.0f, 1.0f));
  EXPECT_EQ(own.GetColor(kColorDim), flash) << "the copy starts from the shared values";
}

TEST_F(Materials, RenderSceneListsWhatIsEnabledAndActive) {
  SceneObject& robot = engine().GetTemplates().Instantiate("Robot");
  RenderScene& scene = Engine::Current().RenderModel();
  EXPECT_EQ(scene.MeshRenderers().size(), 3u);
  // The list shrinks at once, with no frame in between, while the check after Destroy below
  // follows one frame.
  robot.FindDescendant("Visor")->SetActive(false);
  EXPECT_EQ(scene.MeshRenderers().size(), 2u);
  world().Destroy(robot);
  RunFrames(1);
  EXPECT_TRUE(scene.MeshRenderers().empty());
}

} // namespace
} // namespace vx
