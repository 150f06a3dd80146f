#include <gtest/gtest.h>

#include <cmath>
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

// What a transform's world values are, computed from the local placements alone, nothing kept.
glm::mat4 FreshWorldMatrix(const Transform& t) {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation());
  local = glm::scale(local, t.LocalScale());
  return t.Parent() != nullptr ? FreshWorldMatrix(*t.Parent()) * local : local;
}

void ExpectMatrixNear(const glm::mat4& actual, const glm::mat4& expected, const char* what) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      EXPECT_NEAR(actual[c][r], expected[c][r], 1e-4f * (1.0f + std::abs(expected[c][r]))) << what << " [" << c << "][" << r << "]";
}

// Moves keep the rotations, scales and the untranslated parts of the matrices and refresh only the
// translations; every mix of moves, turns, scalings and reads (or no reads) in between must still give
// what a fresh computation gives.
TEST_F(TransformCache, KeptValuesMatchAFreshComputationAfterAnyMixOfChanges) {
  enum class Change { Move, Turn, Scale, PlaceInWorld };
  struct Step {
    Transform* changed;
    Change change;
    glm::vec3 value;
    Transform* check; // read and compared afterwards; nullptr: nothing read, the next step finds it stale
  };
  const Step steps[] = {
      {&root, Change::Move, {10, 0, 0}, &leaf},
      {&root, Change::Move, {10, 0, -5}, nullptr},
      {&middle, Change::Move, {0, 2, 0}, &leaf},
      {&middle, Change::Turn, {0, 90, 0}, &middle},
      {&root, Change::Move, {3, 1, 4}, &leaf}, // a turned middle: the leaf's moved translation turns with it
      {&root, Change::Scale, {2, 0.5f, 2}, nullptr},
      {&root, Change::Move, {-1, 0, 7}, &leaf},
      {&leaf, Change::PlaceInWorld, {5, 5, 5}, &leaf},
      {&middle, Change::Move, {1, 1, 1}, &middle},
      {&root, Change::Turn, {30, 0, 10}, nullptr},
      {&middle, Change::Move, {0, -3, 2}, &leaf},
      {&root, Change::Move, {0, 0, 100}, &root},
  };
  for (const Step& step : steps) {
    switch (step.change) {
    case Change::Move: step.changed->SetLocalPosition(step.value); break;
    case Change::Turn: step.changed->SetLocalEulerAngles(step.value); break;
    case Change::Scale: step.changed->SetLocalScale(step.value); break;
    case Change::PlaceInWorld: step.changed->SetPosition(step.value); break;
    }
    if (step.check == nullptr) continue;
    const Transform& t = *step.check;
    const glm::mat4 fresh = FreshWorldMatrix(t);
    // An offset first, while the translations may still be stale; then the inverse, which must refresh the
    // world matrix it is derived from.
    const glm::vec3 offset = t.WorldVectorToLocal({1, 2, 3});
    const glm::vec4 expectedOffset = glm::inverse(fresh) * glm::vec4(1, 2, 3, 0);
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(offset[axis], expectedOffset[axis], 1e-4f);
    ExpectMatrixNear(t.InverseWorldMatrix(), glm::inverse(fresh), "inverse");
    ExpectMatrixNear(t.WorldMatrix(), fresh, "world");
    const glm::vec3 position = t.Position();
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(position[axis], fresh[3][axis], 1e-4f);
    const glm::vec3 turned = t.Rotation() * glm::vec3(0, 0, 1);
    const glm::vec3 expectedTurn = glm::normalize(glm::vec3(fresh * glm::vec4(0, 0, 1, 0)));
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(turned[axis], expectedTurn[axis], 1e-4f);
  }
  EXPECT_EQ(leaf.LossyScale(), glm::vec3(2, 0.5f, 2)) << "moves leave the kept scale alone";
}

} // namespace
} // namespace vx
