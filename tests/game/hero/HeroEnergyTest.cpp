/*
 * Checks the hero's energy model: the periodic drain and its growing multiplier, refills, boosts,
 * trap drains and the death at zero. The fixture records raised events in order and counts
 * decreases, and tests retune the periods so that the clock under test is the one that matters.
 * The near-full events and death come from drain steps, not from refills or trap changes, and the
 * boost timer advances only with the drain on. A test therefore calls StartReducing before it
 * waits for a step or for the end of a boost.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/MaterialLibrary.h"
#include "game/hero/HeroAnimator.h"
#include "game/hero/HeroColorInfluencer.h"
#include "game/hero/HeroDeath.h"
#include "game/hero/HeroEnergy.h"
#include "game/hero/HeroView.h"
#include "game/services/progress/PlayerProgress.h"
#include "support/HeroFixture.h"

namespace voltrix {
namespace {

using Strings = std::vector<std::string>;

class HeroEnergyTest : public test::HeroFixture {
protected:
  HeroEnergyTest() {
    // Steps of 10 every 0.1 s at a steady multiplier 1, unless a test retunes it.
    Tune(Energy(), {{"_stepDecrease", 10},
                    {"_timeBetweenDecreaseEnergy", 0.1f},
                    {"_delayBeforeMultipleDecrease", 1000.0f},
                    {"_ratioBoosting", 2},
                    {"_durationBoosting", 1.0f}});
    Energy().EnergyIsFull.Subscribe(this, [this] { events.push_back("Full"); });
    Energy().EnergyIsNotFull.Subscribe(this, [this] { events.push_back("NotFull"); });
    Energy().EnergyIsOver.Subscribe(this, [this] { events.push_back("Over"); });
    // Trap drains raise this event as well as drain steps, so the count covers both.
    Energy().DecreasedEnergy.Subscribe(this, [this] { ++decreases; });
  }

  // Sets the energy, then runs frames until one drain step has run.
  void StepFrom(float value) {
    Energy().EnergyParameter().Set(value);
    const int before = decreases;
    // The frame limit turns a drain that is switched off into a failed assertion instead of an
    // endless loop. Stopping at the first decrease keeps a second step from changing the value the
    // caller is about to check.
    for (int frame = 0; frame < 60 && decreases == before; ++frame)
      RunFrames(1);
    // A failed ASSERT leaves just this helper; the calling test carries on.
    ASSERT_EQ(decreases, before + 1);
  }

  // Seconds of frames until `done` holds, at most `limit`.
  template <class F> float SecondsUntil(F done, float limit) {
    float seconds = 0.0f;
    while (!done() && seconds < limit) {
      RunFrames(1);
      seconds += kFrame;
    }
    // Accurate to one frame. If the condition does not come true, the result is about the limit,
    // so a caller needs an upper bound below it to notice.
    return seconds;
  }

  Strings events;
  int decreases = 0;
};

struct BandCase {
  const char* name;
  float primeFrom; // a first step from here sets the near-full flag; 0: no first step
  float from;      // the step under test leaves `from` - 10
  Strings raised;
  bool flagAfter;
  friend void PrintTo(const BandCase& c, std::ostream* out) { *out << c.name; }
};

class NearFullBand : public HeroEnergyTest, public ::testing::WithParamInterface<BandCase> {};

// Maximum 300: full above 285, not full strictly between 280 and 290; the two bands overlap.
TEST_P(NearFullBand, DrainStepsRaiseFullAndNotFullByTheFlag) {
  const BandCase& c = GetParam();
  Energy().StartReducing();
  // The priming step leaves the flag set, and its own events are cleared before the step under
  // test.
  if (c.primeFrom > 0.0f) StepFrom(c.primeFrom);
  events.clear();

  StepFrom(c.from);
  EXPECT_EQ(events, c.raised);

  // The flag shows in the next step into the not-full band (283, not full): only a set flag clears there.
  events.clear();
  // This probe works because a step from 293 ends at 283, below the full bound of 285 but inside
  // the not-full band, so it cannot set the flag itself.
  StepFrom(293.0f);
  EXPECT_EQ(events, c.flagAfter ? Strings{"NotFull"} : Strings{});
}

// With steps of 10, 297 ends at 287, which is in both bands: Full sets the flag and NotFull clears
// it in the same step. 302 ends at 292, above the not-full band, so the flag stays set. 290 ends
// at exactly 280, which the strict bound leaves out, so a flag set earlier survives. 293 ends at
// 283 with the flag clear, and nothing is raised.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearFullBand,
    ::testing::Values(BandCase{"IntoTheOverlapFillsThenClears", 0.0f, 297.0f, {"Full", "NotFull"}, false},
                      BandCase{"AboveTheOverlapOnlyFills", 0.0f, 302.0f, {"Full"}, true},
                      BandCase{"FlagSetThroughTheBandStaysSet", 302.0f, 290.0f, {}, true},
                      BandCase{"FlagClearIntoNotFullBandRaisesNothing", 0.0f, 293.0f, {}, false}),
    [](const auto& test) { return std::string(test.param.name); });

struct RefillCase {
  const char* name;
  float start;
  std::int32_t reward;
  bool boosting;
  float expected;
  friend void PrintTo(const RefillCase& c, std::ostream* out) { *out << c.name; }
};

class Refill : public HeroEnergyTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(Refill, CapsAtTheMaximumMultipliesDuringABoostAndRaisesNoBandEvent) {
  const RefillCase& c = GetParam();
  Energy().EnergyParameter().Set(c.start);
  if (c.boosting) Energy().StartBoosting();
  Energy().TryAdd(c.reward);
  EXPECT_EQ(EnergyValue(), c.expected);
  // Holds even for the cases that end at 300, above the full bound, because a refill does not go
  // through the band checks of a drain step.
  EXPECT_EQ(events, Strings{});
}

// The boost ratio of 2 applies before the cap: 100 + 10 * 2 is 120, while 280 + 15 * 2 would be
// 310 and is cut to 300.
INSTANTIATE_TEST_SUITE_P(Cases, Refill,
                         ::testing::Values(RefillCase{"JustBelowTheCap", 250.0f, 49, false, 299.0f},
                                           RefillCase{"ExactlyOnTheCap", 250.0f, 50, false, 300.0f},
                                           RefillCase{"PastTheCap", 260.0f, 50, false, 300.0f},
                                           RefillCase{"BoostRatio", 100.0f, 10, true, 120.0f},
                                           RefillCase{"BoostedPastTheCap", 280.0f, 15, true, 300.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(HeroEnergyTest, DrainToExactlyZeroKillsOnceAndInOrder) {
  auto* animator = Hero().Owner().GetComponent<vx::Animator>();
  auto robot = vx::Engine::Current().Materials().Load("Hero/Materials/Robot");
  const glm::vec4 normal = robot->Color();
  Hero().ColorInfluencer().Pulse();
  RunFrames(5); // mid-pulse: the robot is tinted
  ASSERT_NE(robot->Color(), normal);

  int died = 0;
  // The checks sit inside the handler to see the state at the moment Died is raised; after
  // StepFrom they could not tell what came before the event from what came later in the frame.
  Death().Died.Subscribe(this, [&] {
    ++died;
    // Everything of the death has happened before Died is raised.
    EXPECT_EQ(TraceOf("sound"), Strings{"Lose"});
    EXPECT_EQ(robot->Color(), normal);
    EXPECT_TRUE(animator->IsTriggerSet(HeroAnimator::Die));
    EXPECT_TRUE(Death().IsDied());
  });
  Energy().StartReducing();
  StepFrom(10.0f);
  EXPECT_EQ(EnergyValue(), 0.0f);
  EXPECT_EQ(events, Strings{"Over"});
  EXPECT_EQ(died, 1);

  // A dead hero's energy model stands still.
  RunSeconds(1.0f);
  EXPECT_EQ(decreases, 1);
  EXPECT_EQ(died, 1);
  EXPECT_EQ(robot->Color(), normal) << "the stopped pulse does not come back";

  // UpdateProgress writes the flag in both directions, so a hero who is reset after dying is no
  // longer stored as dead.
  Death().UpdateProgress(Progress());
  EXPECT_TRUE(Progress().WorldData.StateHeroData.IsDied);
  Death().Reset();
  Death().UpdateProgress(Progress());
  EXPECT_FALSE(Progress().WorldData.StateHeroData.IsDied);
}

class TrapDrainToZero : public HeroEnergyTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TrapDrainToZero, KillsOnlyAtTheNextDrainStep) {
  const bool drainOn = GetParam();
  // A drain period of 1 s puts the first drain step between the two checks, at 0.5 s and 1.1 s.
  // The trap change has its own period and reaches zero well before that.
  Tune(Energy(), {{"_timeBetweenDecreaseEnergy", 1.0f}});
  if (drainOn) Energy().StartReducing();
  Energy().EnergyParameter().Set(30.0f);
  // Takes 20 at once and again every 0.1 s: 30 becomes 10, and the next change, which would give
  // -10, stops at 0.
  Hero().StartTimedTask(Energy().EnergyChanging(-20, 0.1f, 5.0f));
  EXPECT_EQ(EnergyValue(), 10.0f) << "the first change happens at once";

  RunSeconds(0.5f);
  EXPECT_EQ(EnergyValue(), 0.0f);
  EXPECT_FALSE(Death().IsDied()) << "the trap drain itself raises nothing";
  EXPECT_EQ(events, Strings{});

  RunSeconds(0.6f);
  // Zero energy alone does not kill. With the drain on, the step at 1 s finds the energy at zero
  // and the hero dies; with it off no step comes and he stays alive.
  EXPECT_EQ(Death().IsDied(), drainOn);
}

INSTANTIATE_TEST_SUITE_P(DrainOnAndOff, TrapDrainToZero, ::testing::Bool());

TEST_F(HeroEnergyTest, TrapDrainChangesAtOnceThenEveryPeriodWhileItsTimeLasts) {
  Energy().EnergyParameter().Set(200.0f);
  Hero().StartTimedTask(Energy().EnergyChanging(-5, 0.3f, 1.0f));
  RunSeconds(2.0f);
  // At 0, 0.3, 0.6 and 0.9 s: 1.0 / 0.3 changes, rounded up.
  EXPECT_EQ(decreases, 4);
  EXPECT_EQ(EnergyValue(), 180.0f);
}

TEST_F(HeroEnergyTest, MultiplierGrowsOnItsOwnClockUntilAboveTheMaximum) {
  Tune(Energy(), {{"_startMultipleDecrease", 1.0f},
                  {"_stepMultipleDecrease", 0.3f},
                  {"_maxMultipleDecrease", 2.0f},
                  {"_delayBeforeMultipleDecrease", 1.0f}});
  // Reset brings the tuned start multiplier into force; the same call does so again for 2.5
  // further down.
  Energy().Reset();
  Energy().StartBoosting();
  // The drain is off: neither drain steps nor the boost timer advance, but the multiplier grows.
  std::vector<float> multipliers;
  // The half second puts the readings at 1.5, 2.5, 3.5 s and so on, midway between two raises.
  RunSeconds(0.5f);
  for (int second = 0; second < 6; ++second) {
    RunSeconds(1.0f);
    multipliers.push_back(Energy().CurrentMultipleDecrease());
  }
  // The maximum is tested before a raise, not after it: 1.9 is not above 2.0, so it still grows to
  // 2.2, and there the growth stops.
  const std::vector<float> expected{1.3f, 1.6f, 1.9f, 2.2f, 2.2f, 2.2f};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(multipliers[i], expected[i], 1e-5f) << i;
  EXPECT_EQ(decreases, 0);
  EXPECT_TRUE(Energy().IsBoosting());

  Energy().ResetEnergyValue();
  EXPECT_NEAR(Energy().CurrentMultipleDecrease(), 2.2f, 1e-5f) << "a continue keeps the multiplier";
  EXPECT_EQ(EnergyValue(), 100.0f);
  Energy().Reset();
  EXPECT_EQ(Energy().CurrentMultipleDecrease(), 1.0f);

  // Drain steps use the multiplier in force.
  Energy().StartReducing();
  Tune(Energy(), {{"_startMultipleDecrease", 2.5f}});
  Energy().Reset();
  // The step takes 10 * 2.5 = 25. It comes after 0.1 s, before the multiplier's 1 s delay can
  // raise it.
  StepFrom(100.0f);
  EXPECT_EQ(EnergyValue(), 75.0f);
}

TEST_F(HeroEnergyTest, ASecondBoosterDoesNotLengthenTheBoost) {
  Tune(Energy(), {{"_timeBetweenDecreaseEnergy", 1000.0f}});
  // The drain has to be on for the boost timer to run, and the period of 1000 s keeps drain steps
  // out of the test.
  Energy().StartReducing();
  int stopped = 0;
  Energy().StopedBoosting.Subscribe(this, [&] { ++stopped; });

  Energy().StartBoosting();
  RunSeconds(0.5f);
  Energy().StartBoosting();
  const float rest = SecondsUntil([&] { return !Energy().IsBoosting(); }, 2.0f);
  EXPECT_GT(rest, 0.45f);
  EXPECT_LT(rest, 0.55f) << "the boost ends 1 s after the first booster";
  // Long enough for an end scheduled by the second booster to show up as a second event.
  RunSeconds(1.0f);
  EXPECT_EQ(stopped, 1);
}

} // namespace
} // namespace voltrix
