/*
 * Checks when component hooks run and what the world does to objects that are deactivated,
 * destroyed, kept across scenes or moved under a parent. A Recorder writes each hook to one global
 * list, and the tests run frames by hand and compare that list with the expected order. Creation
 * and enabling happen inside AddComponent, while start and frame hooks need a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "support/EngineFixture.h"

namespace vx {
namespace {

// Global, so it outlives the objects and the fixture; SetUp empties it so that no test sees the
// hooks of the one before.
std::vector<std::string> g_hooks;

// Records which hooks fired, in order.
class Recorder : public Component {
public:
  std::string label = "r";
  void OnCreated() override { g_hooks.push_back(label + ".created"); }
  void OnEnabled() override { g_hooks.push_back(label + ".enabled"); }
  void OnStarted() override { g_hooks.push_back(label + ".started"); }
  void OnFrame() override { g_hooks.push_back(label + ".frame"); }
  void OnAfterFrame() override { g_hooks.push_back(label + ".after"); }
  void OnDisabled() override { g_hooks.push_back(label + ".disabled"); }
  void OnDestroyed() override { g_hooks.push_back(label + ".destroyed"); }
};

class LifeCycle : public test::EngineFixture {
protected:
  void SetUp() override { g_hooks.clear(); }
};

TEST_F(LifeCycle, RunsHooksInOrderAndDestroysAtFrameEnd) {
  SceneObject& o = world().CreateObject("o");
  o.AddComponent<Recorder>();
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"r.created", "r.enabled"}));
  RunFrames(1);
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"r.created", "r.enabled", "r.started", "r.frame", "r.after"}));
  g_hooks.clear();
  Ref<SceneObject> ref(&o);
  world().Destroy(o);
  EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
  RunFrames(1);
  // The object still takes part in its last frame before it is disabled and destroyed.
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"r.frame", "r.after", "r.disabled", "r.destroyed"}));
  EXPECT_FALSE(ref);
}

#ifndef NDEBUG
// Reading through a Ref whose target is gone is a programming error, stopped where it happens.
TEST_F(LifeCycle, DereferencingAnEmptyRefAsserts) {
  SceneObject& o = world().CreateObject("o");
  Ref<SceneObject> ref(&o);
  world().Destroy(o);
  RunFrames(1);
  // The statement runs in a child process, which must die with a message containing this text; the
  // test process goes on.
  EXPECT_DEATH((void)(*ref).Name(), "empty Ref");
}
#endif

TEST_F(LifeCycle, DeactivationIsImmediateAndReachesTheSubtree) {
  SceneObject& parent = world().CreateObject("parent");
  SceneObject& child = world().CreateObject("child", &parent.GetTransform());
  // The label is set after AddComponent returns, so the first two hooks were logged as "r"; the
  // clear below drops them.
  child.AddComponent<Recorder>().label = "c";
  g_hooks.clear();
  parent.SetActive(false);
  // Logged without a frame being run, although only the parent was switched off.
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"c.disabled"}));
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_EQ(world().FindComponent<Recorder>(), nullptr) << "find by type sees active objects only";
  RunFrames(1);
  EXPECT_EQ(g_hooks.size(), 1u) << "inactive components get no frames and do not start";
  parent.SetActive(true);
  RunFrames(1);
  // The start hook comes only now, in the first frame in which the component is active, and after
  // its second enabling.
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"c.disabled", "c.enabled", "c.started", "c.frame", "c.after"}));
}

TEST_F(LifeCycle, FindByTagSeesActiveObjectsOnly) {
  SceneObject& a = world().CreateObject("a");
  a.SetTag("Point");
  EXPECT_EQ(world().FindWithTag("Point"), &a);
  a.SetActive(false);
  EXPECT_EQ(world().FindWithTag("Point"), nullptr);
}

TEST_F(LifeCycle, PersistentObjectsSurviveSceneReplacement) {
  SceneObject& keep = world().CreateObject("keep");
  keep.MarkPersistent();
  Ref<SceneObject> gone(&world().CreateObject("gone"));
  world().DestroyNonPersistent();
  // No frame has run: unlike Destroy, this call takes effect before it returns.
  EXPECT_FALSE(gone);
  ASSERT_EQ(world().Roots().size(), 1u);
  EXPECT_EQ(world().Roots()[0], &keep);
}

TEST_F(LifeCycle, WorldPositionFollowsTheParentChain) {
  SceneObject& parent = world().CreateObject("parent");
  parent.GetTransform().SetLocalPosition({1, 2, 3});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  SceneObject& child = world().CreateObject("child", &parent.GetTransform());
  child.GetTransform().SetLocalPosition({1, 0, 0});
  // Parent x 1 plus local x 1 times scale 2 gives 3.
  EXPECT_FLOAT_EQ(child.GetTransform().Position().x, 3.0f);
  child.GetTransform().SetPosition({0, 0, 0});
  // The inverse of the above: (0 - 1) / 2 = -0.5.
  EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().x, -0.5f);
  child.GetTransform().SetParent(nullptr);
  // The parent stands at y 2, so a child that kept its local position instead would now be at y
  // -1.
  EXPECT_FLOAT_EQ(child.GetTransform().Position().y, 0.0f) << "reparenting keeps the world position";
}

} // namespace
} // namespace vx
