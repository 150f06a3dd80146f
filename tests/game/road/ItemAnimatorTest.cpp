/*
 * Checks that an item on the road copies its motion from a shared template object. A test poses
 * the template by hand, runs one physics step and reads the item's model and shadow. The model
 * combines the item's own x and z with the template's height, and the shadow takes the template's
 * x and z scale.
 */
#include <gtest/gtest.h>

#include "RoadFixture.h"
#include "game/road/ItemAnimator.h"
#include "game/road/ItemBehaviourTemplate.h"
#include "game/road/ModelHolder.h"
#include "game/road/ShadowHolder.h"

namespace voltrix {
namespace {

class ItemAnimatorTest : public test::RoadFixture {
protected:
  ItemAnimatorTest()
      : motion(*Create("Road/TestItemMotion").GetComponent<ItemBehaviourTemplate>()), item(Create("Road/TestBattery")) {
    item.GetComponent<ItemAnimator>()->Construct(&motion);
    RunFrames(1); // physics steps run for started components only
  }

  // What the template's own clip would do: a height and a shadow pulse.
  void Pose(float height, glm::vec3 shadowScale) {
    motion.ModelHolder().GetTransform().SetPosition({0.0f, height, 0.0f});
    motion.ShadowHolder().GetTransform().SetLocalScale(shadowScale);
  }
  // The item copies the pose during this step, so Pose comes before it and the checks after.
  void PhysicsStep() { RunFrames(1, vx::Clock::PhysicsStep); }

  glm::vec3 Model() const { return item.FindDescendant("Model")->GetTransform().Position(); }
  glm::vec3 Shadow() const { return item.FindDescendant("Shadow")->GetTransform().LocalScale(); }

  ItemBehaviourTemplate& motion;
  vx::SceneObject& item; // its shadow's own y scale is 0.02
};

TEST_F(ItemAnimatorTest, TheModelTakesTheTemplatesHeightAtTheItemsPlaceAndTheShadowItsPulse) {
  item.GetTransform().SetPosition({4.0f, 0.0f, 10.0f});
  // The y scale of 5 must not reach the shadow, which ends as (0.7, 0.02, 0.6).
  Pose(1.3f, {0.7f, 5.0f, 0.6f});
  PhysicsStep();
  EXPECT_EQ(Model(), glm::vec3(4.0f, 1.3f, 10.0f));
  EXPECT_EQ(Shadow(), glm::vec3(0.7f, 0.02f, 0.6f)) << "the shadow keeps its own y scale";

  // A second place and pose show that both are read again in a later step, not kept from the
  // first.
  item.GetTransform().SetPosition({-3.0f, 0.0f, 2.0f}); // its section moved on
  Pose(0.9f, {1.1f, 1.0f, 1.2f});
  PhysicsStep();
  EXPECT_EQ(Model(), glm::vec3(-3.0f, 0.9f, 2.0f));
  EXPECT_EQ(Shadow(), glm::vec3(1.1f, 0.02f, 1.2f));

  item.SetActive(false); // collected
  Pose(2.0f, {0.5f, 1.0f, 0.5f});
  PhysicsStep();
  // An inactive item keeps its last pose: the height stays 0.9, not 2.
  EXPECT_EQ(Model(), glm::vec3(-3.0f, 0.9f, 2.0f));
}

} // namespace
} // namespace voltrix
