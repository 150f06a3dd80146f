#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "game/road/Difficulties.h"
#include "game/road/RoadGenerator.h"
#include "game/road/TrapZone.h"
#include "support/EngineFixture.h"

namespace voltrix {
namespace {

// Every trap row can be crossed: at each road speed of its difficulty, a robot steering at full sideways
// speed has a way through every section without touching a trap zone, starting from wherever the section
// before it can be left. Worked out from the content alone: the hero's template (its trigger box, its
// sideways speed and limit), the sections' trap zones and the generator's speed schedule and thresholds.

// A set of hero x positions: sorted, disjoint closed intervals.
using Spans = std::vector<std::pair<float, float>>;

// Where the hero's centre may not be while its box overlaps a zone: x and z in section space, both closed.
struct Blocked {
  float x0, x1;
  float z0, z1;
};

constexpr float kGap = 1e-4f; // world units: a touching box overlaps, so a way past a zone keeps clear of it

// `spans` without [x0, x1].
Spans Without(const Spans& spans, float x0, float x1) {
  Spans out;
  for (const auto& [a, b] : spans) {
    if (b < x0 || a > x1) {
      out.emplace_back(a, b);
      continue;
    }
    if (a < x0 - kGap) out.emplace_back(a, x0 - kGap);
    if (b > x1 + kGap) out.emplace_back(x1 + kGap, b);
  }
  return out;
}

Spans Intersect(const Spans& a, const Spans& b) {
  Spans out;
  for (const auto& [a0, a1] : a)
    for (const auto& [b0, b1] : b)
      if (std::max(a0, b0) <= std::min(a1, b1)) out.emplace_back(std::max(a0, b0), std::min(a1, b1));
  std::sort(out.begin(), out.end());
  return out;
}

struct Hero {
  glm::vec2 box{0.0f};      // x and z size of its trigger box, world units
  float speed = 0.0f;       // sideways, world units per second
  float limit = 0.0f;       // |x| it steers within
};

struct Section {
  std::string path;
  std::vector<Blocked> blocked;
  float length = 0.0f; // world units along z; the hero enters at -length and leaves at 0
};

// The x where the hero may be at depth z (z inside the section) given the zones that hold there.
Spans FreeAt(const Section& section, const Hero& hero, float z0, float z1) {
  Spans free{{-hero.limit, hero.limit}};
  for (const Blocked& b : section.blocked)
    if (b.z0 <= z1 && z0 <= b.z1) free = Without(free, b.x0, b.x1);
  return free;
}

// The x from which the hero can leave `section`, having entered it somewhere in `entry`, at road speed `v`.
// Between two zone edges the free x form fixed stretches; within each, the reachable x grow by the sideways
// travel the slab allows, and a stretch no reachable x is in stays out of reach.
Spans Reach(const Section& section, const Hero& hero, Spans entry, float v) {
  std::vector<float> edges{-section.length, 0.0f};
  for (const Blocked& b : section.blocked)
    for (float z : {b.z0, b.z1})
      if (z > -section.length && z < 0.0f) edges.push_back(z);
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

  Spans reach = Intersect(entry, FreeAt(section, hero, edges[0], edges[0]));
  for (std::size_t i = 0; i + 1 < edges.size() && !reach.empty(); ++i) {
    const float z0 = edges[i];
    const float z1 = edges[i + 1];
    const float travel = (z1 - z0) / v * hero.speed;
    const float mid = (z0 + z1) * 0.5f;
    Spans grown;
    for (const auto& [c0, c1] : FreeAt(section, hero, mid, mid)) {
      const Spans inside = Intersect(reach, {{c0, c1}});
      if (inside.empty()) continue;
      grown.emplace_back(std::max(c0, inside.front().first - travel), std::min(c1, inside.back().second + travel));
    }
    reach = Intersect(grown, FreeAt(section, hero, z1, z1));
  }
  return reach;
}

// The road speeds at which the sections of each difficulty are met: from the speed at its threshold to the
// speed once the road laid before the next threshold has passed (the whole road to switch, and the whole
// road again to reach the hero).
struct Schedule {
  float start = 0.0f, step = 0.0f, interval = 0.0f; // the generator's speed: start, rise, seconds per rise
  float roadLength = 0.0f;                          // world units of road laid ahead
  float thresholds[3] = {};                         // seconds: Medium, Hard, VeryHard

  float SpeedAt(float seconds) const {
    float speed = start;
    for (float t = interval; t <= seconds && speed <= RoadGenerator::SpeedLimitForScaling; t += interval)
      speed += step;
    return speed;
  }
  float TopSpeed() const { return SpeedAt(1e9f); }
  std::pair<float, float> SpeedsOf(Difficulties d) const {
    const int i = static_cast<int>(d);
    const float from = i == 0 ? start : SpeedAt(thresholds[i - 1]);
    if (i == 3) return {from, TopSpeed()};
    const float switchAt = thresholds[i];
    return {from, SpeedAt(switchAt + 2.0f * roadLength / SpeedAt(switchAt))};
  }
};

class RoadCrossing : public vx::test::EngineFixture {
protected:
  const vx::Json& ComponentOf(const std::string& path, const char* type) {
    for (const vx::Json& component : engine().GetTemplates().Load(path)["components"])
      if (component["type"] == type) return component;
    ADD_FAILURE() << path << " has no " << type;
    static const vx::Json none = vx::Json::object();
    return none;
  }

  Hero HeroOfContent() {
    Hero hero;
    const vx::Json& mover = ComponentOf("Hero/Prefabs/Hero", "HeroMover");
    hero.speed = mover["_speed"];
    hero.limit = mover["_limitX"];
    for (const vx::Json& component : engine().GetTemplates().Load("Hero/Prefabs/Hero")["components"])
      if (component["type"] == "BoxCollider" && component.value("isTrigger", false))
        hero.box = {component["size"][0].get<float>(), component["size"][2].get<float>()};
    EXPECT_GT(hero.box.x, 0.0f) << "the hero's trigger box";
    return hero;
  }

  Schedule ScheduleOfContent() {
    const vx::Json& generator = ComponentOf("Road/RoadGenerator/RoadGenerator", "RoadGenerator");
    const vx::Json& timer = ComponentOf("Road/RoadGenerator/RoadGenerator", "DifficultyTimer");
    Schedule s;
    s.start = generator["_speed"];
    s.step = generator["_stepScalingSpeed"];
    s.interval = generator["_timeBetweenSpeedScaling"];
    s.roadLength = generator["_maxNumbersOfSections"].get<float>() * generator["_distanceBetweenRoadSection"].get<float>();
    s.thresholds[0] = timer["_mediumTimeThreshold"];
    s.thresholds[1] = timer["_hardTimeThreshold"];
    s.thresholds[2] = timer["_veryHardTimeThreshold"];
    return s;
  }

  std::vector<std::string> PathsOf(Difficulties d) {
    static const char* const fields[] = {"_easyDifficultySections", "_mediumDifficultySections",
                                         "_hardDifficultySections", "_veryHardDifficultySections", "_boosterSections"};
    return ComponentOf("Road/RoadGenerator/RoadGenerator", "RoadGenerator")[fields[static_cast<int>(d)]]
        .get<std::vector<std::string>>();
  }

  // The section's zones as the hero's centre meets them, from a copy built at the origin.
  Section SectionOf(const std::string& path, const Hero& hero, float length) {
    vx::SceneObject& copy = engine().GetTemplates().Instantiate(path);
    Section section{path, {}, length};
    std::vector<TrapZone*> traps;
    copy.GetComponentsInChildren(traps, true);
    for (const TrapZone* trap : traps) {
      const vx::Aabb bounds = trap->Owner().GetComponent<vx::BoxCollider>()->WorldBounds();
      section.blocked.push_back({bounds.min.x - hero.box.x * 0.5f, bounds.max.x + hero.box.x * 0.5f,
                                 bounds.min.z - hero.box.y * 0.5f, bounds.max.z + hero.box.y * 0.5f});
    }
    world().DestroyImmediately(copy);
    return section;
  }

  // The slowest speed of `speeds` (in the schedule's steps) at which `section` has no way through after one
  // of `before`, and that section; nothing when every speed has one.
  std::optional<std::string> FirstBlockedSpeed(const Section& section, const std::vector<Section>& before,
                                               const Hero& hero, std::pair<float, float> speeds, float step) {
    const Spans everywhere{{-hero.limit, hero.limit}};
    for (float v = speeds.first; v <= speeds.second + 1e-3f; v += step) {
      std::ostringstream why;
      why << "at road speed " << v;
      if (Reach(section, hero, everywhere, v).empty()) return why.str() + " from anywhere";
      for (const Section& previous : before) {
        const Spans left = Reach(previous, hero, everywhere, v);
        // A blocked section before this one fails on its own account.
        if (!left.empty() && Reach(section, hero, left, v).empty()) return why.str() + " after " + previous.path;
      }
    }
    return std::nullopt;
  }
};

// A fixture with a known answer: one zone the hero can only just clear at one speed and not at a higher one.
TEST_F(RoadCrossing, AWallWithOneGapIsCrossableOnlyWhenThereIsTimeToReachTheGap) {
  const Hero hero{{1.0f, 1.0f}, 10.0f, 10.0f};
  // Covers x from -10 to 8 (with the hero's half width) from z -12 to -10: the gap is x in (8, 10].
  const Section wall{"wall", {{-11.0f, 8.0f, -12.0f, -10.0f}}, 24.0f};
  const Spans atLeft{{-10.0f, -10.0f}};
  // From x = -10 the gap is 18 away, behind 12 units of road: at 5 units/s that is 2.4 s, 24 units of travel
  // at a sideways speed of 10 (enough); at 20 units/s 0.6 s, 6 units (too little).
  EXPECT_FALSE(Reach(wall, hero, atLeft, 5.0f).empty());
  EXPECT_TRUE(Reach(wall, hero, atLeft, 20.0f).empty());
  // From anywhere the hero simply starts in the gap.
  EXPECT_FALSE(Reach(wall, hero, {{-10.0f, 10.0f}}, 1000.0f).empty());
  // Two walls with their gaps on opposite sides, 4 units of road apart: 16 units of travel between them.
  const Section zigzag{"zigzag", {{-11.0f, 8.0f, -12.0f, -10.0f}, {-8.0f, 11.0f, -6.0f, -4.0f}}, 24.0f};
  EXPECT_FALSE(Reach(zigzag, hero, {{-10.0f, 10.0f}}, 2.0f).empty());
  EXPECT_TRUE(Reach(zigzag, hero, {{-10.0f, 10.0f}}, 10.0f).empty());
}

TEST_F(RoadCrossing, EveryShippedSectionHasAWayThroughAtEverySpeedOfItsDifficulty) {
  const Hero hero = HeroOfContent();
  const Schedule schedule = ScheduleOfContent();
  const float length = ComponentOf("Road/RoadGenerator/RoadGenerator", "RoadGenerator")["_distanceBetweenRoadSection"];
  std::vector<Section> boosters;
  for (const std::string& path : PathsOf(Difficulties::Booster)) boosters.push_back(SectionOf(path, hero, length));

  std::vector<Section> previousPool;
  for (Difficulties d : {Difficulties::Easy, Difficulties::Medium, Difficulties::Hard, Difficulties::VeryHard}) {
    std::vector<Section> pool;
    for (const std::string& path : PathsOf(d)) pool.push_back(SectionOf(path, hero, length));
    // What may come just before a section of this pool: its own, the last pool's at the switch, a booster.
    std::vector<Section> before = pool;
    before.insert(before.end(), previousPool.begin(), previousPool.end());
    before.insert(before.end(), boosters.begin(), boosters.end());
    const std::pair<float, float> speeds = schedule.SpeedsOf(d);
    for (const Section& section : pool)
      if (const std::optional<std::string> blocked = FirstBlockedSpeed(section, before, hero, speeds, schedule.step))
        ADD_FAILURE() << section.path << " (" << DifficultiesName(d) << ", speeds " << speeds.first << " to "
                      << speeds.second << ") has no way through " << *blocked;
    previousPool = std::move(pool);
  }
}

} // namespace
} // namespace voltrix
