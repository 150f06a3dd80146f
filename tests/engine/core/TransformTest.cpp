/*
 * Checks that world positions, rotations and scales stay right when something changes higher up a
 * chain of three transforms. Each step first reads the values through ReadAll, then changes one
 * transform and reads the leaf again. Without that first read, a value that was wrongly kept could
 * go unnoticed.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "support/EngineFixture.h"

namespace vx {
namespace {

// World values are kept between reads: every change up the chain must reach the whole subtree.
class TransformCache : public test::EngineFixture {
protected:
  // The chain is built in member order, root, middle, leaf, since each needs the one before as its
  // parent; keep the declarations below in that order.
  TransformCache()
      : root(world().CreateObject("root").GetTransform()), middle(world().CreateObject("middle", &root).GetTransform()),
        leaf(world().CreateObject("leaf", &middle).GetTransform()) {
    middle.SetLocalPosition({0, 1, 0});
    leaf.SetLocalPosition({0, 0, 1});
  }
  // Reads every kept value, so that the next change has something to make stale.
  void ReadAll() {
    for (Transform* t : {&root, &middle, &leaf}) {
      (void)t->WorldMatrix();
      (void)t->Rotation();
      (void)t->LossyScale();
    }
  }
  Transform& root;
  Transform& middle;
  Transform& leaf;
};

TEST_F(TransformCache, ChangesOfAnAncestorReachEveryDescendant) {
  ReadAll();
  root.SetLocalPosition({10, 0, 0});
  EXPECT_EQ(leaf.Position(), glm::vec3(10, 1, 1));
  ReadAll();
  root.SetLocalScale({2, 2, 2});
  // The offset (0, 1, 1) doubles to (0, 2, 2), and the root's own position is not scaled.
  EXPECT_EQ(leaf.Position(), glm::vec3(10, 2, 2));
  EXPECT_EQ(leaf.LossyScale(), glm::vec3(2, 2, 2));
  ReadAll();
  middle.SetLocalEulerAngles({0, 90, 0});
  // A quarter turn about y takes the leaf's z offset, 1 * 2, to x: 10 + 2 = 12.
  EXPECT_NEAR(leaf.Position().x, 12.0f, 1e-5f);
  EXPECT_NEAR(leaf.Position().z, 0.0f, 1e-5f);
  EXPECT_NEAR((leaf.Rotation() * glm::vec3(0, 0, 1)).x, 1.0f, 1e-5f) << "the leaf turns with its parent";
  ReadAll();
  leaf.SetPosition({0, 0, 0});
  EXPECT_NEAR(glm::length(leaf.Position()), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(glm::vec3(leaf.WorldMatrix()[3])), 0.0f, 1e-5f);
}

TEST_F(TransformCache, ReparentingKeepsOrDropsTheWorldPlacementAsAsked) {
  Transform& other = world().CreateObject("other").GetTransform();
  other.SetLocalPosition({0, 0, 5});
  ReadAll();
  leaf.SetParent(&other, false);
  // Local z 1 under a parent at z 5 gives 6.
  EXPECT_EQ(leaf.Position(), glm::vec3(0, 0, 6)) << "the new chain, local placement kept";
  ReadAll();
  leaf.SetParent(&middle);
  EXPECT_EQ(leaf.Position(), glm::vec3(0, 0, 6)) << "world placement kept";
  ReadAll();
  root.SetLocalPosition({1, 0, 0});
  EXPECT_EQ(leaf.Position(), glm::vec3(1, 0, 6)) << "and it follows its new ancestors";
}

} // namespace
} // namespace vx
