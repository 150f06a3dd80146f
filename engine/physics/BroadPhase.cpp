#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vx {

namespace {
// Where a box begins along the sweep; a NaN box goes last (it overlaps nothing: every comparison with NaN
// is false).
float Start(const Aabb& box) { return std::isnan(box.min.z) ? std::numeric_limits<float>::infinity() : box.min.z; }
} // namespace

BroadPhase::BroadPhase(std::size_t boxCapacity) { _sorted.reserve(boxCapacity); }

void BroadPhase::Sort(std::span<const Aabb> boxes) {
  if (_sorted.size() != boxes.size()) {
    _sorted.clear();
    for (std::size_t i = 0; i < boxes.size(); ++i)
      _sorted.push_back(static_cast<std::uint32_t>(i));
  }
  // Insertion sort: linear on the nearly sorted order of the last step, and no buffer.
  for (std::size_t k = 1; k < _sorted.size(); ++k) {
    const std::uint32_t index = _sorted[k];
    const float start = Start(boxes[index]);
    std::size_t at = k;
    for (; at > 0 && Start(boxes[_sorted[at - 1]]) > start; --at)
      _sorted[at] = _sorted[at - 1];
    _sorted[at] = index;
  }
}

void BroadPhase::FindOverlaps(std::span<const Aabb> boxes, std::vector<Pair>& out) {
  out.clear();
  Sort(boxes);
  for (std::size_t k = 0; k < _sorted.size(); ++k) {
    const std::uint32_t a = _sorted[k];
    const Aabb& box = boxes[a];
    // Only boxes that begin before this one ends can meet it along z.
    for (std::size_t m = k + 1; m < _sorted.size() && Start(boxes[_sorted[m]]) <= box.max.z; ++m) {
      const std::uint32_t b = _sorted[m];
      if (box.Overlaps(boxes[b])) out.push_back(a < b ? Pair{a, b} : Pair{b, a});
    }
  }
  std::sort(out.begin(), out.end(), [](const Pair& x, const Pair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
}

} // namespace vx
