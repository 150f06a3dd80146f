/*
 * Drives the pools that hand out road sections, through a probe that opens their protected
 * operations. Place takes a section and activates it, Free deactivates it, and the active flag is
 * what makes a section available again. A difficulty switch starts serving the next pool at once,
 * but completes in a later Place call, after the old sections have left the road. The tests follow
 * that sequence, a booster request that waits for it, a second switch that overtakes the first,
 * and the moving and recycling of sections.
 */
#include <gtest/gtest.h>

#include "RoadFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "game/road/ObjectPools.h"
#include "game/road/TrapZone.h"
#include "game/road/TrapZoneAnimator.h"

namespace voltrix {
namespace {

// The pools' protected operations, opened for the tests; Place takes a section as the generator does.
class PoolsProbe final : public ObjectPools {
public:
  using ObjectPools::GetNumberOfActiveObject;
  using ObjectPools::IsSwitching;
  using ObjectPools::StartSwitchBoostPool;
  using ObjectPools::StartSwitchPool;
  using ObjectPools::TryDisableObjectAbroadScreen;
  using ObjectPools::TryMoveActiveObject;

  // One template per difficulty, named after it, so a section's name tells which pool it came
  // from.
  void InitializeWithTestSections() {
    TemplateSets sets;
    for (std::int32_t d = 0; d < DifficultiesCount; ++d) {
      const auto difficulties = static_cast<Difficulties>(d);
      sets[difficulties] = {vx::TemplateRef{std::string("Road/Sections/") + DifficultiesName(difficulties)}};
    }
    Initialize(sets);
  }

  // Gives null when the pool in use has no free section. Without the activation the section would
  // still count as free, and a later call could hand it out again.
  RoadSection* Place() {
    RoadSection* section = nullptr;
    if (!TryGetObject(section)) return nullptr;
    section->Owner().SetActive(true);
    return section;
  }
};
VX_REGISTER_COMPONENT(PoolsProbe);

class ObjectPoolsTest : public test::RoadFixture {
protected:
  ObjectPoolsTest() : pools(*Create("Road/TestPools").GetComponent<PoolsProbe>()) {
    pools.InitializeWithTestSections();
  }

  // The pools are not told; they notice the freed section at their next call.
  static void Free(RoadSection* section) { section->Owner().SetActive(false); }

  PoolsProbe& pools; // capacity 2 per pool
};

TEST_F(ObjectPoolsTest, EachSwitchAdvancesThePoolsOnceTheListInForceIsOffTheRoad) {
  // Stays on the road through the first Place of a switch, so the switch cannot complete there.
  RoadSection* onRoad = pools.Place();
  ASSERT_EQ(NameOf(onRoad), "Easy") << "before any switch every section is Easy";

  for (Difficulties target : {Difficulties::Medium, Difficulties::Hard, Difficulties::VeryHard}) {
    const std::string name = DifficultiesName(target);
    pools.StartSwitchPool(target);
    RoadSection* during = pools.Place();
    EXPECT_EQ(NameOf(during), name) << "a switch takes the next pool at once";
    EXPECT_EQ(pools.GetNumberOfActiveObject(), 2) << name;
    EXPECT_TRUE(pools.IsSwitching()) << "the list in force still has a section on the road";

    Free(onRoad);
    RoadSection* completing = pools.Place();
    EXPECT_EQ(NameOf(completing), name);
    EXPECT_FALSE(pools.IsSwitching()) << name;
    // With both copies back, the next round starts with one section on the road and a free one
    // beside it.
    Free(during);
    Free(completing);
    onRoad = pools.Place();
    EXPECT_EQ(NameOf(onRoad), name) << "after the switch the new difficulty is in force";
  }

  // From VeryHard the next list is the retired Hard one: a further switch finds nothing in it.
  pools.StartSwitchPool(Difficulties::VeryHard);
  EXPECT_EQ(pools.Place(), nullptr);
  // Just the VeryHard section left by the last round counts; the failed call added nothing.
  EXPECT_EQ(pools.GetNumberOfActiveObject(), 1);
}

TEST_F(ObjectPoolsTest, ABoosterRequestWaitsForTheSwitchAndCountsOneWhilePending) {
  RoadSection* easy = pools.Place();
  pools.StartSwitchBoostPool();
  // One Easy section plus the pending request make 2; the Medium section taken next makes it 3.
  EXPECT_EQ(pools.GetNumberOfActiveObject(), 2);
  pools.StartSwitchPool(Difficulties::Medium);
  RoadSection* medium = pools.Place();
  EXPECT_EQ(NameOf(medium), "Medium") << "no booster during a switch";
  EXPECT_EQ(pools.GetNumberOfActiveObject(), 3);
  Free(easy);
  EXPECT_EQ(NameOf(pools.Place()), "Medium") << "the call that completes the switch still serves it";

  EXPECT_EQ(NameOf(pools.Place()), "Booster") << "the first call after the switch serves the request";
  // The request is gone and two Medium sections remain, which gives 2.
  EXPECT_EQ(pools.GetNumberOfActiveObject(), 2) << "a booster section on the road is not counted";

  pools.StartSwitchBoostPool();
  EXPECT_EQ(NameOf(pools.Place()), "Booster");
  pools.StartSwitchBoostPool();
  EXPECT_EQ(pools.Place(), nullptr) << "both booster copies are on the road";
  EXPECT_EQ(pools.GetNumberOfActiveObject(), 2) << "the request was cleared all the same";
  Free(medium);
  // With the failed request cleared, the call goes back to the Medium pool, where the copy just
  // freed is the only one available.
  EXPECT_EQ(NameOf(pools.Place()), "Medium");
}

TEST_F(ObjectPoolsTest, SectionsPastTheDisablePointAreFreedWithTheirCollectedItemsAndTouchedTraps) {
  RoadSection* behind = pools.Place();
  RoadSection* atPoint = pools.Place();
  const float disablePointZ = 1.0f; // the point lies at z = kCameraZ + 1
  // One section lies 0.01 behind the point and the other exactly on it, which pins down the strict
  // comparison.
  behind->GetTransform().SetPosition({0.0f, 0.0f, kCameraZ + disablePointZ - 0.01f});
  atPoint->GetTransform().SetPosition({0.0f, 0.0f, kCameraZ + disablePointZ});
  ItemOf(behind).SetActive(false); // collected by the hero
  TrapZone& trap = *behind->Owner().GetComponentInChildren<TrapZone>();
  const glm::vec3 laidAt = trap.GetTransform().LocalPosition();
  const glm::vec3 laidScale = trap.GetTransform().LocalScale();
  trap.Animator().StartAnimation(); // touched by the hero: it stretches and sinks
  RunSeconds(0.3f);                 // the section is recycled while the zone is still sliding down
  // Makes sure the zone has already sunk; otherwise the position check below would pass without
  // any reset.
  ASSERT_LT(trap.GetTransform().LocalPosition().y, laidAt.y);

  pools.TryDisableObjectAbroadScreen(disablePointZ);
  EXPECT_FALSE(behind->Owner().ActiveSelf());
  EXPECT_TRUE(ItemOf(behind).ActiveSelf()) << "the section goes back with its item";
  // Gives a slide that was not stopped the time to pull the zone down again, so the checks cover
  // the animation as well as the position.
  RunSeconds(0.5f);
  EXPECT_EQ(trap.GetTransform().LocalPosition(), laidAt) << "and with its trap zone up";
  EXPECT_EQ(trap.GetTransform().LocalScale(), laidScale);
  EXPECT_TRUE(atPoint->Owner().ActiveSelf()) << "strictly behind the point only";

  RunFrames(1);
  const float before = ZOf(atPoint);
  const float parked = ZOf(behind);
  pools.TryMoveActiveObject(30.0f);
  // Speed times frame time: 30 units per second over 1/60 s is half a unit towards the camera.
  EXPECT_FLOAT_EQ(ZOf(atPoint), before - kFrame * 30.0f);
  EXPECT_FLOAT_EQ(ZOf(behind), parked) << "free sections stay where they are";
  // The other copy is still on the road and the pool holds two, so the recycled section is the one
  // that comes back.
  EXPECT_EQ(pools.Place(), behind) << "and are laid again";
}

// While a switch is in progress a second one retargets it; the sections taken from the overtaken
// difficulty's pool stay part of the road: counted, moved and recycled like any other.
TEST_F(ObjectPoolsTest, ASwitchOvertakenByTheNextLeavesNoSectionStandingOnTheRoad) {
  RoadSection* easy = pools.Place();
  pools.StartSwitchPool(Difficulties::Medium);
  RoadSection* medium = pools.Place();
  pools.StartSwitchPool(Difficulties::Hard);
  Free(easy);
  // This call completes the switch but still serves the second Medium copy; Hard comes with the
  // next one.
  ASSERT_EQ(NameOf(pools.Place()), "Medium");
  ASSERT_FALSE(pools.IsSwitching());
  EXPECT_EQ(NameOf(pools.Place()), "Hard") << "the newest target is in force";
  // Two Medium sections and one Hard: the overtaken pool still counts.
  EXPECT_EQ(pools.GetNumberOfActiveObject(), 3);

  // Gives the move below a frame time to scale its speed by: 60 units per second over 1/60 s is 1
  // unit.
  RunFrames(1);
  const float before = ZOf(medium);
  pools.TryMoveActiveObject(60.0f);
  EXPECT_FLOAT_EQ(ZOf(medium), before - 1.0f);
  // The disable point is at kCameraZ + 1, so this is 6 units behind it.
  medium->GetTransform().SetPosition({0.0f, 0.0f, kCameraZ - 5.0f});
  pools.TryDisableObjectAbroadScreen(1.0f);
  EXPECT_FALSE(medium->Owner().ActiveSelf());
}

} // namespace
} // namespace voltrix
