#pragma once
// RoadView: the road as a player sees it from the robot, read from the scene's objects each frame: where the
// robot is, how fast the road comes at it, and the batteries, boosters and live trap zones ahead of it.
// It looks only at what is on the road (no generator plans, no random numbers), as a person would.

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace vx {
class BoxCollider;
class SceneObject;
class World;
} // namespace vx

namespace voltrix {
class HeroEnergy;
class Item;
class RoadSection;
class TrapZone;
} // namespace voltrix

namespace voltrix::app {

struct RoadThing {
  enum class Kind : std::uint8_t { Battery, Booster, Trap };
  Kind kind = Kind::Battery;
  float minX = 0.0f; // world x extent
  float maxX = 0.0f;
  float distance = 0.0f; // world units from the robot's front to the thing's near edge, along the road
  float length = 0.0f;   // world units along the road
};

class RoadView {
public:
  // Looks at the scene after a frame: false when no running robot is on the road.
  bool Look(const vx::World& world, float delta); // delta: the frame's scaled seconds

  glm::vec3 HeroPosition() const { return _heroPosition; }
  glm::vec3 HeroCenter() const { return _heroCenter; } // the middle of the robot's body, for a press on it
  float HeroHalfWidth() const { return _heroHalfWidth; }
  // World units per second: the fastest the robot has been seen to move sideways.
  float HeroSideSpeed() const { return _heroSideSpeed; }
  float RoadMinX() const { return _roadMinX; }
  float RoadMaxX() const { return _roadMaxX; }
  float RoadTopY() const { return _roadTopY; }
  float RoadSpeed() const { return _roadSpeed; } // world units per second, estimated from the road's motion
  std::span<const RoadThing> Ahead() const { return _ahead; }
  // The longest a trap zone keeps draining after a touch, of the zones seen so far: seconds.
  float LongestTrapDrain() const { return _longestTrapDrain; }
  const HeroEnergy* Energy() const { return _energy.Get(); }

private:
  // A collectable item of a section or one of its trap zones, with what the look needs of it found once.
  struct Thing {
    const vx::SceneObject* owner = nullptr;
    const vx::BoxCollider* collider = nullptr; // its first, live or not
    RoadThing::Kind kind = RoadThing::Kind::Battery;
  };
  struct SectionThings {
    vx::Ref<RoadSection> section;
    std::size_t firstItem = 0; // into _items
    std::size_t items = 0;
    std::size_t firstTrap = 0; // into _traps
    std::size_t traps = 0;
  };

  void FindHero(const vx::World& world);
  void FindSections(const vx::World& world);
  void Collect();
  void EstimateSpeed(float delta);

  vx::Ref<HeroEnergy> _energy;
  std::vector<SectionThings> _sections; // every section of the level's pools, found once per level
  std::vector<Thing> _items;
  std::vector<Thing> _traps;
  std::vector<TrapZone*> _found;              // scratch of the search for trap zones
  const vx::BoxCollider* _heroBody = nullptr; // the robot's first collider, live or not
  std::vector<RoadThing> _ahead;
  glm::vec3 _heroPosition{0.0f};
  glm::vec3 _heroCenter{0.0f};
  float _heroHalfWidth = 0.5f;
  float _heroSideSpeed = 8.0f; // a cautious guess until the robot has moved
  float _heroFrontZ = 0.0f;
  float _roadMinX = -3.0f;
  float _roadMaxX = 3.0f;
  float _roadTopY = 0.0f;
  float _roadSpeed = 0.0f;
  float _longestTrapDrain = 0.0f;
  // The motion of the road: the z of the nearest thing ahead in the previous look.
  bool _tracking = false;
  float _trackedDistance = 0.0f;
};

} // namespace voltrix::app
