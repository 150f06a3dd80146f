#pragma once
// SteeringPlanner: where along the road's width the robot should head, given what is coming at it. Each
// candidate place is judged by the straight sideways run the robot would make to it at its own speed:
// what that run would collect (boosters above batteries, near things above far ones) and which live trap
// zones it would cross. A small price on moving, and on changing its mind, keeps the robot from dithering.

#include <span>

#include "app/autoplay/RoadView.h"

namespace voltrix::app {

struct SteeringSituation {
  float heroX = 0.0f;
  float heroHalfWidth = 0.5f;
  float heroLength = 1.0f;  // world units along the road
  float sideSpeed = 1.0f;   // world units per second the robot moves sideways
  float roadSpeed = 0.0f;   // world units per second the road comes at it; 0: not known yet
  float roadMinX = -3.0f;
  float roadMaxX = 3.0f;
  std::span<const RoadThing> ahead; // nearest first
};

// The x to head for; `previousTarget` is the last answer (or the robot's x at the start).
float PlanSteering(const SteeringSituation& situation, float previousTarget);

} // namespace voltrix::app
