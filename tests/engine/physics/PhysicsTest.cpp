#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

namespace vx {
namespace {

using Lines = std::vector<std::string>;

// Logs "<object><-<other object>" for every trigger contact reported to its object; may hide the other.
class ContactRecorder : public Component {
public:
  Lines* log = nullptr;
  bool hideOther = false;
  void OnTriggerEntered(Collider& other) override {
    log->push_back(Owner().Name() + "<-" + other.Owner().Name());
    if (hideOther) other.Owner().SetActive(false);
  }
};

class PhysicsTest : public test::EngineFixture {
protected:
  static constexpr float kStep = 0.02f; // one physics step per frame

  // The object is placed and given its layer before the collider is added. A box is solid unless
  // Trigger changes it.
  BoxCollider& Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f),
                   const char* layer = "Default") {
    SceneObject& object = world().CreateObject(name);
    object.SetLayer(Layers::IndexOf(layer));
    object.GetTransform().SetLocalPosition(position);
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
  }
  BoxCollider& Trigger(const std::string& name, glm::vec3 position) {
    BoxCollider& box = Box(name, position);
    box.SetTrigger(true);
    box.Owner().AddComponent<ContactRecorder>().log = &log;
    return box;
  }
  // The hero's box is solid, so its recorder hears of triggers but not of other solid boxes.
  ContactRecorder& Hero(glm::vec3 position) {
    ContactRecorder& recorder = Box("hero", position).Owner().AddComponent<ContactRecorder>();
    recorder.log = &log;
    return recorder;
  }
  void Step(int steps = 1) { RunFrames(steps, kStep); }

  Lines log;
};

TEST_F(PhysicsTest, RaycastFindsTheNearestBoxOnTheLayerWithinReach) {
  BoxCollider& nearFloor = Box("near", {0, 0, 5}, glm::vec3(1.0f), "Floor");
  Box("far", {0, 0, 10}, glm::vec3(1.0f), "Floor");
  Box("hero", {0, 0, 3}, glm::vec3(1.0f), "Hero");
  Box("beside", {5, 0, 4}, glm::vec3(1.0f), "Floor");
  const Ray ray{{0, 0, 0}, {0, 0, 1}};
  Physics& physics = Engine::Current().GetPhysics();
  const int floor = Layers::IndexOf("Floor");

  std::optional<RaycastHit> hit = physics.Raycast(ray, 100.0f, floor);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &nearFloor) << "the hero box in front is on another layer";
  // The box is centred at z 5 with size 1, so its near face is at 5 - 0.5 = 4.5.
  EXPECT_FLOAT_EQ(hit->distance, 4.5f);
  EXPECT_FLOAT_EQ(hit->point.z, 4.5f);
  EXPECT_EQ(physics.Raycast(ray, 100.0f, Layers::IndexOf("Hero"))->collider->Owner().Name(), "hero");
  EXPECT_EQ(physics.Raycast(ray, 100.0f, Physics::AnyLayer)->collider->Owner().Name(), "hero");
  // The reach of 4 ends before the face at 4.5.
  EXPECT_FALSE(physics.Raycast(ray, 4.0f, floor)) << "out of reach";
  // The ray starts at z 5 and points away from the hero at z 3.
  EXPECT_FALSE(physics.Raycast(Ray{{0, 0, 5}, {0, 0, 1}}, 100.0f, Layers::IndexOf("Hero"))) << "behind the origin";

  // Deactivating the object and disabling only its collider must each take the box out of
  // raycasts; the object is switched on again in between to test them apart.
  nearFloor.Owner().SetActive(false);
  EXPECT_EQ(physics.Raycast(ray, 100.0f, floor)->collider->Owner().Name(), "far");
  nearFloor.Owner().SetActive(true);
  nearFloor.SetEnabled(false);
  EXPECT_EQ(physics.Raycast(ray, 100.0f, floor)->collider->Owner().Name(), "far");
}

// A touch area larger than a body: rays find it on its layer, and nothing it overlaps is ever told.
TEST_F(PhysicsTest, ARaysOnlyBoxIsFoundByRaysAndMakesNoContact) {
  Trigger("battery", {0, 0, 0});
  BoxCollider& area = Box("touch", {0, 0, 0}, glm::vec3(4.0f), "Hero");
  area.Owner().AddComponent<ContactRecorder>().log = &log;
  area.SetRaysOnly(true);
  Step(3);
  EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
  Physics& physics = Engine::Current().GetPhysics();
  const std::optional<RaycastHit> hit = physics.Raycast(Ray{{1.5f, 0, -10}, {0, 0, 1}}, 100.0f, Layers::IndexOf("Hero"));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &area);

  area.SetRaysOnly(false); // back among the bodies, it meets the battery at the next step
  Step();
  EXPECT_EQ(log, (Lines{"battery<-touch", "touch<-battery"}));
  area.Owner().SetActive(false);
  EXPECT_FALSE(physics.Raycast(Ray{{1.5f, 0, -10}, {0, 0, 1}}, 100.0f, Layers::IndexOf("Hero")));
}

TEST_F(PhysicsTest, BoxesFollowWorldPositionAndLossyScale) {
  SceneObject& parent = world().CreateObject("section");
  parent.GetTransform().SetLocalPosition({0, 0, 10});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  BoxCollider& floor = Box("floor", {0, 0, 0}, {1, 1, 1}, "Floor");
  // With false the local placement is kept, so the parent's scale applies to the box.
  floor.Owner().GetTransform().SetParent(&parent.GetTransform(), false);
  floor.Owner().GetTransform().SetLocalPosition({0, 0, 1}); // world z 12
  floor.SetCenter({0, 0, 1});                               // scaled: world centre z 14, half size 1

  const std::optional<RaycastHit> hit =
      Engine::Current().GetPhysics().Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100.0f, Physics::AnyLayer);
  ASSERT_TRUE(hit);
  // The near face lies at 14 - 1 = 13.
  EXPECT_FLOAT_EQ(hit->distance, 13.0f);
}

TEST_F(PhysicsTest, ATriggerContactIsReportedOnceToBothSidesAndAgainAfterSeparating) {
  ContactRecorder& hero = Hero({0, 0, -5});
  Trigger("battery", {0, 0, 0});
  Box("wall", {0, 0, 0}); // overlaps the battery too, but two solid boxes make no contact with each other
  Step();
  // The hero is still at z -5 and touches nothing, so only the battery's meeting with the wall can
  // be in the log.
  log.clear(); // the battery meets the wall here; only the hero matters below
  Transform& heroPlace = hero.GetTransform();

  // The hero now spans z -1 to 0 and the battery -0.5 to 0.5, so they overlap.
  heroPlace.SetLocalPosition({0, 0, -0.5f});
  Step();
  EXPECT_EQ(log, (Lines{"hero<-battery", "battery<-hero"}));
  heroPlace.SetLocalPosition({0, 0, 0.5f}); // still overlapping
  Step(3);
  // Four steps of unbroken overlap, still one report for each side.
  EXPECT_EQ(log.size(), 2u);

  // The hero needs a step while apart, or the old contact would not be seen to end.
  heroPlace.SetLocalPosition({0, 0, 5});
  Step();
  heroPlace.SetLocalPosition({0, 0, 0});
  Step();
  EXPECT_EQ(log, (Lines{"hero<-battery", "battery<-hero", "hero<-battery", "battery<-hero"}));
}

TEST_F(PhysicsTest, InactiveObjectsTakeNoPartAndComingBackBeginsANewContact) {
  ContactRecorder& hero = Hero({0, 0, 0});
  BoxCollider& battery = Trigger("battery", {0, 0, 0});
  battery.Owner().SetActive(false);
  Step(2);
  EXPECT_TRUE(log.empty());

  battery.Owner().SetActive(true);
  Step();
  EXPECT_EQ(log, (Lines{"hero<-battery", "battery<-hero"}));
  battery.Owner().SetActive(false);
  battery.Owner().SetActive(true); // within one frame, still overlapping
  Step();
  // Two new lines, though no step ran while the battery was off: deactivation itself ends the
  // contact.
  EXPECT_EQ(log.size(), 4u);

  // Like the hero taking an item: the first side hides the other, which is then not told.
  log.clear();
  hero.hideOther = true;
  // Switching off and on forces a new contact; the overlap already reported would otherwise stay
  // silent.
  battery.Owner().SetActive(false);
  battery.Owner().SetActive(true);
  Step(2);
  // The second step adds nothing, because the hidden battery takes no part in it.
  EXPECT_EQ(log, (Lines{"hero<-battery"}));
  EXPECT_FALSE(battery.Owner().ActiveSelf());
}

// Colliders that join and leave around a lasting contact (sections laid and freed while the hero stands in
// a trap zone) must not make it begin again.
TEST_F(PhysicsTest, AContactLastsWhileOtherCollidersLeaveAndJoinAroundIt) {
  BoxCollider& before = Trigger("before", {0, 0, 20}); // joined the world first, overlaps nothing
  Hero({0, 0, 0});
  Trigger("zone", {0, 0, 0});
  Step();
  EXPECT_EQ(log, (Lines{"hero<-zone", "zone<-hero"}));

  before.Owner().SetActive(false); // everything after it moves up a place
  Trigger("after", {0, 0, 0.5f});  // meets the hero and the zone
  Step(2);
  EXPECT_EQ(log, (Lines{"hero<-zone", "zone<-hero", "hero<-after", "after<-hero", "zone<-after", "after<-zone"}));
  before.Owner().SetActive(true); // joins again, last now
  Step();
  EXPECT_EQ(log.size(), 6u) << "no contact began again";
}

} // namespace
} // namespace vx
