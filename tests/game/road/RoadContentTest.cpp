/*
 * Measures the road sections the game ships and checks that their difficulty is what the pools
 * promise. The pool lists come from the generator's own template; each section is built, checked
 * for rules that hold for all of them, reduced to a few numbers and destroyed. One test averages
 * those numbers per pool and wants each pool strictly harder than the one before. The other
 * compares each booster section with the richest ordinary one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "game/road/BatteryView.h"
#include "game/road/BoosterView.h"
#include "game/road/Difficulties.h"
#include "game/road/Item.h"
#include "game/road/RoadSection.h"
#include "game/road/TrapZone.h"
#include "support/EngineFixture.h"

namespace voltrix {
namespace {

constexpr float kSteeringHalfWidth = 10.0f; // the hero steers within x in [-10, 10]
constexpr float kHeroWidth = 2.0f;          // world units the hero needs to slip between two traps

// What a player meets on one section template.
struct SectionLook {
  std::string path;
  int batteries = 0;
  int boosters = 0;
  int traps = 0;
  float trapArea = 0.0f;                  // square world units of floor covered by traps
  // A section without traps keeps this full width of 20.
  float room = 2.0f * kSteeringHalfWidth; // narrowest row's widest opening between traps, world units
};

// Within the steering range, the widest stretch of x that none of `spans` covers.
float WidestOpening(std::vector<std::pair<float, float>> spans) {
  // Sorted by left edge, the spans can be swept once, with `from` as the right end of what is
  // covered so far. For (-4, 0) and (-2, 3) the first opening is -4 - -10 = 6, the overlap gives
  // -2 and is ignored, and the rest is 10 - 3 = 7, the result.
  std::sort(spans.begin(), spans.end());
  float widest = 0.0f;
  float from = -kSteeringHalfWidth;
  for (const auto& [x0, x1] : spans) {
    // The clamp stops an opening at the steering limit when the next trap starts beyond it.
    widest = std::max(widest, std::min(x0, kSteeringHalfWidth) - from);
    // A span that lies inside an earlier one, or ends left of the range, must not move `from`
    // back.
    from = std::max(from, x1);
  }
  // The stretch right of the last span; with no spans at all it is the whole range.
  return std::max(widest, kSteeringHalfWidth - from);
}

class RoadContentTest : public vx::test::EngineFixture {
protected:
  // The section templates the real generator draws from, by pool.
  std::vector<std::string> SectionsOf(Difficulties difficulties) {
    // Indexed by the enum's value, so the order here has to follow Difficulties.
    static const char* const fields[] = {"_easyDifficultySections", "_mediumDifficultySections",
                                         "_hardDifficultySections", "_veryHardDifficultySections", "_boosterSections"};
    const vx::Json& generator = engine().GetTemplates().Load("Road/RoadGenerator/RoadGenerator");
    for (const vx::Json& component : generator["components"])
      if (component["type"] == "RoadGenerator")
        return component[fields[static_cast<int>(difficulties)]].get<std::vector<std::string>>();
    // Without a generator component the pool is empty, which the size assertions in the tests then
    // report.
    return {};
  }

  // Builds the section and checks what every section owes the game, then measures it.
  SectionLook Inspect(const std::string& path) {
    SCOPED_TRACE(path);
    vx::SceneObject& copy = engine().GetTemplates().Instantiate(path);
    const RoadSection& section = *copy.GetComponent<RoadSection>();
    SectionLook look{path};

    std::vector<Item*> items;
    copy.GetComponentsInChildren(items, true);
    std::vector<Item*> listed(section.Items().begin(), section.Items().end());
    // Sorting both lists by address makes the comparison independent of order, while a missing,
    // foreign or doubly listed item still shows.
    std::sort(items.begin(), items.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(items, listed) << "an unlisted item would neither hover nor come back after a pickup";

    std::vector<TrapZone*> traps;
    copy.GetComponentsInChildren(traps, true);
    std::vector<vx::Aabb> trapBounds;
    for (const TrapZone* trap : traps)
      trapBounds.push_back(TriggerOf(trap->Owner()));
    for (const Item* item : items) {
      const vx::Aabb bounds = TriggerOf(item->Owner());
      const float x = item->GetTransform().Position().x;
      EXPECT_LE(std::abs(x), kSteeringHalfWidth) << "out of the hero's reach";
      for (const vx::Aabb& trap : trapBounds)
        EXPECT_FALSE(bounds.Overlaps(trap)) << "an item sits on a trap";
      // Counted by the item's actual class; an item of neither kind adds to neither number.
      look.batteries += dynamic_cast<const BatteryView*>(item) != nullptr ? 1 : 0;
      look.boosters += dynamic_cast<const BoosterView*>(item) != nullptr ? 1 : 0;
    }

    look.traps = static_cast<int>(traps.size());
    for (const vx::Aabb& trap : trapBounds) {
      look.trapArea += (trap.max.x - trap.min.x) * (trap.max.z - trap.min.z);
      // The traps the hero must pass at the same time as this one form its row.
      std::vector<std::pair<float, float>> row;
      // Two traps share a row when their z ranges truly overlap: 0 to 2 and 1 to 3 do, 0 to 2 and
      // 2 to 4 only touch and do not. A trap with any depth matches itself, so its row is not
      // empty. A trap that overlaps two others puts all three in its row, even if those two do not
      // overlap each other.
      for (const vx::Aabb& other : trapBounds)
        if (other.min.z < trap.max.z && trap.min.z < other.max.z) row.emplace_back(other.min.x, other.max.x);
      look.room = std::min(look.room, WidestOpening(row));
    }
    // The item and trap pointers are dead after this, so the result holds only copied values.
    // Destroying at once keeps sections from piling up in the world while a pool is inspected.
    world().DestroyImmediately(copy);
    return look;
  }

  static vx::Aabb TriggerOf(const vx::SceneObject& object) {
    const vx::BoxCollider* collider = object.GetComponent<vx::BoxCollider>();
    // The check does not stop the test, so a missing collider is reported and the inspection goes
    // on with a default box.
    EXPECT_TRUE(collider != nullptr && collider->IsTrigger()) << object.Name() << " needs a trigger for the hero";
    return collider != nullptr ? collider->WorldBounds() : vx::Aabb{};
  }
};

struct Mean {
  float batteries = 0.0f, traps = 0.0f, trapArea = 0.0f, room = 0.0f;
};

TEST_F(RoadContentTest, FromEasyToVeryHardFewerBatteriesMoreTrapsLessRoom) {
  // Starting values that the first pool beats in every comparison; -1 lets even a pool without
  // traps pass the strict "more than".
  Mean previous{1e9f, -1.0f, -1.0f, 1e9f};
  for (Difficulties d : {Difficulties::Easy, Difficulties::Medium, Difficulties::Hard, Difficulties::VeryHard}) {
    const std::vector<std::string> paths = SectionsOf(d);
    // Stops the test on a pool that is too small, which also keeps the division by its size away
    // from zero.
    ASSERT_GE(paths.size(), 3u) << DifficultiesName(d);
    Mean mean;
    for (const std::string& path : paths) {
      const SectionLook look = Inspect(path);
      EXPECT_EQ(look.boosters, 0) << path << ": boosters come from the booster pool";
      EXPECT_GE(look.room, kHeroWidth) << path << ": every row must leave the hero a way through";
      const float n = static_cast<float>(paths.size());
      // Each section adds its share of the average: batteries of 6, 3 and 3 in a pool of three add
      // 2, 1 and 1, giving 4.
      mean.batteries += static_cast<float>(look.batteries) / n;
      mean.traps += static_cast<float>(look.traps) / n;
      mean.trapArea += look.trapArea / n;
      mean.room += look.room / n;
    }
    // Strict on all four measures, so two neighbouring pools with equal averages fail.
    EXPECT_LT(mean.batteries, previous.batteries) << DifficultiesName(d);
    EXPECT_GT(mean.traps, previous.traps) << DifficultiesName(d);
    EXPECT_GT(mean.trapArea, previous.trapArea) << DifficultiesName(d);
    EXPECT_LT(mean.room, previous.room) << DifficultiesName(d);
    previous = mean;
  }
}

TEST_F(RoadContentTest, BoosterSectionsStartABoostAndAreRichInItems) {
  int richestOrdinary = 0;
  // Takes the best single section and not a pool's average, so each booster section has to beat
  // every ordinary one.
  for (Difficulties d : {Difficulties::Easy, Difficulties::Medium, Difficulties::Hard, Difficulties::VeryHard})
    for (const std::string& path : SectionsOf(d))
      richestOrdinary = std::max(richestOrdinary, Inspect(path).batteries);
  const std::vector<std::string> paths = SectionsOf(Difficulties::Booster);
  ASSERT_GE(paths.size(), 2u);
  for (const std::string& path : paths) {
    const SectionLook look = Inspect(path);
    EXPECT_GE(look.boosters, 1) << path;
    EXPECT_EQ(look.traps, 0) << path;
    EXPECT_GT(look.batteries, richestOrdinary) << path;
  }
}

} // namespace
} // namespace voltrix
