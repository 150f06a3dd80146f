#pragma once
// BadgePop: shows its object with a pop (from small, past full size, settling at full size) and then a slow
// breathing swell for as long as it is shown. Runs on real time, so it plays in windows that stop the game.
//
// Template fields: "_duration": seconds of the pop (default 0.45), "_overshoot": the pop's largest scale
// (default 1.3), "_breath": the swell's share of the size (default 0.04).

#include "engine/core/Component.h"

namespace voltrix {

class BadgePop final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnFrame() override;

  // Shows the object and pops it from the start.
  void Play();
  bool Playing() const;
  // The scale `elapsed` seconds after Play.
  float ScaleAt(float elapsed) const;

private:
  float _duration = 0.45f; // seconds
  float _overshoot = 1.3f;
  float _breath = 0.04f;
  float _elapsed = 0.0f; // seconds since Play
};

} // namespace voltrix
