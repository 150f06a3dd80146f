#include "app/autoplay/SteeringPlanner.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace voltrix::app {

namespace {

constexpr float kHorizon = 2.0f;           // seconds ahead that count
constexpr float kAssumedRoadSpeed = 12.0f; // until the road's motion has been seen
constexpr float kLaneStep = 0.5f;          // world units between the places tried
constexpr float kBatteryValue = 1.0f;
constexpr float kBoosterValue = 4.0f;
constexpr float kTrapCost = 12.0f;
constexpr float kMoveCost = 0.02f;   // per world unit of sideways run
constexpr float kChangeCost = 0.05f; // per world unit away from the previous plan
constexpr float kMargin = 0.25f;     // world units: items are met well inside, trap zones passed well clear

using Passing = SteeringPlanner::Passing;

// The run to `targetX` is monotonic, so while a thing passes the robot covers the x between where it is
// when the thing arrives and where it is when the thing has gone. Both ends grow with `targetX` (so do
// their float values: every step rounds monotonically), hence of places in order, those whose run meets a
// thing form one unbroken stretch.
float At(float fromX, float toX, float reach) { return fromX + std::clamp(toX - fromX, -reach, reach); }

// Whether the run's nearer end stays short of the thing's far side, and whether its farther end reaches
// the thing's near side: the first holds up to some place, the second from some place on.
bool StaysShort(float heroX, float targetX, const Passing& p) {
  return std::min(At(heroX, targetX, p.enterReach), At(heroX, targetX, p.leaveReach)) - p.reach <= p.maxX;
}
bool Reaches(float heroX, float targetX, const Passing& p) {
  return std::max(At(heroX, targetX, p.enterReach), At(heroX, targetX, p.leaveReach)) + p.reach >= p.minX;
}

// The things within the planning horizon (nearest first) that have not yet passed the robot.
std::span<const Passing> PassingSoon(const SteeringSituation& s, float roadSpeed, std::vector<Passing>& out) {
  out.clear();
  for (const RoadThing& thing : s.ahead) {
    const float enter = std::max(0.0f, thing.distance) / roadSpeed;
    if (enter > kHorizon) break; // nearest first: the rest are farther still
    const float leave = (thing.distance + thing.length + s.heroLength) / roadSpeed;
    if (leave < 0.0f) continue;
    const float nearness = 1.0f - 0.5f * enter / kHorizon;
    const bool trap = thing.kind == RoadThing::Kind::Trap;
    float worth = 0.0f;
    switch (thing.kind) {
    case RoadThing::Kind::Battery: worth = kBatteryValue * nearness; break;
    case RoadThing::Kind::Booster: worth = kBoosterValue * nearness; break;
    case RoadThing::Kind::Trap: worth = -(kTrapCost * nearness); break;
    }
    out.push_back({thing.minX, thing.maxX, s.sideSpeed * enter, s.sideSpeed * leave,
                   s.heroHalfWidth + (trap ? kMargin : -kMargin), worth});
  }
  return out;
}

} // namespace

float PlanSteering(const SteeringSituation& situation, float previousTarget) {
  SteeringPlanner planner;
  return planner.Plan(situation, previousTarget);
}

float SteeringPlanner::Plan(const SteeringSituation& s, float previousTarget) {
  const float roadSpeed = s.roadSpeed > 0.0f ? s.roadSpeed : kAssumedRoadSpeed;
  const std::span<const Passing> passing = PassingSoon(s, roadSpeed, _passing);
  const float lowest = s.roadMinX + s.heroHalfWidth;
  const float highest = std::max(lowest, s.roadMaxX - s.heroHalfWidth);

  // The places tried, in the order they are judged: the previous plan first, so a tie keeps it.
  _places.clear();
  const auto consider = [&](float x) {
    x = std::clamp(x, lowest, highest);
    const float score = -kMoveCost * std::fabs(x - s.heroX) - kChangeCost * std::fabs(x - previousTarget);
    _places.push_back({x, score, static_cast<int>(_places.size())});
  };
  consider(previousTarget);
  consider(s.heroX);
  for (float x = lowest; x <= highest + 1e-3f; x += kLaneStep)
    consider(x);
  // The middle of every collectable thing in reach, so a narrow one is not missed between two lanes.
  for (const RoadThing& thing : s.ahead)
    if (thing.kind != RoadThing::Kind::Trap) consider((thing.minX + thing.maxX) * 0.5f);

  // Each thing adds its worth to the stretch of places (in x order) whose run meets it, things in their
  // order, so each place's score sums the same terms in the same order as judging it alone would.
  std::sort(_places.begin(), _places.end(), [](const Place& a, const Place& b) { return a.x < b.x; });
  for (const Passing& p : passing) {
    const auto first = std::partition_point(_places.begin(), _places.end(),
                                            [&](const Place& place) { return !Reaches(s.heroX, place.x, p); });
    const auto end =
        std::partition_point(first, _places.end(), [&](const Place& place) { return StaysShort(s.heroX, place.x, p); });
    for (auto place = first; place != end; ++place)
      place->score += p.worth;
  }
  // The best score; of equal ones, the place judged first.
  const Place* best = &_places.front();
  for (const Place& place : _places)
    if (place.score > best->score || (place.score == best->score && place.order < best->order)) best = &place;
  return best->x;
}

} // namespace voltrix::app
