#pragma once
// BroadPhase: the pairs of boxes that overlap, found by a sweep along the road's axis (z): boxes sorted by
// their near end, each tested only against those that begin before it ends. A step costs about the boxes
// plus the boxes near each other, not the square of all of them.
//
// The pairs come out as index pairs (a, b), a < b, in ascending order of a, then b: the order a test of
// every pair against every other finds them in, so whatever is done with them happens in the same order.
// The sorted order is kept between calls: boxes move little from one step to the next, so re-sorting is
// nearly linear. Nothing is allocated while the boxes and
// pairs stay within the capacities.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Aabb.h"

namespace vx {

class BroadPhase {
public:
  struct Pair {
    std::uint32_t a;
    std::uint32_t b;
    friend bool operator==(const Pair&, const Pair&) = default;
  };

  explicit BroadPhase(std::size_t boxCapacity);

  // Replaces `out` with the overlapping pairs of `boxes`, in the order above. The order kept from the last
  // call is only where the sort starts, so the list may change between calls.
  void FindOverlaps(std::span<const Aabb> boxes, std::vector<Pair>& out);

private:
  void Sort(std::span<const Aabb> boxes);

  std::vector<std::uint32_t> _sorted; // box indices by where they begin along z
};

} // namespace vx
