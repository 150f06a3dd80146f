/*
 * Drives a hero through pickups, boosts, trap zones, drain steps and death, and checks its count,
 * its energy and the effects, sounds and events that follow. A test places an item or a zone,
 * calls Touch to bring about the contact, then runs time for whatever lasts longer. Hero events
 * are written as short strings into one list, so their order can be compared as well as their
 * values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/hero/HeroAnimator.h"
#include "game/hero/HeroDeath.h"
#include "game/hero/HeroEnergy.h"
#include "game/hero/HeroView.h"
#include "game/services/progress/PlayerProgress.h"
#include "support/HeroFixture.h"

namespace voltrix {
namespace {

using Strings = std::vector<std::string>;

class HeroViewTest : public test::HeroFixture {
protected:
  HeroViewTest() {
    RunFrames(1); // the hero starts and subscribes
    // Both handlers write to the same list, which keeps the order between the two events. Energy
    // is cut to a whole number, so 110.0f reads "Changed 110".
    Hero().CollectedItem.Subscribe(
        this, [this](std::int32_t count) { events.push_back("Collected " + std::to_string(count)); });
    Hero().ChangedEnergy.Subscribe(
        this, [this](float energy) { events.push_back("Changed " + std::to_string(int(energy))); });
  }

  vx::SceneObject& Part(const char* name) const { return *Hero().Owner().FindDescendant(name); }
  vx::Animator& RobotAnimator() const { return *Hero().Owner().GetComponent<vx::Animator>(); }
  // Kills the hero through its real death: one drain step from 1.
  void Kill() {
    // With 1 left and a step of 5, the first step after 0.05 s uses the energy up, and 0.2 s
    // leaves time to spare.
    Tune(Energy(), {{"_stepDecrease", 5}, {"_timeBetweenDecreaseEnergy", 0.05f}});
    Energy().EnergyParameter().Set(1.0f);
    Energy().StartReducing();
    RunSeconds(0.2f);
    ASSERT_TRUE(Death().IsDied());
  }

  Strings events;
};

// One item to take; the reward is its energy before any boost ratio.
struct Pickup {
  bool booster;
  std::int32_t reward;
};

// What is taken, and what must be found afterwards. Each traced entry carries the running count at
// that pickup, not the item's own worth.
struct PickupCase {
  const char* name;
  std::vector<Pickup> pickups;
  std::int32_t count;
  float energy;
  Strings sounds;
  Strings traced;
  // GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
  // bytes.
  friend void PrintTo(const PickupCase& c, std::ostream* out) { *out << c.name; }
};

class Pickups : public HeroViewTest, public ::testing::WithParamInterface<PickupCase> {};

// From 100 energy, with a boost ratio of 3: the booster that starts a boost counts double and is refilled
// by the ratio too, as is everything taken during the boost.
TEST_P(Pickups, CountAndRefillByKindAndBoost) {
  const PickupCase& c = GetParam();
  Tune(Energy(), {{"_ratioBoosting", 3}});
  for (const Pickup& p : c.pickups) {
    vx::SceneObject& item = p.booster ? PlaceBooster(p.reward) : PlaceBattery(p.reward);
    Touch();
    EXPECT_FALSE(item.ActiveSelf()) << "a taken item disappears";
  }
  EXPECT_EQ(Hero().NumberOfItem(), c.count);
  EXPECT_EQ(EnergyValue(), c.energy);
  // Every pickup reports the count and then the energy, so the last two events belong to the final
  // one.
  const Strings last{events.end() - 2, events.end()};
  EXPECT_EQ(last, (Strings{"Collected " + std::to_string(c.count), "Changed " + std::to_string(int(c.energy))}));
  EXPECT_EQ(Sounds(), c.sounds);
  EXPECT_EQ(TraceOf("item"), c.traced);
}

// In the last case the booster brings the count to 2 and the energy to 100 + 3 * 10 = 130, then
// the battery adds 2 more and another 30, which gives 4 and 160.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pickups,
    ::testing::Values(PickupCase{"Battery", {{false, 10}}, 1, 110.0f, {"Battery"}, {"BatteryView 1"}},
                      PickupCase{"Booster", {{true, 10}}, 2, 130.0f, {"Booster"}, {"BoosterView 2"}},
                      PickupCase{"BatteryDuringBoost",
                                 {{true, 10}, {false, 10}},
                                 4,
                                 160.0f,
                                 {"Booster", "Battery"},
                                 {"BoosterView 2", "BatteryView 4"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HeroViewTest, ABoostFliesWithItsEffectsAndItsEndLandsAgain) {
  // The long time between drain steps keeps the drain out of this test, and the short boost ends
  // within it.
  Tune(Energy(), {{"_durationBoosting", 0.5f}, {"_timeBetweenDecreaseEnergy", 1000.0f}});
  Energy().StartReducing();
  PlaceBooster(5);
  Touch();
  // The trigger is either still waiting or already used up by the change to Fly, depending on how
  // far the animator has come.
  EXPECT_TRUE(RobotAnimator().IsTriggerSet(HeroAnimator::StartFly) || RobotAnimator().CurrentStateName() == "Fly");
  EXPECT_TRUE(Part("BoosterFlame").ActiveSelf());
  EXPECT_TRUE(Part("EngineLeft").ActiveSelf());
  EXPECT_TRUE(Part("EngineRight").ActiveSelf());
  EXPECT_EQ(Part("BatteryFlash").GetTransform().Parent(), &Part("BatteryAnchorBoosting").GetTransform());
  EXPECT_TRUE(Part("BatteryFlash").GetComponent<vx::ParticleSystem>()->IsPlaying());
  const float restingShadow = Part("Shadow").GetTransform().LocalScale().x;
  RunSeconds(0.3f);
  EXPECT_GT(Part("Shadow").GetTransform().LocalScale().x, restingShadow);

  // 0.3 s and 0.4 s make 0.7 s, past the boost's 0.5 s.
  RunSeconds(0.4f); // the boost is over
  EXPECT_FALSE(Energy().IsBoosting());
  EXPECT_FALSE(Part("BoosterFlame").ActiveSelf());
  EXPECT_FALSE(Part("EngineLeft").ActiveSelf());
  EXPECT_EQ(Part("BatteryFlash").GetTransform().Parent(), &Part("BatteryAnchorDefault").GetTransform());
  // The flash must sit right on its anchor and not keep an offset from the parent it had during
  // the boost.
  EXPECT_EQ(Part("BatteryFlash").GetTransform().LocalPosition(), glm::vec3(0.0f));
  RunSeconds(2.0f);
  EXPECT_EQ(RobotAnimator().CurrentStateName(), "Run");
  EXPECT_LE(Part("Shadow").GetTransform().LocalScale().x, restingShadow) << "shrunk back to its resting size";
}

TEST_F(HeroViewTest, ASecondTrapZoneReplacesTheFirstDrain) {
  // 5 every 0.2 s for 2 s; after 0.5 s (three changes) the second zone takes over: 1 every 0.25 s for 0.6 s.
  PlaceTrapZone(5, 0.2f, 2.0f);
  Touch();
  RunSeconds(0.5f);
  PlaceTrapZone(1, 0.25f, 0.6f);
  Touch();
  RunSeconds(3.0f);
  // The first zone takes 5 at about 0, 0.2 and 0.4 s, the second 1 at about 0, 0.25 and 0.5 s
  // after its own touch, so 100 - 15 - 3 = 82 is left. A first drain still running would have
  // taken more, since the 3 s outlast both zones.
  EXPECT_EQ(EnergyValue(), 100.0f - 3 * 5 - 3 * 1);
  EXPECT_EQ(Sounds(), (Strings{"Trap", "Trap"}));
  EXPECT_EQ(std::count(trace().begin(), trace().end(), "trap"), 2);
}

TEST_F(HeroViewTest, ATrapZoneFlashesTheRobotAndLightsItUp) {
  auto& sparks = *Part("LightingSparks").GetComponent<vx::ParticleSystem>();
  PlaceTrapZone(1, 1.0f, 0.1f);
  Touch();
  EXPECT_EQ(sparks.RateOverTime(), 10.0f);
  // The zone lasts only 0.1 s, so by now its sparks must have stopped.
  RunSeconds(1.0f);
  EXPECT_EQ(sparks.RateOverTime(), 0.0f);
}

class Vibration : public HeroViewTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Vibration, FollowsTheStoredSetting) {
  const bool on = GetParam();
  // Set after the hero has started, so the hero has to look the setting up at the touch and cannot
  // rely on a value from its start.
  Progress().WorldData.SettingsData.IsActiveVibration = on;
  PlaceTrapZone(1, 1.0f, 1.0f);
  Touch();
  EXPECT_EQ(vx::Device::VibrationCount(), on ? 1 : 0);
  EXPECT_EQ(std::count(trace().begin(), trace().end(), "vibrate"), on ? 1 : 0);
  EXPECT_EQ(Sounds(), Strings{"Trap"}) << "sound and effects either way";
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, Vibration, ::testing::Bool());

TEST_F(HeroViewTest, ADeadHeroClearsItemsAndTrapZonesWithoutTakingThemUntilReset) {
  Kill();
  // Remembered as the death left it, so the test does not depend on the exact value.
  const float energy = EnergyValue();
  // Drops what the killing drain step reported; from here on a dead hero must report nothing.
  events.clear();
  vx::SceneObject& battery = PlaceBattery(10);
  Touch();
  EXPECT_FALSE(battery.ActiveSelf());
  vx::SceneObject& zone = PlaceTrapZone(50, 0.1f, 1.0f);
  Touch();
  RunSeconds(0.5f);
  EXPECT_GT(zone.GetTransform().LocalScale().y, 1.0f) << "the zone still plays its animation";
  EXPECT_EQ(Hero().NumberOfItem(), 0);
  EXPECT_EQ(EnergyValue(), energy);
  EXPECT_EQ(events, Strings{});
  // The sound of the death itself, with no Battery or Trap after it.
  EXPECT_EQ(Sounds(), Strings{"Lose"});

  // After a continue it takes items again.
  Death().Reset();
  Hero().Reset();
  PlaceBattery(10);
  Touch();
  // One and not two: the battery cleared away during the death is not counted later.
  EXPECT_EQ(Hero().NumberOfItem(), 1);
}

TEST_F(HeroViewTest, DrainStepsTellTheEnergyBeforeTheChangeThenTheParameterTheNewValue) {
  Tune(Energy(), {{"_stepDecrease", 10}, {"_timeBetweenDecreaseEnergy", 0.1f}});
  // Writes into the same list as the hero's own events, which makes the order between the two
  // sources visible.
  Energy().EnergyParameter().Changed().Subscribe(
      this, [this](float value) { events.push_back("Parameter " + std::to_string(int(value))); });
  Energy().StartReducing();
  // Room for one step, at 0.1 s; the next would be due at 0.2 s.
  RunSeconds(0.15f);
  EXPECT_EQ(events, (Strings{"Changed 100", "Parameter 90"}));
}

// A run of `count` batteries against a stored best, with the last and best results expected after
// it.
struct ResultCase {
  std::int32_t count;
  std::int32_t storedBest;
  std::int32_t last;
  std::int32_t best;
};
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.count << " batteries, best so far " << c.storedBest; }

class RunResult : public HeroViewTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(RunResult, IsWrittenAsLastResultAndRaisesTheBest) {
  const ResultCase& c = GetParam();
  Progress().WorldData.LootData.BestResult = c.storedBest;
  // Without a boost each battery counts one, so the run's result equals the number taken.
  for (int i = 0; i < c.count; ++i) {
    PlaceBattery(1);
    Touch();
  }
  Hero().UpdateProgress(Progress());
  EXPECT_EQ(Progress().WorldData.LootData.LastResult, c.last);
  EXPECT_EQ(Progress().WorldData.LootData.BestResult, c.best);
}

// 12 against a best of 15 leaves the best alone, 20 raises it to 20, and the last result is
// written in both cases.
INSTANTIATE_TEST_SUITE_P(Cases, RunResult, ::testing::Values(ResultCase{12, 15, 12, 15}, ResultCase{20, 15, 20, 20}));

} // namespace
} // namespace voltrix
