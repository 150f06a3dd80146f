/*
 * These tests check that a camera's conversions between world, viewport, screen and ray agree with
 * each other and with its view and projection matrices, and then how the main camera is chosen.
 * Viewport x and y run from 0 to 1, screen points are in pixels with y growing downwards, and z in
 * both is the distance ahead of the camera. The conversions depend on the engine's current screen
 * size, so a test sets it before converting.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

namespace vx {
namespace {

class Cameras : public test::EngineFixture {
protected:
  // The camera belongs to the new object in the world, so the returned reference ends when that
  // object is destroyed.
  Camera& Make(const char* name, glm::vec3 position = glm::vec3(0.0f), glm::vec3 eulerDegrees = glm::vec3(0.0f)) {
    SceneObject& object = world().CreateObject(name);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalEulerAngles(eulerDegrees);
    return object.AddComponent<Camera>();
  }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(Cameras, WorldAxesShowRightUpAndAheadOnScreen) {
  Camera& camera = Make("camera");
  // The fixture's screen is 540 by 960, so a point straight ahead lands at half of each, 270 and
  // 480.
  const glm::vec3 centre = camera.WorldToScreenPoint({0.0f, 0.0f, 10.0f});
  EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
  EXPECT_FLOAT_EQ(centre.z, 10.0f);
  EXPECT_GT(camera.WorldToScreenPoint({1.0f, 0.0f, 10.0f}).x, centre.x) << "+x is to the right";
  EXPECT_LT(camera.WorldToScreenPoint({0.0f, 1.0f, 10.0f}).y, centre.y) << "+y is up, screen y grows down";
  const Ray ray = camera.ScreenPointToRay({270.0f, 480.0f});
  ExpectNear(ray.direction, {0.0f, 0.0f, 1.0f}, 1e-6f);
  // The ray starts on the near plane, not at the camera. With the camera at the origin looking
  // along +z, that makes the origin's z the near distance.
  EXPECT_NEAR(ray.origin.z, camera.NearClip(), 1e-6f);
}

TEST_F(Cameras, ConversionsAndMatricesAgreeForAnyPlacementAndScreen) {
  // The level camera sits behind and above the hero, pitched down at the road, its lens shifted up on a
  // long phone; the lobby's looks level.
  struct Case {
    glm::vec3 position;
    glm::vec3 euler;
    int width, height;
    float lensShift;
  };
  const Case cases[] = {{{0.0f, 6.0f, -8.0f}, {25.0f, 0.0f, 0.0f}, 540, 960, 0.0f},
                        {{0.0f, 9.0f, -15.0f}, {14.0f, 0.0f, 0.0f}, 1080, 2520, 0.15f},
                        {{2.0f, 1.0f, 3.0f}, {-10.0f, 30.0f, 5.0f}, 1080, 1920, -0.3f},
                        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 800, 600, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    engine().SetScreenSize(c.width, c.height);
    Camera& camera = Make("camera", c.position, c.euler);
    camera.SetLensShift(c.lensShift);
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    // The points cover the centre, a corner and an off-centre spot at different depths, so a
    // mistake that cancels out in the middle still shows.
    for (const glm::vec3 viewport :
         {glm::vec3(0.5f, 0.5f, 10.0f), glm::vec3(0.0f, 0.0f, 20.0f), glm::vec3(0.9f, 0.2f, 3.0f)}) {
      const glm::vec3 world = camera.ViewportToWorldPoint(viewport);
      ExpectNear(camera.WorldToViewportPoint(world), viewport, 1e-4f);

      // The ray through the same screen point passes through that world point at the given depth.
      const glm::vec3 screen = camera.WorldToScreenPoint(world);
      const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
      // Since the ray starts on the near plane, the offset is taken from its origin; the points at
      // depths 3 to 20 lie beyond it, so the direction has the same sign.
      const glm::vec3 toPoint = world - ray.origin;
      ExpectNear(glm::normalize(toPoint), ray.direction, 1e-4f);

      // The renderer's matrices put it at the same place on screen.
      const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
      // Dividing by w gives a range of -1 to 1, which is mapped to 0 to 1: viewport x 0.9
      // corresponds to 0.8 here, and viewport y 0.2 to -0.6.
      EXPECT_NEAR((clip.x / clip.w + 1.0f) * 0.5f, viewport.x, 1e-4f);
      EXPECT_NEAR((clip.y / clip.w + 1.0f) * 0.5f, viewport.y, 1e-4f);
      // Depth strictly between -1 and 1 means that the point lies between the near and far planes
      // and would not be clipped.
      EXPECT_GT(clip.z / clip.w, -1.0f);
      EXPECT_LT(clip.z / clip.w, 1.0f);
    }
    // Destroying the object at once keeps cameras from piling up between cases; the reference must
    // not be used after this.
    world().DestroyImmediately(camera.Owner());
  }
}

TEST_F(Cameras, MainIsTheFirstEnabledCameraMarkedMain) {
  Camera& overlay = Make("overlay");
  // The overlay is created first but isn't marked main, so creation order alone can't make it the
  // answer. The other two rely on new cameras being marked by default.
  overlay.SetMain(false);
  Camera& first = Make("first");
  Camera& second = Make("second");
  EXPECT_EQ(Camera::Main(), &first);
  // Deactivating the owner and disabling the component each take a camera out of the choice. With
  // both out the result is null, and reactivating the first owner restores it while the second
  // stays disabled.
  first.Owner().SetActive(false);
  EXPECT_EQ(Camera::Main(), &second);
  second.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  first.Owner().SetActive(true);
  EXPECT_EQ(Camera::Main(), &first);
}

} // namespace
} // namespace vx
