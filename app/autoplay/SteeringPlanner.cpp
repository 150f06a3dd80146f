#include "app/autoplay/SteeringPlanner.h"

#include <algorithm>
#include <cmath>

namespace voltrix::app {

namespace {

constexpr float kHorizon = 2.0f;          // seconds ahead that count
constexpr float kAssumedRoadSpeed = 12.0f; // until the road's motion has been seen
constexpr float kLaneStep = 0.5f;         // world units between the places tried
constexpr float kBatteryValue = 1.0f;
constexpr float kBoosterValue = 4.0f;
constexpr float kTrapCost = 12.0f;
constexpr float kMoveCost = 0.02f;   // per world unit of sideways run
constexpr float kChangeCost = 0.05f; // per world unit away from the previous plan
constexpr float kMargin = 0.25f;     // world units: items are met well inside, trap zones passed well clear

struct Run {
  float fromX;
  float toX;
  float sideSpeed;
  float At(float seconds) const {
    const float reach = sideSpeed * seconds;
    return fromX + std::clamp(toX - fromX, -reach, reach);
  }
};

float Score(const SteeringSituation& s, float roadSpeed, float targetX, float previousTarget) {
  const Run run{s.heroX, targetX, s.sideSpeed};
  float score = -kMoveCost * std::fabs(targetX - s.heroX) - kChangeCost * std::fabs(targetX - previousTarget);
  for (const RoadThing& thing : s.ahead) {
    const float enter = std::max(0.0f, thing.distance) / roadSpeed;
    if (enter > kHorizon) break; // nearest first: the rest are farther still
    const float leave = (thing.distance + thing.length + s.heroLength) / roadSpeed;
    if (leave < 0.0f) continue;
    // The run is monotonic, so while the thing passes the robot covers the x between these two.
    const float a = run.At(enter);
    const float b = run.At(leave);
    const float reach = s.heroHalfWidth + (thing.kind == RoadThing::Kind::Trap ? kMargin : -kMargin);
    const bool meets = std::min(a, b) - reach <= thing.maxX && std::max(a, b) + reach >= thing.minX;
    if (!meets) continue;
    const float nearness = 1.0f - 0.5f * enter / kHorizon;
    switch (thing.kind) {
    case RoadThing::Kind::Battery: score += kBatteryValue * nearness; break;
    case RoadThing::Kind::Booster: score += kBoosterValue * nearness; break;
    case RoadThing::Kind::Trap: score -= kTrapCost * nearness; break;
    }
  }
  return score;
}

} // namespace

float PlanSteering(const SteeringSituation& s, float previousTarget) {
  const float roadSpeed = s.roadSpeed > 0.0f ? s.roadSpeed : kAssumedRoadSpeed;
  const float lowest = s.roadMinX + s.heroHalfWidth;
  const float highest = std::max(lowest, s.roadMaxX - s.heroHalfWidth);
  float best = std::clamp(previousTarget, lowest, highest);
  float bestScore = Score(s, roadSpeed, best, previousTarget);
  const auto consider = [&](float x) {
    x = std::clamp(x, lowest, highest);
    const float score = Score(s, roadSpeed, x, previousTarget);
    if (score > bestScore) {
      bestScore = score;
      best = x;
    }
  };
  consider(s.heroX);
  for (float x = lowest; x <= highest + 1e-3f; x += kLaneStep) consider(x);
  // The middle of every collectable thing in reach, so a narrow one is not missed between two lanes.
  for (const RoadThing& thing : s.ahead)
    if (thing.kind != RoadThing::Kind::Trap) consider((thing.minX + thing.maxX) * 0.5f);
  return best;
}

} // namespace voltrix::app
