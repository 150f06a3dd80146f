#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "game/road/DifficultyTimer.h"
#include "game/road/Item.h"
#include "game/road/ItemBehaviourTemplate.h"
#include "game/road/ModelHolder.h"
#include "game/road/RoadGenerator.h"
#include "game/road/RoadSection.h"
#include "support/EngineFixture.h"

namespace voltrix {
namespace {

// The level's road as the game factory builds it, from the real templates, under a camera standing
// behind and above the hero, looking down the road. The difficulty timer is switched off and its rises
// raised by the test, 17 s apart, so a run through every pool takes one minute of game time.
class RoadRunTest : public vx::test::EngineFixture {
protected:
  RoadRunTest() {
    vx::SceneObject& camera = world().CreateObject("Camera");
    camera.GetTransform().SetPosition({0.0f, 10.0f, -14.0f});
    camera.GetTransform().SetLocalEulerAngles({25.0f, 0.0f, 0.0f});
    camera.AddComponent<vx::Camera>();
    vx::SceneObject& hero = world().CreateObject("Hero");
    vx::Templates& templates = engine().GetTemplates();
    motion = templates.Instantiate("Road/Items/Prefabs/ItemMoveTemplate").GetComponent<ItemBehaviourTemplate>();
    generator = templates.Instantiate("Road/RoadGenerator/RoadGenerator").GetComponent<RoadGenerator>();
    generator->Construct(hero.GetTransform());
    generator->Construct(motion);
    timer = generator->Owner().GetComponent<DifficultyTimer>();
    timer->SetEnabled(false);
  }

  // Every copy the pools made, on the road or not.
  std::vector<vx::Ref<RoadSection>> Copies() {
    std::vector<RoadSection*> sections;
    generator->Owner().GetComponentsInChildren(sections, true);
    return {sections.begin(), sections.end()};
  }

  std::vector<RoadSection*> Road() {
    std::vector<RoadSection*> road;
    generator->Owner().GetComponentsInChildren(road);
    std::sort(road.begin(), road.end(), [](const RoadSection* a, const RoadSection* b) {
      return a->GetTransform().Position().z < b->GetTransform().Position().z;
    });
    return road;
  }

  ItemBehaviourTemplate* motion = nullptr;
  RoadGenerator* generator = nullptr;
  DifficultyTimer* timer = nullptr;
};

TEST_F(RoadRunTest, ALongRunLaysAnUnbrokenRoadFromTheCopiesMadeAtTheFirstFrame) {
  RunFrames(1);
  const std::size_t objects = world().ObjectCount();
  const std::vector<vx::Ref<RoadSection>> copies = Copies();
  ASSERT_EQ(copies.size(), 60u) << "12 copies for each of the five pools";
  RunFrames(10);
  ASSERT_EQ(Road().size(), 9u) << "the road is laid before the run starts";

  generator->StartMove();
  bool boosterLaid = false;
  for (int second = 0; second < 60; ++second) {
    if (second == 5) timer->SwitchedDifficulties.Raise(Difficulties::Medium);
    if (second == 22) timer->SwitchedDifficulties.Raise(Difficulties::Hard);
    if (second == 39) timer->SwitchedDifficulties.Raise(Difficulties::VeryHard);
    RunSeconds(1.0f);
    const std::vector<RoadSection*> road = Road();
    // A pending booster request holds a place, and a section may have been freed this very frame.
    ASSERT_GE(road.size(), 7u) << "at " << second << " s";
    for (std::size_t i = 1; i < road.size(); ++i)
      ASSERT_NEAR(road[i]->GetTransform().Position().z - road[i - 1]->GetTransform().Position().z, 24.0f, 0.01f)
          << "no gap and no overlap, at " << second << " s";
    for (const RoadSection* section : road)
      boosterLaid |= section->Owner().Name().starts_with("Booster");
  }
  EXPECT_EQ(world().ObjectCount(), objects) << "nothing made or destroyed after the first frame";
  EXPECT_TRUE(std::all_of(copies.begin(), copies.end(), [](const auto& copy) { return static_cast<bool>(copy); }));
  EXPECT_TRUE(boosterLaid);
  for (const RoadSection* section : Road()) {
    const std::string& name = section->Owner().Name();
    EXPECT_TRUE(name.starts_with("VeryHard") || name.starts_with("Booster")) << name;
  }

  // Every item on the road hovers at the height the template's clip gave it at the physics step.
  const float height = motion->ModelHolder().GetTransform().Position().y;
  RunFrames(1, vx::Clock::PhysicsStep);
  EXPECT_NE(motion->ModelHolder().GetTransform().Position().y, height) << "the clip moves the template";
  for (const RoadSection* section : Road())
    for (const Item* item : section->Items())
      EXPECT_FLOAT_EQ(item->Owner().FindDescendant("Model")->GetTransform().Position().y, height);
}

} // namespace
} // namespace voltrix
