#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ads/IAdsInitializationListener.h"
#include "engine/ads/IAdsLoadListener.h"
#include "engine/ads/IAdsShowListener.h"
#include "engine/time/Handles.h"
#include "engine/time/TimedTask.h"
#include "game/ads/IAdsService.h"

namespace voltrix {

class ITimedTaskRunner;

// Initializes the advertising network at boot, keeps one rewarded video loaded for the one placement,
// shows it on request and reports how it ended. The network answers on the main loop, in later frames, and
// holds this service weakly as its listener. A failed initialization is followed by a new initialization,
// and a load that fails, a show that fails and a video that ends in an unknown state by a new load, after a
// delay of real time that doubles with each failure in a row (FirstRetrySeconds up to MaxRetrySeconds) and
// starts again from FirstRetrySeconds once the network is up or a video has loaded: one bad answer, even at
// start, does not end the videos for the whole session.
//
// Every callback is traced as "ad <callback> <args>" ("ad OnShowComplete Rewarded_Android Completed").
class AdsService final : public IAdsService,
                         public vx::IAdsInitializationListener,
                         public vx::IAdsLoadListener,
                         public vx::IAdsShowListener {
public:
  // The one placement used, on every platform.
  static constexpr const char* RewardedVideoPlacementId = "Rewarded_Android";
  static constexpr float FirstRetrySeconds = 1.0f; // real seconds before the first retry after a failure
  static constexpr float MaxRetrySeconds = 32.0f;

  // Retries run as timed tasks on `timedTaskRunner` (the persistent bootstrapper); without one a failure
  // is not retried.
  explicit AdsService(ITimedTaskRunner* timedTaskRunner = nullptr) : _timedTaskRunner(timedTaskRunner) {}

  vx::Event<>& RewardedVideoReady() override { return _rewardedVideoReady; }
  bool IsRewardedVideoReady() const override { return _isRewardedVideoReady; }
  // Reads the game identifiers from assets/Config/Ads.json (AdsSettings).
  void Initialize() override;
  void ShowRewardedVideo(std::function<void()> onVideoFinished) override;
  vx::Event<>& RewardedVideoSkipped() override { return _rewardedVideoSkipped; }
  vx::Event<>& RewardedVideoFailed() override { return _rewardedVideoFailed; }

  // The identifier chosen for the running platform; nothing on an unsupported platform.
  const std::optional<std::string>& GameId() const { return _gameId; }

  void OnInitializationComplete() override;
  void OnInitializationFailed(vx::AdsInitializationError error, std::string_view message) override;
  void OnAdLoaded(std::string_view placementId) override;
  void OnAdFailedToLoad(std::string_view placementId, vx::AdsLoadError error, std::string_view message) override;
  void OnShowFailure(std::string_view placementId, vx::AdsShowError error, std::string_view message) override;
  void OnShowStart(std::string_view placementId) override;
  void OnShowClick(std::string_view placementId) override;
  // Throws ArgumentOutOfRange ("showCompletionState") for a state outside Completed, Skipped and Unknown.
  void OnShowComplete(std::string_view placementId, vx::ShowCompletionState showCompletionState) override;

private:
  void InitializeNetwork();
  void LoadRewardedAd();
  void SetReady(bool ready);
  // After the current retry delay, initializes the network again if it is not up, else loads a video; and
  // doubles the delay for the next failure.
  void RetryLater();
  // Real time: the windows that offer a video stop the game's clock.
  vx::TimedTask RetryAfter(float seconds);

  std::optional<std::string> _gameId;
  std::function<void()> _onVideoFinished; // of the video being shown; empty when none
  bool _isRewardedVideoReady = false;
  bool _isInitialized = false; // the network reported its initialization complete
  vx::Event<> _rewardedVideoReady;
  vx::Event<> _rewardedVideoSkipped;
  vx::Event<> _rewardedVideoFailed;
  ITimedTaskRunner* _timedTaskRunner; // the persistent bootstrapper, or nothing
  vx::TaskHandle _retry;
  float _retryDelay = FirstRetrySeconds; // seconds
};

} // namespace voltrix
