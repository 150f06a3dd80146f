#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/common/ParameterFloat.h"
#include "game/flow/GameBootstrapper.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/hero/HeroEnergy.h"
#include "game/hero/HeroView.h"
#include "game/services/AllServices.h"
#include "game/services/gameloop/IGameLoopService.h"
#include "support/GameFixture.h"
#include "support/OverlapPairs.h"

namespace voltrix {
namespace {

using Pairs = std::vector<vx::BroadPhase::Pair>;

// The sweep against every pair, on the colliders of the real level as a run goes on: the road's
// sections, items and trap zones scroll past the hero, are recycled and laid again.
class LevelContacts : public test::GameFixture {};

TEST_F(LevelContacts, TheSweepFindsEveryOverlapOfARunningLevelInTheOrderOfEveryPair) {
  Boot();
  RunFrames(2);
  world().FindComponent<GameBootstrapper>()->GetGame()->StateMachine->Enter<LoadLevelState, std::string>("02_Main");
  RunFrames(1);
  HeroView* hero = AllServices::Container().Single<IGameLoopService>()->HeroView().Get();
  ASSERT_NE(hero, nullptr);

  vx::BroadPhase sweep(1024);
  std::vector<vx::Aabb> boxes;
  Pairs found;
  std::size_t overlaps = 0;
  for (int frame = 0; frame < 60 * 25; ++frame) {
    hero->Energy().EnergyParameter().Set(150.0f); // the run goes on
    RunFrames(1);
    boxes.clear();
    for (const vx::Collider* collider : engine().GetPhysics().Colliders())
      boxes.push_back(collider->WorldBounds());
    const Pairs expected = vx::test::EveryOverlappingPair(boxes);
    sweep.FindOverlaps(boxes, found);
    ASSERT_EQ(found, expected) << "frame " << frame << ", " << boxes.size() << " colliders";
    overlaps += expected.size();
  }
  EXPECT_GT(overlaps, 0u);
}

} // namespace
} // namespace voltrix
