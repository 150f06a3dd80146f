#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/road/Difficulties.h"

namespace voltrix {

// Raises the road's difficulty from Easy to Medium, Hard and VeryHard once the counted time passes each
// threshold. The thresholds are measured from the start of counting, and at most one rise happens per frame,
// so thresholds that have all passed give one rise per frame, in order. It counts scaled time, whether or not
// the road moves.
class DifficultyTimer final : public vx::Component {
public:
  void Configure(vx::ConfigReader& config) override;
  void OnFrame() override;
  // The world's look follows the difficulty, from the base one at the level's start.
  void OnStarted() override;
  void OnDestroyed() override;

  // Once per rise, with the new difficulty.
  vx::Event<Difficulties> SwitchedDifficulties;

private:
  void StartCounting() { _isCounting = true; }
  void StopCounting() { _isCounting = false; }
  void RaiseTo(Difficulties difficulties);

  float _mediumTimeThreshold = 0.0f;   // counted seconds before Easy -> Medium
  float _hardTimeThreshold = 0.0f;     // counted seconds before Medium -> Hard
  float _veryHardTimeThreshold = 0.0f; // counted seconds before Hard -> VeryHard
  bool _isCounting = false;
  Difficulties _difficulties = Difficulties::Easy; // reached so far
  float _timer = 0.0f;                             // counted seconds; OnFrame is the only writer
};

} // namespace voltrix
