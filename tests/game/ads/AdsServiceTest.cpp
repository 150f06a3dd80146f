#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ads/AdsNetwork.h"
#include "engine/core/Engine.h"
#include "engine/platform/ContentError.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Trace.h"
#include "engine/time/Time.h"
#include "game/ads/AdsService.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/ArgumentOutOfRange.h"
#include "support/EngineFixture.h"
#include "support/TestTimedTaskRunner.h"

namespace voltrix {
namespace {

// Reports handed directly to the service carry this placement; one loaded for another placement
// does not make a video ready.
constexpr const char* Placement = AdsService::RewardedVideoPlacementId;

// An ads service on the simulated network, with the shipped identifiers, its events counted; it retries
// on a runner of timed tasks like the game's. On a phone, where its log lines are information and warnings.
class Ads : public vx::test::EngineFixture {
protected:
  Ads() : runner(world().CreateObject("runner").AddComponent<test::TestTimedTaskRunner>()), ads(&runner) {
    vx::Device::SetPlatform(vx::RuntimePlatform::Android);
    vx::Trace::SetWriter([this](std::string_view event, std::string_view args) {
      if (event == "ad") adTrace.emplace_back(args);
    });
    ads.RewardedVideoReady().Subscribe(this, [this] { ++readyEvents; });
    ads.RewardedVideoSkipped().Subscribe(this, [this] { ++skippedEvents; });
    ads.RewardedVideoFailed().Subscribe(this, [this] { ++failedEvents; });
  }
  ~Ads() override {
    vx::Trace::SetWriter({});
  }

  vx::AdsNetwork& Network() { return engine().Ads(); }
  // Initialized, with the first video loaded.
  void Ready() {
    ads.Initialize();
    RunFrames(3);
    // A failed assertion here only leaves this helper, and the calling test carries on.
    ASSERT_TRUE(ads.IsRewardedVideoReady());
  }
  // Shows a video that ends `outcome`, counting the completion callback, and lets the network answer.
  void Watch(vx::AdShowOutcome outcome) {
    // The outcome has to be queued before the show that consumes it.
    Network().Script().NextShow(outcome);
    ads.ShowRewardedVideo([this] { ++finishedCalls; });
    RunFrames(3);
  }

  // Real seconds until a video is ready, with the game's clock stopped as the windows stop it; -1 when
  // none is within `limit`.
  float SecondsUntilReady(float limit) {
    // With the scale at zero, a retry timed by the game's clock would never come due, so a result
    // other than -1 after a failure shows that the delay runs in real time.
    vx::Time::SetScale(0.0f);
    float waited = 0.0f;
    // Time is counted in whole frames, and a video that is already ready gives 0.
    for (; !ads.IsRewardedVideoReady() && waited < limit; waited += kFrame)
      RunFrames(1);
    vx::Time::SetScale(1.0f);
    return ads.IsRewardedVideoReady() ? waited : -1.0f;
  }

  vx::LogCapture log;
  // Must stay declared before the service: members are initialized in this order, and the service
  // is given the runner's address.
  test::TestTimedTaskRunner& runner;
  AdsService ads;
  std::vector<std::string> adTrace;
  int readyEvents = 0;
  int skippedEvents = 0;
  int failedEvents = 0;
  int finishedCalls = 0;
};

TEST_F(Ads, TheIdentifierFollowsThePlatformAndInitializationIsAlwaysAsked) {
#if defined(__APPLE__)
  const std::optional<std::string> desktop = "5184301";
#else
  const std::optional<std::string> desktop = std::nullopt;
#endif
  struct Case {
    vx::RuntimePlatform platform;
    std::optional<std::string> gameId;
  } cases[] = {{vx::RuntimePlatform::Android, "5184301"},
               {vx::RuntimePlatform::IPhone, "5184300"},
               {vx::RuntimePlatform::Desktop, desktop}};
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::Device::PlatformName(c.platform));
    vx::Device::SetPlatform(c.platform);
    log.Clear();
    AdsService service;
    service.Initialize();
    EXPECT_EQ(service.GameId(), c.gameId);
    const vx::LogLevel level =
        c.platform == vx::RuntimePlatform::Desktop ? vx::LogLevel::Debug : vx::LogLevel::Warning;
    EXPECT_EQ(log.Contains(level, "Unsupported platform for ads"), !c.gameId.has_value());
    RunFrames(3);
    EXPECT_TRUE(service.IsRewardedVideoReady()) << "test videos need no identifier";
  }
}

TEST_F(Ads, OnTheDesktopTheNetworksChatterIsDebugButItsErrorsStayErrors) {
  vx::Device::SetPlatform(vx::RuntimePlatform::Desktop);
  Ready();
  Watch(vx::AdShowOutcome::Complete);
  Network().Script().NextShow(vx::AdShowOutcome::Fail);
  ads.ShowRewardedVideo([] {});
  RunFrames(3);
  EXPECT_TRUE(log.Contains(vx::LogLevel::Debug, "OnInitializationComplete"));
  EXPECT_TRUE(log.Contains(vx::LogLevel::Debug, "COMPLETED"));
  EXPECT_TRUE(log.Contains(vx::LogLevel::Error, "OnShowFailure"));
  for (const vx::LogCapture::Line& line : log.Lines())
    EXPECT_TRUE(line.level == vx::LogLevel::Debug || line.level == vx::LogLevel::Error) << line.text;
}

TEST_F(Ads, ReadinessFollowsWhetherAVideoIsLoaded) {
  EXPECT_FALSE(ads.IsRewardedVideoReady());
  Ready();
  EXPECT_EQ(readyEvents, 1);
  EXPECT_TRUE(log.Contains(vx::LogLevel::Info, "OnInitializationComplete"));

  // The first video is already loaded, so this answer goes to the load that follows the show.
  Network().Script().NextLoad(vx::AdAnswer::Hang);
  Watch(vx::AdShowOutcome::Complete);
  EXPECT_FALSE(ads.IsRewardedVideoReady()) << "the video was used up and the next one never came";
  // The event is raised on both changes: once when the video was loaded and once when it was used
  // up.
  EXPECT_EQ(readyEvents, 2) << "the change is reported";
}

// A failed load, a failed show and a video that ends unknown each lead to a new load a moment later, in
// real time: one bad answer must not end the videos until the game restarts.
TEST_F(Ads, EveryFailureIsFollowedByANewLoadAfterADelayThatGrows) {
  // Each scripted answer serves one load, so the fourth attempt is the first to succeed, after 1 +
  // 2 + 4 = 7 seconds of waiting.
  Network().Script().NextLoad(vx::AdAnswer::Fail);
  Network().Script().NextLoad(vx::AdAnswer::Fail);
  Network().Script().NextLoad(vx::AdAnswer::Fail);
  ads.Initialize();
  const float first = SecondsUntilReady(20.0f);
  EXPECT_GT(first, 1.0f + 2.0f + 4.0f) << "1, 2 and 4 s after the three failures";
  EXPECT_LT(first, 7.5f);
  EXPECT_TRUE(log.Contains(vx::LogLevel::Error, "OnAdFailedToLoad"));

  struct Case {
    const char* name;
    vx::AdShowOutcome outcome;
  } cases[] = {{"show fails", vx::AdShowOutcome::Fail}, {"ends unknown", vx::AdShowOutcome::Unknown}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter runs on across the cases, so each compares with its value before the show.
    const int failed = failedEvents;
    Watch(c.outcome);
    EXPECT_EQ(failedEvents, failed + 1);
    EXPECT_EQ(finishedCalls, 0);
    EXPECT_FALSE(ads.IsRewardedVideoReady());
    const float again = SecondsUntilReady(5.0f);
    // The last delay before this was 4 s, so about 1 s proves the reset. The bound is below 1
    // because the frames run while watching may already have used up part of the delay.
    EXPECT_GT(again, 0.9f) << "a loaded video resets the delay to its first step";
    EXPECT_LT(again, 1.2f);
  }
}

TEST_F(Ads, EachEndOfAVideoCallsRaisesAndReloadsAsItsStateSays) {
  struct Case {
    vx::AdShowOutcome outcome;
    const char* logLine;
    int finishedCalls;
    int skippedEvents;
    bool reloads;
    const char* trace;
  } cases[] = {
      {vx::AdShowOutcome::Complete, "COMPLETED", 1, 0, true, "OnShowComplete Rewarded_Android Completed"},
      {vx::AdShowOutcome::Skip, "SKIPPED", 0, 1, true, "OnShowComplete Rewarded_Android Skipped"},
      // Loaded again only after a delay.
      {vx::AdShowOutcome::Unknown, "UNKNOWN", 0, 0, false, "OnShowComplete Rewarded_Android Unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logLine);
    // A new service for each case starts without a stored callback or a loaded video, and its
    // counters start at zero.
    AdsService service;
    int finished = 0, skipped = 0, ready = 0;
    service.RewardedVideoSkipped().Subscribe(this, [&] { ++skipped; });
    service.RewardedVideoReady().Subscribe(this, [&] { ++ready; });
    service.Initialize();
    RunFrames(3);
    Network().Script().NextShow(c.outcome);
    service.ShowRewardedVideo([&] { ++finished; });
    RunFrames(4);
    EXPECT_EQ(finished, c.finishedCalls);
    EXPECT_EQ(skipped, c.skippedEvents);
    // Ready changes once for the load and once when the video is used up; an immediate reload
    // makes it three, while an unknown end stays at two within these frames.
    EXPECT_EQ(ready, c.reloads ? 3 : 2) << "loaded, used up, and loaded again at once";
    EXPECT_TRUE(log.Contains(vx::LogLevel::Info, c.logLine));
    EXPECT_NE(std::find(adTrace.begin(), adTrace.end(), c.trace), adTrace.end());

    // The callback went with the show: a second report without a new show calls nothing.
    service.OnShowComplete(Placement, vx::ShowCompletionState::Completed);
    // For the skipped and unknown ends this stays 0, so those ends drop the callback too, without
    // running it.
    EXPECT_EQ(finished, c.finishedCalls);
    // The handlers refer to counters local to this pass of the loop, which are destroyed before
    // the service is.
    service.RewardedVideoSkipped().UnsubscribeAll(this);
    service.RewardedVideoReady().UnsubscribeAll(this);
  }
}

TEST_F(Ads, AShowFailureOnlyLogsAndKeepsTheCallbackForTheNextReport) {
  ads.Initialize();
  // No frame has run since initialization was asked for, so there is no video yet and the show
  // fails.
  ads.ShowRewardedVideo([this] { ++finishedCalls; }); // before anything loaded
  RunFrames(3);
  EXPECT_TRUE(log.Contains(vx::LogLevel::Error, "OnShowFailure"));
  EXPECT_EQ(finishedCalls, 0);
  EXPECT_EQ(skippedEvents, 0);

  // Unlike a show that ends, a failed one leaves the callback stored, so this report still runs
  // it.
  ads.OnShowComplete(Placement, vx::ShowCompletionState::Completed);
  EXPECT_EQ(finishedCalls, 1);
}

// A network that does not start at boot is asked again after the same growing delay as a failed load
// (1, 2, 4 ... 32 s of real time): else no video is offered for the whole session.
struct InitializationCase {
  const char* name;
  std::vector<vx::AdAnswer> answers; // of the first initializations; later ones succeed
  float readyAfter;                  // seconds: the sum of the retry delays
  friend void PrintTo(const InitializationCase& c, std::ostream* out) { *out << c.name; }
};

class AdsInitialization : public Ads, public ::testing::WithParamInterface<InitializationCase> {};

TEST_P(AdsInitialization, IsRetriedAfterAGrowingDelayUntilTheNetworkIsUp) {
  const InitializationCase& c = GetParam();
  for (vx::AdAnswer answer : c.answers)
    Network().Script().NextInitialization(answer);
  ads.Initialize();
  const float ready = SecondsUntilReady(c.readyAfter + 10.0f);
  EXPECT_GT(ready, c.readyAfter);
  // Each answer takes a frame or two to arrive.
  EXPECT_LT(ready, c.readyAfter + 0.1f + 0.05f * static_cast<float>(c.answers.size()));

  const std::string failed = "OnInitializationFailed InternalError the network could not start";
  EXPECT_EQ(std::count(adTrace.begin(), adTrace.end(), failed), static_cast<std::ptrdiff_t>(c.answers.size()));
  EXPECT_EQ(adTrace.end()[-2], "OnInitializationComplete") << "then the first video loads";
  EXPECT_TRUE(log.Contains(vx::LogLevel::Error, "Ads initialization failed: InternalError - the network could not start"));

  // The network being up starts the delay over: a later failed load is retried after the first step.
  Network().Script().NextLoad(vx::AdAnswer::Fail);
  Watch(vx::AdShowOutcome::Complete);
  const float again = SecondsUntilReady(40.0f);
  EXPECT_GT(again, 0.9f);
  EXPECT_LT(again, 1.2f);
}

using vx::AdAnswer;
INSTANTIATE_TEST_SUITE_P(Ads, AdsInitialization,
                         ::testing::Values(InitializationCase{"OnceFailed", {AdAnswer::Fail}, 1.0f},
                                           InitializationCase{"ThreeTimesFailed",
                                                              {AdAnswer::Fail, AdAnswer::Fail, AdAnswer::Fail},
                                                              1.0f + 2.0f + 4.0f},
                                           // The seventh delay stays at the cap: 32 s, not 64.
                                           InitializationCase{"SevenTimesFailed",
                                                              std::vector<AdAnswer>(7, AdAnswer::Fail),
                                                              1.0f + 2.0f + 4.0f + 8.0f + 16.0f + 32.0f + 32.0f}),
                         [](const ::testing::TestParamInfo<InitializationCase>& tested) { return std::string(tested.param.name); });

TEST_F(Ads, AVideoLoadedForAnotherPlacementOnlyLogs) {
  ads.OnAdLoaded("Interstitial_Android");
  EXPECT_FALSE(ads.IsRewardedVideoReady());
  EXPECT_EQ(readyEvents, 0);
  EXPECT_TRUE(log.Contains(vx::LogLevel::Info, "OnAdLoaded"));
}

TEST_F(Ads, AnUnknownCompletionStateIsOutOfRangeAndChangesNothing) {
  // This stores the callback; no frames run afterwards, so only the reports made below can use it
  // up.
  ads.ShowRewardedVideo([this] { ++finishedCalls; });
  // A value outside the named states; it must be rejected before the callback is taken, or the
  // valid report at the end would find nothing to run.
  const auto invalid = static_cast<vx::ShowCompletionState>(7);
  try {
    ads.OnShowComplete(Placement, invalid);
    FAIL() << "expected ArgumentOutOfRange";
  } catch (const ArgumentOutOfRange& e) {
    EXPECT_EQ(e.ParamName(), "showCompletionState");
    EXPECT_EQ(e.ActualValue(), 7);
  }
  EXPECT_EQ(finishedCalls, 0);
  ads.OnShowComplete(Placement, vx::ShowCompletionState::Completed);
  EXPECT_EQ(finishedCalls, 1) << "the callback is still stored";
}

// Builds its own engine on the asset folder beside this source, because the fixture above runs
// with the shipped identifiers.
TEST(AdsSettingsTest, AnIdentifierThatIsNotSevenDigitsNamesTheField) {
  vx::EngineConfig config{std::filesystem::path(__FILE__).parent_path() / "assets"};
  vx::Engine engine(config);
  try {
    AdsSettings::Load(engine.GetTemplates());
    FAIL() << "expected a content error";
  } catch (const vx::ContentError& e) {
    // The message has to name both the file and the field, so that whoever edits the settings can
    // find the bad value.
    EXPECT_NE(std::string(e.what()).find("Ads.json: /IOSGameId: expected a string of seven decimal digits"),
              std::string::npos)
        << e.what();
  }
}

} // namespace
} // namespace voltrix
