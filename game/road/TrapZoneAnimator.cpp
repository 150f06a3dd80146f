#include "game/road/TrapZoneAnimator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace voltrix {

VX_REGISTER_COMPONENT(TrapZoneAnimator);

void TrapZoneAnimator::StartAnimation() {
  if (!_rest) _rest = Rest{GetTransform().LocalPosition(), GetTransform().LocalScale()};
  // The tween library releases a sequence once it completes (right after the slide starts); the stretch
  // and the slide it started run on to their ends on their own.
  _sequence = vx::Tweens::Sequence();
  _sequence.AppendCallback([this] { Stretch(); })
      .AppendInterval(_intervalBetweenStretchAndSlide)
      .AppendCallback([this] { SlideDown(); })
      .LinkTo(*this);
}

void TrapZoneAnimator::Restore() {
  _sequence.Kill();
  _stretch.Kill();
  _slide.Kill();
  if (!_rest) return;
  GetTransform().SetLocalPosition(_rest->localPosition);
  GetTransform().SetLocalScale(_rest->localScale);
}

void TrapZoneAnimator::Stretch() { _stretch = vx::Tweens::ScaleY(GetTransform(), _valueScaleY, _durationStretching); }

void TrapZoneAnimator::SlideDown() {
  vx::Transform& zone = GetTransform();
  _slide = vx::Tweens::MoveY(zone, zone.Position().y - _offsetY, _durationSlideDown);
}

} // namespace voltrix
