#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/EngineFixture.h"

namespace vx {
namespace {

using Lines = std::vector<std::string>;

// Logs "<object>.frame" and runs what it is told to during its frame.
class Walker : public Component {
public:
  Lines* log = nullptr;
  std::function<void()> duringFrame;
  void OnFrame() override {
    log->push_back(Owner().Name() + ".frame");
    if (duringFrame) std::exchange(duringFrame, nullptr)();
  }
};

// A phase visits its members in creation order as it reaches them, as a walk over the whole world would:
// what joins behind the one being visited is visited, what joined ahead of it or leaves is not.
class PhaseWalk : public test::EngineFixture {
protected:
  Walker& Add(const std::string& name) {
    Walker& w = world().CreateObject(name).AddComponent<Walker>();
    w.log = &log;
    return w;
  }
  Lines log;
};

TEST_F(PhaseWalk, JoiningAndLeavingDuringAPhaseFollowCreationOrder) {
  Walker& a = Add("a");
  Walker& b = Add("b");
  Walker& c = Add("c");
  Walker& d = Add("d");
  RunFrames(1); // all started
  c.Owner().SetActive(false);
  log.clear();

  a.duringFrame = [&] {
    b.Owner().SetActive(false); // ahead, leaving: not visited
    c.Owner().SetActive(true);  // ahead, joining: visited
  };
  d.duringFrame = [&] {
    b.Owner().SetActive(true); // behind, joining: waits for the next frame
    Add("late");               // created during the phase: next frame, after its start
  };
  RunFrames(1);
  EXPECT_EQ(log, (Lines{"a.frame", "c.frame", "d.frame"}));
  log.clear();
  RunFrames(1);
  EXPECT_EQ(log, (Lines{"a.frame", "b.frame", "c.frame", "d.frame", "late.frame"}));
}

TEST_F(PhaseWalk, AComponentLeavingAndRejoiningInItsOwnFrameKeepsItsPlace) {
  Walker& a = Add("a");
  Add("b");
  RunFrames(1);
  log.clear();
  a.duringFrame = [&] {
    a.Owner().SetActive(false);
    a.Owner().SetActive(true);
  };
  RunFrames(2);
  EXPECT_EQ(log, (Lines{"a.frame", "b.frame", "a.frame", "b.frame"}));
}

} // namespace
} // namespace vx
