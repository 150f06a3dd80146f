#pragma once
// SteeringPlanner: where along the road's width the robot should head, given what is coming at it. Each
// candidate place is judged by the straight sideways run the robot would make to it at its own speed:
// what that run would collect (boosters above batteries, near things above far ones) and which live trap
// zones it would cross. A small price on moving, and on changing its mind, keeps the robot from dithering.

#include <span>
#include <vector>

#include "app/autoplay/RoadView.h"

namespace voltrix::app {

struct SteeringSituation {
  float heroX = 0.0f;
  float heroHalfWidth = 0.5f;
  float heroLength = 1.0f; // world units along the road
  float sideSpeed = 1.0f;  // world units per second the robot moves sideways
  float roadSpeed = 0.0f;  // world units per second the road comes at it; 0: not known yet
  float roadMinX = -3.0f;
  float roadMaxX = 3.0f;
  std::span<const RoadThing> ahead; // nearest first
};

// The planner of one bot: it keeps its working list from plan to plan, so planning allocates nothing once
// it has seen a full road.
class SteeringPlanner {
public:
  // The x to head for; `previousTarget` is the last answer (or the robot's x at the start).
  float Plan(const SteeringSituation& situation, float previousTarget);

  // A thing coming at the robot as every place tried sees it: worked out once per plan.
  struct Passing {
    float minX;
    float maxX;
    float enterReach; // world units the robot can move sideways before the thing reaches it
    float leaveReach; // likewise before it has passed
    float reach;      // half the robot's width, widened for a trap zone and narrowed for an item
    float worth;      // what meeting it adds to the score (less than 0 for a trap zone)
  };

  // A place tried: its x, its score so far, and when it was judged among the others.
  struct Place {
    float x;
    float score;
    int order;
  };

private:
  std::vector<Passing> _passing;
  std::vector<Place> _places;
};

// A plan of a planner of its own.
float PlanSteering(const SteeringSituation& situation, float previousTarget);

} // namespace voltrix::app
