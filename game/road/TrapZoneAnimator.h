#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

namespace voltrix {

// The trap zone's answer to a contact: it stretches up, then slides down out of sight. It stays sunk until
// its section is recycled, which brings it back up as it was laid.
class TrapZoneAnimator final : public vx::Component {
public:
  void StartAnimation();
  // Stops the animation and puts the zone back where and as large as it was before its first contact.
  void Restore();

private:
  void Stretch();
  void SlideDown();

  // Fixed for every zone.
  float _durationSlideDown = 0.25f;             // seconds
  float _durationStretching = 0.2f;             // seconds
  float _valueScaleY = 1.45f;                   // local y scale reached by the stretch
  float _intervalBetweenStretchAndSlide = 0.2f; // seconds from the stretch's start to the slide's start
  float _offsetY = 12.5f;                       // world units the zone sinks

  struct Rest {
    glm::vec3 localPosition;
    glm::vec3 localScale;
  };
  std::optional<Rest> _rest; // taken at the first contact
  vx::SequenceHandle _sequence;
  vx::TweenHandle _stretch;
  vx::TweenHandle _slide;
};

} // namespace voltrix
