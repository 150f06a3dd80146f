/*
 * Orders two transforms as a depth-first walk of the tree would meet them, by comparing their
 * paths from the root.
 */
#include "engine/ui/HierarchyOrder.h"

#include <array>
#include <cassert>

#include "engine/core/Transform.h"

namespace vx {

namespace {
constexpr int kMaxDepth = 64;

// The transforms from the root down to `t`.
int PathOf(const Transform& t, std::array<const Transform*, kMaxDepth>& path) {
  int depth = 0;
  for (const Transform* at = &t; at != nullptr; at = at->Parent())
    ++depth;
  assert(depth <= kMaxDepth && "hierarchy deeper than expected");
  int i = depth;
  for (const Transform* at = &t; at != nullptr && i > 0; at = at->Parent())
    path[static_cast<std::size_t>(--i)] = at;
  return depth;
}
} // namespace

// An object does not precede itself: the paths match throughout and the depths are equal.
bool HierarchyOrder::Precedes(const Transform& a, const Transform& b) {
  std::array<const Transform*, kMaxDepth> pathA{};
  std::array<const Transform*, kMaxDepth> pathB{};
  const int depthA = PathOf(a, pathA);
  const int depthB = PathOf(b, pathB);
  for (int i = 0; i < depthA && i < depthB; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    if (pathA[at] == pathB[at]) continue;
    // At the first difference the two share a parent or are both roots, so the sibling index
    // decides: everything under child 1 precedes everything under child 2.
    return pathA[at]->SiblingIndex() < pathB[at]->SiblingIndex();
  }
  // One lies on the other's path: the ancestor comes first.
  return depthA < depthB;
}

} // namespace vx
