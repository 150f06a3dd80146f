#pragma once

#include "engine/core/Component.h"

namespace voltrix {

// The trap zone's answer to a contact: it stretches up, then slides down out of sight. Nothing restores it,
// so a touched zone stays stretched and sunk for the rest of the level, also after its section is laid
// again; a second contact stretches it again and sinks it further.
class TrapZoneAnimator final : public vx::Component {
public:
  void StartAnimation();

private:
  void Stretch();
  void SlideDown();

  // Fixed for every zone.
  float _durationSlideDown = 0.25f;             // seconds
  float _durationStretching = 0.2f;             // seconds
  float _valueScaleY = 1.45f;                   // local y scale reached by the stretch
  float _intervalBetweenStretchAndSlide = 0.2f; // seconds from the stretch's start to the slide's start
  float _offsetY = 12.5f;                       // world units the zone sinks
};

} // namespace voltrix
