#include <gtest/gtest.h>

#include <algorithm>

#include "RoadFixture.h"
#include "game/road/DifficultyTimer.h"
#include "game/road/RoadGenerator.h"

namespace voltrix {
namespace {

// The "Slow" generator: at most 3 sections, 10 units apart, speed 10 (no raise within a test), disable
// point at depth 1 (z = -9), the difficulty timer not counting: the tests raise its event themselves.
class RoadGeneratorTest : public test::RoadFixture {
protected:
  RoadGenerator& Make(const std::string& path, glm::vec3 position = glm::vec3(0.0f)) {
    vx::SceneObject& object = Create(path);
    object.GetTransform().SetPosition(position);
    timer = object.GetComponent<DifficultyTimer>();
    return *object.GetComponent<RoadGenerator>();
  }

  // The sections on the road, nearest first.
  std::vector<RoadSection*> Road() {
    std::vector<RoadSection*> road = SectionsOnRoad();
    std::sort(road.begin(), road.end(), [](const RoadSection* a, const RoadSection* b) { return ZOf(a) < ZOf(b); });
    return road;
  }

  // World units a section moved in one frame, per second.
  float MeasuredSpeed() {
    RoadSection* farthest = Road().back();
    const float before = ZOf(farthest);
    RunFrames(1);
    return (before - ZOf(farthest)) / kFrame;
  }

  DifficultyTimer* timer = nullptr;
};

TEST_F(RoadGeneratorTest, LaysOneSectionPerFrameEndToEndFromTheStartPoint) {
  struct Case {
    glm::vec3 generator;
  } cases[] = {{{0.0f, 0.0f, 0.0f}}, {{3.0f, 1.0f, 5.0f}}};
  for (const Case& c : cases) {
    RoadGenerator& generator = Make("Road/Generators/Slow", c.generator);
    RunFrames(1);
    ASSERT_EQ(Road().size(), 1u);
    EXPECT_EQ(Road()[0]->GetTransform().Position(), RoadGenerator::FirstSectionPoint)
        << "an empty road starts at the same point wherever the generator stands";
    RunFrames(2);
    std::vector<RoadSection*> road = Road();
    ASSERT_EQ(road.size(), 3u);
    for (std::size_t i = 1; i < road.size(); ++i) {
      const glm::vec3 expected =
          road[i - 1]->GetTransform().Position() + glm::vec3(c.generator.x, c.generator.y, 10.0f);
      EXPECT_EQ(road[i]->GetTransform().Position(), expected) << "each section shifts by the generator's own x and y";
    }
    RunFrames(5);
    EXPECT_EQ(Road().size(), 3u) << "never more than the maximum";
    world().DestroyImmediately(generator.Owner());
  }
}

TEST_F(RoadGeneratorTest, MovesAndRecyclesOnlyWhileStarted) {
  RoadGenerator& generator = Make("Road/Generators/Slow");
  RunFrames(3);
  const float nearest = ZOf(Road()[0]);
  RunFrames(60);
  EXPECT_FLOAT_EQ(ZOf(Road()[0]), nearest) << "a laid road waits for the run";

  generator.StartMove();
  EXPECT_NEAR(MeasuredSpeed(), 10.0f, 1e-3f);
  // The nearest section, laid at -2.5, passes the disable point at -9 after 0.65 s; a fresh one follows the
  // farthest in the same frame it is freed or the next.
  RunSeconds(1.0f);
  std::vector<RoadSection*> road = Road();
  ASSERT_EQ(road.size(), 3u);
  EXPECT_GT(ZOf(road[0]), kCameraZ + 1.0f);
  EXPECT_NEAR(ZOf(road[2]) - ZOf(road[1]), 10.0f, 1e-3f) << "the recycled section is laid beyond the last";

  generator.StopMove();
  const float stopped = ZOf(Road()[0]);
  RunFrames(30);
  EXPECT_FLOAT_EQ(ZOf(Road()[0]), stopped);
}

TEST_F(RoadGeneratorTest, ASwitchRaisedWhileStoppedTakesTheNextPlacementFromTheNewPool) {
  Make("Road/Generators/Slow");
  RunFrames(1);
  timer->SwitchedDifficulties.Raise(Difficulties::Medium);
  RunFrames(1);
  std::vector<RoadSection*> road = Road();
  ASSERT_EQ(road.size(), 2u);
  EXPECT_EQ(NameOf(road[0]), "Easy");
  EXPECT_EQ(NameOf(road[1]), "Medium");
}

TEST_F(RoadGeneratorTest, SpeedRisesUntilTheFirstStepAboveForty) {
  struct Case {
    const char* generator;
    float firstSpeed;
    float finalSpeed;
  } cases[] = {{"Road/Generators/Speed38", 38.0f, 41.0f},
               {"Road/Generators/Speed40", 40.0f, 43.0f}, // 40 itself still rises
               {"Road/Generators/Speed41", 41.0f, 41.0f}};
  for (const Case& c : cases) {
    RoadGenerator& generator = Make(c.generator);
    RunFrames(3);
    generator.StartMove();
    EXPECT_NEAR(MeasuredSpeed(), c.firstSpeed, 1e-3f) << c.generator;
    RunSeconds(2.0f); // 20 raise intervals
    EXPECT_NEAR(MeasuredSpeed(), c.finalSpeed, 1e-3f) << c.generator;
    world().DestroyImmediately(generator.Owner());
  }
}

} // namespace
} // namespace voltrix
