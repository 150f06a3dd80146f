#include "game/road/TrapZoneAnimator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace voltrix {

VX_REGISTER_COMPONENT(TrapZoneAnimator);

void TrapZoneAnimator::StartAnimation() {
  // The tween library releases a sequence once it completes (right after the slide starts); the stretch
  // and the slide it started run on to their ends on their own.
  vx::Tweens::Sequence()
      .AppendCallback([this] { Stretch(); })
      .AppendInterval(_intervalBetweenStretchAndSlide)
      .AppendCallback([this] { SlideDown(); })
      .LinkTo(*this);
}

void TrapZoneAnimator::Stretch() { vx::Tweens::ScaleY(GetTransform(), _valueScaleY, _durationStretching); }

void TrapZoneAnimator::SlideDown() {
  vx::Transform& zone = GetTransform();
  vx::Tweens::MoveY(zone, zone.Position().y - _offsetY, _durationSlideDown);
}

} // namespace voltrix
