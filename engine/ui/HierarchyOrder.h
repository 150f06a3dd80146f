#pragma once
// HierarchyOrder: whether one object comes before another in a depth-first walk of the world (roots in
// order, parents before children, earlier siblings first).

namespace vx {

class Transform;

class HierarchyOrder {
public:
  static bool Precedes(const Transform& a, const Transform& b);
};

} // namespace vx
