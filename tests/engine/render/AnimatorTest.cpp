/*
 * These tests step an engine frame by frame over the asset folder beside them and check what
 * animation does to child transforms, states and events. Parameters set on an animator take effect
 * when frames run, so each check follows a counted number of frames. The counts rest on a step of
 * 1/60 s: 6 frames are 0.1 s. The last test covers a clip that plays without a controller's
 * states.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "engine/render/AnimationEvents.h"
#include "engine/render/AnimationLibrary.h"
#include "engine/render/Animator.h"
#include "engine/render/ClipPlayer.h"
#include "support/EngineFixture.h"

namespace vx {
namespace {

class FallListener : public Component {
public:
  int falls = 0;
  void EndFalling() { ++falls; }
};
VX_REGISTER_COMPONENT(FallListener);
VX_ANIMATION_EVENT(FallListener, EndFalling);

// The folder is found from the path this source was compiled under, so that path must still lead
// to the assets when the tests run.
const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path() / "assets";

// The ids are computed from the names at compile time, so each string has to match the parameter's
// name in the controller exactly.
constexpr std::int32_t kSpeed = Animator::StringToId("Speed");
constexpr std::int32_t kSprint = Animator::StringToId("Sprint");
constexpr std::int32_t kIndex = Animator::StringToId("Index");
constexpr std::int32_t kDie = Animator::StringToId("Die");
constexpr std::int32_t kRun = Animator::StringToId("Run");
constexpr std::int32_t kBehaviour = Animator::StringToId("Behaviour");

class Animating : public test::EngineFixture {
protected:
  Animating() : EngineFixture(EngineConfig{kAssets}) {}

  // The robot template: Animator + FallListener on the root, a "Body" child the clips move.
  struct Robot {
    // These references point into the spawned object and are good only while it lives.
    Animator& animator;
    FallListener& listener;
    Transform& body;
  };
  // The template must supply both components and a Body descendant, because the lookups are
  // dereferenced directly.
  Robot Spawn() {
    SceneObject& robot = engine().GetTemplates().Instantiate("Robot");
    return {*robot.GetComponent<Animator>(), *robot.GetComponent<FallListener>(),
            robot.FindDescendant("Body")->GetTransform()};
  }
};

TEST_F(Animating, ClipMovesTheChildAtTheStatePaceAndLoops) {
  Robot robot = Spawn();
  // At normal pace the body rises one unit per second, so 30 frames of 1/60 s bring y to 0.5.
  RunFrames(30);
  EXPECT_EQ(robot.animator.CurrentStateName(), "Run");
  EXPECT_NEAR(robot.body.LocalPosition().y, 0.5f, 1e-5f);
  robot.animator.SetFloat(kSpeed, 2.0f); // the state's speed parameter
  // Six frames are 0.1 s, doubled by the speed to 0.2 s of clip time: 0.5 + 0.2 = 0.7.
  RunFrames(6);
  EXPECT_NEAR(robot.body.LocalPosition().y, 0.7f, 1e-5f);
  // Thirty frames at double speed are 1 s of clip time, a full lap, which lands on the same pose.
  RunFrames(30); // one more lap of the looping clip
  EXPECT_NEAR(robot.body.LocalPosition().y, 0.7f, 1e-5f);
}

TEST_F(Animating, TriggerStartsTheFallWhoseEndCallsTheListenerOnce) {
  Robot robot = Spawn();
  RunFrames(1);
  robot.animator.SetTrigger(kDie);
  RunFrames(1);
  EXPECT_EQ(robot.animator.CurrentStateName(), "Fall");
  EXPECT_FALSE(robot.animator.IsTriggerSet(kDie)) << "the transition consumed its trigger";

  // The frame that took the transition also advanced the fall by one step, so 28 more make 29 and
  // the thirtieth step reaches the end.
  RunFrames(28); // 29 steps of the 0.5 s fall
  EXPECT_EQ(robot.listener.falls, 0);
  RunFrames(1);
  EXPECT_EQ(robot.listener.falls, 1);
  EXPECT_NEAR(robot.body.LocalEulerAngles().x, 90.0f, 1e-3f);
  // A further second shows that the finished clip neither wraps around nor sends its event again.
  RunFrames(60);
  EXPECT_EQ(robot.listener.falls, 1);
  EXPECT_EQ(robot.animator.CurrentStateName(), "Fall");
}

TEST_F(Animating, TriggerStaysSetUntilATransitionCanTakeIt) {
  Robot robot = Spawn();
  robot.animator.SetTrigger(kRun); // nothing leaves Run on "Run"
  RunFrames(5);
  EXPECT_TRUE(robot.animator.IsTriggerSet(kRun));
  robot.animator.SetTrigger(kDie);
  // The pending Run trigger must survive the whole fall. A transition is decided before the clip
  // advances, so the end reached in this frame can be acted on only in the next one.
  RunFrames(30); // the fall's clip ends in this frame's step
  EXPECT_EQ(robot.animator.CurrentStateName(), "Fall");
  RunFrames(1); // Fall -> Run waits for the clip's end
  EXPECT_EQ(robot.animator.CurrentStateName(), "Run");
  EXPECT_FALSE(robot.animator.IsTriggerSet(kRun));
}

TEST_F(Animating, FloatConditionCrossFadesIntoTheNextState) {
  Robot robot = Spawn();
  robot.animator.SetFloat(kSpeed, 0.0f); // Run holds its first pose, y = 0
  RunFrames(1);
  robot.animator.SetFloat(kSprint, 1.0f);
  // After 0.1 s the blend weight is 0.1 / 0.25 = 0.4, and 0.4 of the way from 0 to 3 is 1.2.
  RunFrames(6); // 0.1 s of the 0.25 s fade towards Sprint's y = 3
  EXPECT_EQ(robot.animator.CurrentStateName(), "Sprint");
  EXPECT_TRUE(robot.animator.IsInTransition());
  EXPECT_NEAR(robot.body.LocalPosition().y, 1.2f, 1e-4f);
  // Nine more frames make 15 in all, exactly the 0.25 s of the fade.
  RunFrames(9);
  EXPECT_FALSE(robot.animator.IsInTransition());
  EXPECT_FLOAT_EQ(robot.body.LocalPosition().y, 3.0f);
  robot.animator.SetFloat(kSprint, 0.0f); // back at once: no fade on this transition
  RunFrames(1);
  EXPECT_EQ(robot.animator.CurrentStateName(), "Run");
  EXPECT_FLOAT_EQ(robot.body.LocalPosition().y, 0.0f);
}

TEST_F(Animating, IntegerConditionPicksTheBehaviourTheTriggerStarts) {
  struct Case {
    std::int32_t index;
    const char* state;
    bool triggerLeft;
  };
  // Index 0 matches no behaviour, so the robot stays in Run and the trigger remains set, unused.
  for (const Case c : {Case{1, "Wave1", false}, Case{2, "Wave2", false}, Case{0, "Run", true}}) {
    SCOPED_TRACE(c.index);
    Robot robot = Spawn();
    RunFrames(1);
    robot.animator.SetInteger(kIndex, c.index);
    robot.animator.SetTrigger(kBehaviour);
    RunFrames(1);
    EXPECT_EQ(robot.animator.CurrentStateName(), c.state);
    EXPECT_EQ(robot.animator.IsTriggerSet(kBehaviour), c.triggerLeft);
  }
}

TEST_F(Animating, ContentMistakesAreWarnedOnceNotEveryFrame) {
  // The capture has to exist before the controller is set, or a warning given at that moment would
  // be missed.
  LogCapture log;
  SceneObject& bare = world().CreateObject("bare");
  Animator& animator = bare.AddComponent<Animator>();
  animator.SetController(Engine::Current().Animations().Controller("Animations/Robot"));
  RunFrames(1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "EndFalling")) << "no component of 'bare' receives the fall's event";

  // Clearing drops the event warning, so the count below covers only the two parameter mistakes:
  // ten frames, one line for each.
  log.Clear();
  for (int i = 0; i < 10; ++i) {
    animator.SetFloat(Animator::StringToId("Turn"), 1.0f); // not in this controller
    animator.SetFloat(kDie, 1.0f);                         // a trigger, not a float
    RunFrames(1);
  }
  EXPECT_EQ(log.Lines().size(), 2u);
  animator.SetTrigger(kDie);
  // The fall takes 30 steps, so 31 frames are sure to pass the point where its event is sent.
  RunFrames(31);
  EXPECT_EQ(animator.CurrentStateName(), "Fall") << "an event nobody receives does nothing";
}

TEST_F(Animating, ClipPlayerLoopsItsClipOnTheTemplate) {
  // The item motion template: the model hovers and the shadow pulses in x and z; the shadow's y is its own.
  SceneObject& motion = engine().GetTemplates().Instantiate("ItemMotion");
  Transform& model = motion.FindDescendant("Model")->GetTransform();
  Transform& shadow = motion.FindDescendant("Shadow")->GetTransform();
  RunFrames(30);
  EXPECT_NEAR(model.LocalPosition().y, 1.5f, 1e-5f);
  EXPECT_NEAR(shadow.LocalScale().x, 0.75f, 1e-5f);
  EXPECT_NEAR(shadow.LocalScale().z, 0.75f, 1e-5f) << "smooth keys meet linear ones half way";
  EXPECT_FLOAT_EQ(shadow.LocalScale().y, 0.2f);
  // Two more seconds bring the model back to the same height, with a looser tolerance for the
  // rounding that builds up over the extra frames.
  RunFrames(120);
  EXPECT_NEAR(model.LocalPosition().y, 1.5f, 1e-4f);
}

} // namespace
} // namespace vx
