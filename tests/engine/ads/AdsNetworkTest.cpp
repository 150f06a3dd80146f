/*
 * Drives the engine's ad network through initialize, load and show, and checks which answers a
 * listener gets, in what order and in which frame. Nothing is answered inside a call: a test makes
 * the call, runs frames, then compares the recorder's log with the expected lines. Failures and
 * hangs that the network's own state does not cause are scripted before the call they are meant
 * for. A video needs an initialized network and a load of its own, so tests that show one take
 * those steps first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ads/AdsNetwork.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace vx {
namespace {

using Lines = std::vector<std::string>;
// The expected log lines spell this name out as "Rewarded", so a change here has to be made there
// too.
constexpr std::string_view kPlacement = "Rewarded";

// Logs every answer ("loaded:Rewarded", "complete:Rewarded:Skipped", ...) with the frame it came in.
class AdsRecorder final : public IAdsInitializationListener, public IAdsLoadListener, public IAdsShowListener {
public:
  Lines log;
  // Grows in step with log, so entry i is the frame of line i. Tests that clear log leave this
  // alone, and after that the two no longer match by index.
  std::vector<std::uint64_t> frames;
  std::function<void()> afterInitialized;
  std::function<void()> afterLoaded;

  void OnInitializationComplete() override {
    Add("initialized");
    // The answer is logged before the hook runs, so a hook finds its own line already in log. The
    // first test relies on this when it expects exactly one line after calling Load from here.
    if (afterInitialized) afterInitialized();
  }
  void OnInitializationFailed(AdsInitializationError error, std::string_view) override {
    Add(std::string("init failed:") + NameOf(error));
  }
  void OnAdLoaded(std::string_view placement) override {
    Add("loaded:" + std::string(placement));
    if (afterLoaded) afterLoaded();
  }
  void OnAdFailedToLoad(std::string_view placement, AdsLoadError error, std::string_view) override {
    Add("load failed:" + std::string(placement) + ":" + NameOf(error));
  }
  void OnShowFailure(std::string_view placement, AdsShowError error, std::string_view) override {
    Add("show failed:" + std::string(placement) + ":" + NameOf(error));
  }
  void OnShowStart(std::string_view placement) override { Add("start:" + std::string(placement)); }
  void OnShowClick(std::string_view placement) override { Add("click:" + std::string(placement)); }
  void OnShowComplete(std::string_view placement, ShowCompletionState state) override {
    Add("complete:" + std::string(placement) + ":" + NameOf(state));
  }

private:
  void Add(std::string line) {
    log.push_back(std::move(line));
    frames.push_back(Time::FrameCount());
  }
};

// Calls the network from the middle of its first frame, as game code does.
class FirstFrameCall : public Component {
public:
  std::function<void()> call;
  void OnFrame() override {
    // The function is taken out and the member emptied before the call, so it runs once although
    // OnFrame comes again in later frames.
    if (call) std::exchange(call, nullptr)();
  }
};

class AdsNetworkTest : public test::EngineFixture {
protected:
  AdsNetwork& network = Engine::Current().Ads();
  AdsRecorder recorder;

  // Each step gets a frame of its own because its answer arrives in the next one, and a load asked
  // for before the network is initialized fails. Clearing the log at the end lets a test list just
  // the answers to its own calls.
  void InitializeAndLoad() {
    network.Initialize("1234567", false, &recorder);
    RunFrames(1);
    network.Load(kPlacement, &recorder);
    RunFrames(1);
    recorder.log.clear();
  }
};

TEST_F(AdsNetworkTest, AnswersComeInALaterFrameAndCallsFromAnswersWaitAFrameMore) {
  recorder.afterInitialized = [&] {
    network.Load(kPlacement, &recorder);
    EXPECT_EQ(recorder.log.size(), 1u) << "nothing is answered inside the call";
  };
  recorder.afterLoaded = [&] { network.Show(kPlacement, &recorder); };
  world().CreateObject("boot").AddComponent<FirstFrameCall>().call = [&] {
    network.Initialize("1234567", false, &recorder);
    EXPECT_TRUE(recorder.log.empty());
  };

  RunFrames(6);
  EXPECT_EQ(recorder.log, (Lines{"initialized", "loaded:Rewarded", "start:Rewarded", "complete:Rewarded:Completed"}));
  // The call from the first frame is answered in 2, the Load made inside that answer in 3, the
  // Show made inside that one starts in 4, and the video completes in 5. A nested call answered at
  // once would repeat a frame number.
  EXPECT_EQ(recorder.frames, (std::vector<std::uint64_t>{2, 3, 4, 5}));
}

TEST_F(AdsNetworkTest, ScriptedShowOutcomes) {
  struct Case {
    AdShowOutcome outcome;
    Lines expected;
  };
  const Case cases[] = {
      {AdShowOutcome::Complete, {"start:Rewarded", "complete:Rewarded:Completed"}},
      {AdShowOutcome::Skip, {"start:Rewarded", "complete:Rewarded:Skipped"}},
      {AdShowOutcome::Unknown, {"start:Rewarded", "complete:Rewarded:Unknown"}},
      {AdShowOutcome::Fail, {"show failed:Rewarded:InternalError"}},
      {AdShowOutcome::Hang, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    // Runs again for every case because a show uses up its load.
    InitializeAndLoad();
    network.Script().NextShow(c.outcome);
    network.Show(kPlacement, &recorder);
    // Far more frames than an answer takes, so the empty log of the Hang case means that no answer
    // came, not that it was still on its way.
    RunFrames(10);
    EXPECT_EQ(recorder.log, c.expected);
    EXPECT_EQ(network.ShowingVideo(), nullptr);
  }
}

TEST_F(AdsNetworkTest, InitializationNeedsAGameIdentifierOutsideTestMode) {
  struct Case {
    const char* gameId;
    bool testMode;
    std::optional<AdAnswer> scripted;
    Lines expected;
  };
  // An empty identifier passes in test mode and fails outside it. A scripted answer decides even
  // where the identifier is valid, and a hang leaves the log empty.
  const Case cases[] = {
      {"", true, {}, {"initialized"}},         {"", false, {}, {"init failed:InvalidArgument"}},
      {"1234567", false, {}, {"initialized"}}, {"1234567", true, AdAnswer::Fail, {"init failed:InternalError"}},
      {"1234567", true, AdAnswer::Hang, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.gameId + "' test mode " + (c.testMode ? "on" : "off"));
    recorder.log.clear();
    if (c.scripted) network.Script().NextInitialization(*c.scripted);
    network.Initialize(c.gameId, c.testMode, &recorder);
    RunFrames(3);
    EXPECT_EQ(recorder.log, c.expected);
  }
}

TEST_F(AdsNetworkTest, AShowNeedsAnInitializedNetworkALoadAndAFreeScreen) {
  network.Load(kPlacement, &recorder);
  network.Show(kPlacement, &recorder);
  RunFrames(1);
  EXPECT_EQ(recorder.log, (Lines{"load failed:Rewarded:NotInitialized", "show failed:Rewarded:NotInitialized"}));

  recorder.log.clear();
  network.Initialize("1234567", false, &recorder);
  RunFrames(1);
  network.Show(kPlacement, &recorder);
  // The script covers one load: this one ends in NoFill, while the unscripted Load further down
  // succeeds. The Show above was asked for before any load, so it is refused as NotReady.
  network.Script().NextLoad(AdAnswer::Fail);
  network.Load(kPlacement, &recorder);
  RunFrames(1);
  EXPECT_EQ(recorder.log, (Lines{"initialized", "show failed:Rewarded:NotReady", "load failed:Rewarded:NoFill"}));

  recorder.log.clear();
  network.Load(kPlacement, &recorder);
  RunFrames(1);
  network.Show(kPlacement, &recorder);
  // Asked for in the same frame as the first show, yet refused with AlreadyShowing and not queued:
  // the log has a single start and a single completion.
  network.Show(kPlacement, &recorder);
  RunFrames(3);
  network.Show(kPlacement, &recorder); // the first video used the load up
  RunFrames(1);
  EXPECT_EQ(recorder.log, (Lines{"loaded:Rewarded", "start:Rewarded", "show failed:Rewarded:AlreadyShowing",
                                 "complete:Rewarded:Completed", "show failed:Rewarded:NotReady"}));
}

TEST_F(AdsNetworkTest, TheVideoOnScreenRunsOnUnscaledTimeUntilSkippedOrOver) {
  network.SetVideoSeconds(5.0f);
  Time::SetScale(0.0f); // the game stands still while the video plays
  InitializeAndLoad();
  network.Show(kPlacement, &recorder);
  // The video is on screen as soon as Show returns, before its start has been reported.
  ASSERT_NE(network.ShowingVideo(), nullptr);
  EXPECT_EQ(network.ShowingVideo()->placementId, kPlacement);
  RunSeconds(0.5f);
  EXPECT_FALSE(network.ShowingVideo()->CanSkip());
  EXPECT_TRUE(network.ClickShow());
  RunSeconds(0.6f);
  EXPECT_TRUE(network.ShowingVideo()->CanSkip());
  // 0.5 s and 0.6 s have passed of a 5 s video, which leaves 3.9 s; the margin allows for time
  // moving in whole frames.
  EXPECT_NEAR(network.ShowingVideo()->SecondsLeft(), 3.9f, 0.05f);
  EXPECT_TRUE(network.FinishShow(ShowCompletionState::Skipped));
  EXPECT_EQ(network.ShowingVideo(), nullptr);
  // FinishShow takes the video off the screen at once, but its completion is reported in a later
  // frame.
  RunFrames(1);

  network.Load(kPlacement, &recorder);
  RunFrames(1);
  network.Show(kPlacement, &recorder);
  // 4.9 s stops just short of the 5 s length and the next 0.2 s crosses it, so the video ends by
  // itself, as Completed.
  RunSeconds(4.9f);
  EXPECT_NE(network.ShowingVideo(), nullptr);
  RunSeconds(0.2f);
  EXPECT_EQ(network.ShowingVideo(), nullptr);
  RunFrames(1);
  EXPECT_EQ(recorder.log, (Lines{"start:Rewarded", "click:Rewarded", "complete:Rewarded:Skipped", "loaded:Rewarded",
                                 "start:Rewarded", "complete:Rewarded:Completed"}));
}

TEST_F(AdsNetworkTest, ADestroyedListenerIsNotCalled) {
  auto gone = std::make_unique<AdsRecorder>();
  gone->afterInitialized = [] { ADD_FAILURE() << "called after destruction"; };
  network.Initialize("1234567", false, gone.get());
  network.Load(kPlacement, gone.get());
  // The recorder goes while both answers are still pending, so the network must notice that a
  // listener is gone before it delivers to it.
  gone.reset();
  RunFrames(2);
  EXPECT_TRUE(network.IsInitialized()) << "the answer still takes effect";
}

} // namespace
} // namespace vx
