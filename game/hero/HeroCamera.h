#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace voltrix {

class HeroView;

// Sits on the level's camera and slides it sideways after the hero by a share of the hero's x, so a
// camera close enough to show the robot large still keeps it in view at both edges of the road. The
// floor under a still finger moves with the camera, which is what lets a short drag reach the curbs:
// a finger held over the robot keeps it there, wherever the road is.
class HeroCamera final : public vx::Component {
public:
  void Configure(vx::ConfigReader& config) override;
  void OnStarted() override;
  void OnAfterFrame() override;

  float Follow() const { return _follow; }

private:
  float _follow = 0.0f; // share of the hero's x the camera takes, 0..1
  float _baseX = 0.0f;  // the camera's own x, set in the scene
  vx::Ref<HeroView> _hero; // created by the level's factory after the camera; found at the first frame it exists
};

} // namespace voltrix
