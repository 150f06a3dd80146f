/*
 * Admits one owner at a time, known by source and id together, and hands the sink its press, moves
 * and release in viewport pixels. The last position sent is kept so that a cancel can release
 * there.
 */
#include "app/window/PointerRouter.h"

#include <algorithm>

namespace voltrix::app {

void PointerRouter::Route(const PointerSample& sample) {
  const Owner from{sample.source, sample.id};
  switch (sample.phase) {
  case PointerSample::Phase::Down:
    if (_owner || !_viewport.Contains(sample.position.x, sample.position.y)) return;
    _owner = from;
    _last = ToViewport(sample.position);
    _sink.Press(_last);
    return;
  case PointerSample::Phase::Move:
    // With no owner this differs too, so a mouse moving with no button held sends nothing.
    if (_owner != from) return;
    _last = ToViewport(sample.position);
    _sink.Move(_last);
    return;
  case PointerSample::Phase::Up:
    if (_owner != from) return;
    _owner.reset();
    _last = ToViewport(sample.position);
    _sink.Release(_last);
    return;
  }
}

void PointerRouter::Cancel() {
  if (!_owner) return;
  _owner.reset();
  _sink.Release(_last);
}

// With the viewport at x = 100 and 400 wide, 90 becomes 0, 250 becomes 150 and 620 becomes 400.
glm::vec2 PointerRouter::ToViewport(glm::vec2 p) const {
  // The last pixel's far edge is still inside, as the UI's hit test counts edges in.
  const float x = std::clamp(p.x - static_cast<float>(_viewport.x), 0.0f, static_cast<float>(_viewport.width));
  const float y = std::clamp(p.y - static_cast<float>(_viewport.y), 0.0f, static_cast<float>(_viewport.height));
  return {x, y};
}

} // namespace voltrix::app
