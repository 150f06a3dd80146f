/*
 * Runs animations and sequences through the engine's frames and checks values, callback order and
 * which handles stay active. Creating an animation only registers it; the tween phase of later
 * frames steps it, at 60 frames per second. Appending an animation to a sequence hands its timing
 * and lifetime to the sequence. Handles become inert once the animation has completed, been killed
 * or lost its target, and calls on them then do nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace vx {
namespace {

// Gives animations without a target of their own something to be linked to.
class Host : public Component {};

class Tweening : public test::EngineFixture {};

TEST_F(Tweening, FloatEasesOutAndLandsOnItsTargetInTheFrameItsDurationEnds) {
  std::vector<float> values;
  int completions = 0;
  TweenHandle h =
      Tweens::Float(2.0f, 4.0f, 0.25f, [&](float v) { values.push_back(v); }).OnComplete([&] { ++completions; });
  EXPECT_TRUE(values.empty()) << "nothing steps inside the call";

  RunFrames(6); // 0.1 s: 0.4 of the way, out-quad 0.4 * (2 - 0.4) = 0.64
  EXPECT_NEAR(values.back(), 2.0f + 2.0f * 0.64f, 1e-4f);
  RunFrames(8);
  EXPECT_LT(values.back(), 4.0f);
  EXPECT_TRUE(h.IsActive());
  RunFrames(1); // the 15th frame reaches 0.25 s
  // Exact equality is intended: the last step writes the target itself, not an interpolated value
  // close to it.
  EXPECT_EQ(values.back(), 4.0f);
  EXPECT_EQ(values.size(), 15u);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(h.IsActive());

  RunFrames(5);
  // Neither form of Kill may act on a finished animation; a second completion here would count
  // twice.
  h.Kill();
  h.Kill(true);
  EXPECT_EQ(values.size(), 15u);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(Tweening, TimeScaleZeroHoldsAnimationsUnlessTheyIgnoreIt) {
  float scaled = 0.0f;
  float unscaled = 0.0f;
  Tweens::Float(0.0f, 1.0f, 0.5f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
  Tweens::Float(0.0f, 1.0f, 0.5f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetIgnoreTimeScale(true);
  RunFrames(6);
  Time::SetScale(0.0f);
  RunFrames(60);
  // The scaled animation stays at 0.1 s of its 0.5 s, which is 0.2, while the other one has used
  // the 60 frames to finish. The last 24 frames supply the missing 0.4 s.
  EXPECT_NEAR(scaled, 0.2f, 1e-5f);
  EXPECT_EQ(unscaled, 1.0f);
  Time::SetScale(1.0f);
  RunFrames(24);
  EXPECT_EQ(scaled, 1.0f);
}

TEST_F(Tweening, AxisAnimationsDriveOneAxisAndLeaveTheOthersFree) {
  SceneObject& section = world().CreateObject("section");
  section.GetTransform().SetLocalPosition({0.0f, 10.0f, 0.0f});
  SceneObject& zone = world().CreateObject("zone", &section.GetTransform());
  Transform& t = zone.GetTransform();
  t.SetLocalPosition({1.0f, 2.0f, 3.0f});
  Tweens::MoveY(t, 0.0f, 0.25f);               // world y 12 -> 0
  Tweens::MoveX(t, 5.0f, 0.25f, Space::Local); // local x 1 -> 5
  Tweens::ScaleY(t, 1.45f, 0.2f);
  for (int i = 0; i < 15; ++i) { // the section rides towards the camera meanwhile
    // Moving the parent changes the zone's world z in every frame. A MoveY that wrote back a whole
    // stored position would undo this; 15 steps of 0.5 take z from 3 to -4.5.
    section.GetTransform().SetLocalPosition(section.GetTransform().LocalPosition() - glm::vec3(0.0f, 0.0f, 0.5f));
    RunFrames(1);
  }
  EXPECT_FLOAT_EQ(t.Position().y, 0.0f);
  EXPECT_FLOAT_EQ(t.LocalPosition().x, 5.0f);
  EXPECT_FLOAT_EQ(t.Position().z, 3.0f - 7.5f);
  EXPECT_EQ(t.LocalScale(), glm::vec3(1.0f, 1.45f, 1.0f));
}

TEST_F(Tweening, SequenceRunsItsEntriesInTimeOrderWhenItReachesThem) {
  std::vector<std::pair<std::string, std::uint64_t>> log;
  // Builds a callback that records its label and the frame it ran in; the log is held by reference
  // and has to outlive the sequence.
  auto note = [&log](const char* what) { return [&log, what] { log.emplace_back(what, Time::FrameCount()); }; };
  TweenHandle slide = Tweens::Float(0.0f, 1.0f, 0.1f, nullptr).OnComplete(note("slide done"));
  SequenceHandle s = Tweens::Sequence();
  // The slide is placed after the interval and runs from 0.2 s to 0.3 s, although it was created
  // first. The callback inserted at 0 comes last in the code but first in time.
  s.AppendInterval(0.2f)
      .AppendCallback(note("after interval"))
      .Append(slide)
      .AppendCallback(note("at end"))
      .InsertCallback(0.0f, note("at zero"))
      .OnComplete(note("complete"));
  EXPECT_TRUE(log.empty()) << "a callback at 0 runs on the first step, not while building";
  EXPECT_FLOAT_EQ(s.Duration(), 0.3f);

  RunFrames(40);
  // 0.2 s is frame 12 and 0.3 s is frame 18. Three entries share frame 18, where the animation's
  // own completion comes first, then the callback after it, then the sequence's completion.
  const std::vector<std::pair<std::string, std::uint64_t>> expected{
      {"at zero", 1}, {"after interval", 12}, {"slide done", 18}, {"at end", 18}, {"complete", 18}};
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(slide.IsActive());
}

TEST_F(Tweening, LoopedSequenceRestartsFromItsBeginningEachTime) {
  // The robot's colour pulse: a 0.25 s fade-in and a 0.125 s fade-out, three times over, 1.125 s in all.
  int fadeIns = 0;
  int completions = 0;
  float x = -1.0f;
  TweenHandle in = Tweens::Float(0.0f, 1.0f, 0.25f, [&](float v) { x = v; }).OnComplete([&] { ++fadeIns; });
  TweenHandle out = Tweens::Float(1.0f, 0.0f, 0.125f, [&](float v) { x = v; });
  SequenceHandle pulse = Tweens::Sequence().Append(in).Append(out).SetLoops(3).OnComplete([&] { ++completions; });

  // One pass lasts 0.375 s, or 22.5 frames, so frame 23 is about 0.008 s into the second pass and
  // x is near 0.07.
  RunFrames(23); // 0.383 s: the second loop has begun afresh
  EXPECT_EQ(fadeIns, 1);
  EXPECT_LT(x, 0.1f);
  RunFrames(44); // 1.117 s
  EXPECT_EQ(fadeIns, 3);
  EXPECT_TRUE(pulse.IsActive());
  EXPECT_EQ(completions, 0);
  // Time left over at the end of a pass counts towards the next one: three passes take 67.5 frames
  // and end in frame 68. Rounding each pass up to 23 frames would end in frame 69.
  RunFrames(1); // 1.133 s
  EXPECT_FALSE(pulse.IsActive());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(x, 0.0f);
}

TEST_F(Tweening, KillStopsWithoutCompletingAndMakesEveryHandleInert) {
  int steps = 0;
  int completions = 0;
  TweenHandle glow = Tweens::Float(0.0f, 1.0f, 1.35f, [&](float) { ++steps; });
  SequenceHandle pulse =
      Tweens::Sequence().AppendInterval(0.2f).Append(glow).SetLoops(-1).OnComplete([&] { ++completions; });
  RunSeconds(10.0f);
  EXPECT_TRUE(pulse.IsActive()) << "endless";

  const int before = steps;
  pulse.Kill();
  EXPECT_FALSE(pulse.IsActive());
  // The animation belongs to the sequence, so killing the sequence ends it and makes its handle
  // inert as well.
  EXPECT_FALSE(glow.IsActive());
  RunFrames(10);
  pulse.Kill();
  glow.Kill(true);
  EXPECT_EQ(steps, before);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(Tweening, KillWithCompleteShowsTheEndAndRunsWhatIsLeft) {
  float value = 0.0f;
  std::vector<std::string> log;
  TweenHandle rise = Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
  SequenceHandle s =
      Tweens::Sequence().Append(rise).AppendCallback([&] { log.push_back("end"); }).SetLoops(-1).OnComplete([&] {
        log.push_back("complete");
      });
  RunFrames(3);
  // Completing an endless sequence finishes the current pass only: the value jumps to its end, the
  // remaining callback runs once, then the completion.
  s.Kill(true);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"end", "complete"}));
  EXPECT_FALSE(rise.IsActive());
}

TEST_F(Tweening, TrapZoneSequenceStretchesThenSlidesAndRepeatsFromWhereItIs) {
  SceneObject& zone = world().CreateObject("zone");
  Transform& t = zone.GetTransform();
  auto startAnimation = [&] {
    SequenceHandle s = Tweens::Sequence();
    // The stretch and the slide are independent animations started by callbacks, so the sequence
    // itself is over after 0.2 s while the slide still runs. The slide's target is computed when
    // its callback runs, not when the sequence is built, which lets a second run continue from the
    // new height.
    s.InsertCallback(0.0f, [&] { Tweens::ScaleY(t, 1.45f, 0.2f); })
        .AppendInterval(0.2f)
        .AppendCallback([&] { Tweens::MoveY(t, t.Position().y - 12.5f, 0.25f); })
        .OnComplete([s] { s.Kill(); }); // killing the completed sequence is harmless
  };
  startAnimation();
  RunFrames(1);
  EXPECT_EQ(t.LocalScale().y, 1.0f) << "an animation made in the tween phase steps from the next frame";
  // The stretch was created in frame 1 and needs 12 steps for its 0.2 s, so it finishes in frame
  // 13.
  RunFrames(12);
  EXPECT_FLOAT_EQ(t.LocalScale().y, 1.45f);
  RunFrames(20);
  EXPECT_FLOAT_EQ(t.Position().y, -12.5f);

  startAnimation(); // a second contact sinks a further 12.5 units
  RunFrames(40);
  EXPECT_FLOAT_EQ(t.Position().y, -25.0f);
  EXPECT_FLOAT_EQ(t.LocalScale().y, 1.45f);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(Tweening, CallbacksMayKillTheirOwnSequenceMidStep) {
  for (const bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    int first = 0;
    int later = 0;
    int completions = 0;
    SequenceHandle s = Tweens::Sequence();
    s.InsertCallback(0.0f,
                     [&] {
                       ++first;
                       // The handle is captured by reference because the callback needs it while
                       // the sequence is still being built. Both callbacks sit at time 0, so this
                       // kill happens with the second one still due in the same step.
                       s.Kill(complete);
                     })
        .InsertCallback(0.0f, [&] { ++later; })
        .AppendInterval(0.1f)
        .OnComplete([&] { ++completions; });
    RunFrames(10);
    // Completing from inside the callback must not run that callback again.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(later, complete ? 1 : 0) << "completing runs what is left, once";
    EXPECT_EQ(completions, complete ? 1 : 0);
    EXPECT_FALSE(s.IsActive());
  }
}

TEST_F(Tweening, AnimationEndsSilentlyWhenItsTargetOrOwnerIsDestroyed) {
  SceneObject& zone = world().CreateObject("zone");
  Host& host = world().CreateObject("host").AddComponent<Host>();
  SceneObject& shadow = world().CreateObject("shadow");
  int completions = 0;
  int steps = 0;
  int afterShadow = 0;
  TweenHandle move = Tweens::MoveY(zone.GetTransform(), -12.5f, 0.25f).OnComplete([&] { ++completions; });
  // A float animation has no object to watch, so the link ties its life to the component.
  TweenHandle linked = Tweens::Float(0.0f, 1.0f, 1.0f, [&](float) { ++steps; }).LinkTo(host);
  SequenceHandle s = Tweens::Sequence().Append(Tweens::ScaleX(shadow.GetTransform(), 2.0f, 0.5f)).AppendCallback([&] {
    ++afterShadow;
  });

  // Three frames put all the animations in progress, so the destruction hits them midway.
  RunFrames(3);
  world().Destroy(zone);
  world().Destroy(host.Owner());
  world().Destroy(shadow);
  RunFrames(1); // destroyed at the end of this frame
  // Taken after the frame that carries out the destruction, because the linked animation may still
  // step in that frame.
  const int stepsAtDeath = steps;
  RunFrames(40);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(linked.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(steps, stepsAtDeath);
  EXPECT_EQ(afterShadow, 1) << "the sequence drops its dead entry and runs on";
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweening, FullPoolHandsOutInertHandlesAndSaysSoOnce) {
  LogCapture log;
  std::vector<TweenHandle> all;
  for (std::size_t i = 0; i < TweenSystem::kCapacity; ++i)
    all.push_back(Tweens::Float(0.0f, 1.0f, 1.0f, nullptr));
  TweenHandle extra = Tweens::Float(0.0f, 1.0f, 1.0f, nullptr);
  // The chained calls work on an inert handle here and have to be harmless. This is the second
  // refusal, yet only one error is logged for both.
  SequenceHandle extraSequence = Tweens::Sequence().AppendInterval(1.0f).SetLoops(2);
  EXPECT_FALSE(extra.IsActive());
  EXPECT_FALSE(extraSequence.IsActive());
  extra.Kill();
  const auto errors = std::count_if(log.Lines().begin(), log.Lines().end(),
                                    [](const LogCapture::Line& l) { return l.level == LogLevel::Error; });
  EXPECT_EQ(errors, 1);

  // Killing one animation frees its slot at once, so the next request succeeds without a frame in
  // between.
  all.front().Kill();
  EXPECT_TRUE(Tweens::Float(0.0f, 1.0f, 1.0f, nullptr).IsActive());
}

} // namespace
} // namespace vx
