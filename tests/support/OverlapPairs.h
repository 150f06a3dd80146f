#pragma once
// The reference the physics sweep is tested against: every pair of boxes tested, in index order.

#include <ostream>
#include <span>
#include <vector>

#include "engine/physics/BroadPhase.h"

namespace vx {

inline void PrintTo(const BroadPhase::Pair& pair, std::ostream* os) { *os << "(" << pair.a << ", " << pair.b << ")"; }

namespace test {

inline std::vector<BroadPhase::Pair> EveryOverlappingPair(std::span<const Aabb> boxes) {
  std::vector<BroadPhase::Pair> pairs;
  for (std::uint32_t a = 0; a < boxes.size(); ++a)
    for (std::uint32_t b = a + 1; b < boxes.size(); ++b)
      if (boxes[a].Overlaps(boxes[b])) pairs.push_back({a, b});
  return pairs;
}

} // namespace test
} // namespace vx
