#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ads/IAdsInitializationListener.h"
#include "engine/ads/IAdsLoadListener.h"
#include "engine/ads/IAdsShowListener.h"
#include "game/ads/IAdsService.h"

namespace voltrix {

// Initializes the advertising network at boot, keeps one rewarded video loaded for the one placement,
// shows it on request and reports how it ended. The network answers on the main loop, in later frames, and
// holds this service weakly as its listener.
//
// Every callback is traced as "ad <callback> <args>" ("ad OnShowComplete Rewarded_Android Completed").
class AdsService final : public IAdsService,
                         public vx::IAdsInitializationListener,
                         public vx::IAdsLoadListener,
                         public vx::IAdsShowListener {
public:
  // The one placement used, on every platform.
  static constexpr const char* RewardedVideoPlacementId = "Rewarded_Android";

  vx::Event<>& RewardedVideoReady() override { return _rewardedVideoReady; }
  bool IsRewardedVideoReady() const override { return _isRewardedVideoReady; }
  // Reads the game identifiers from assets/Config/Ads.json (AdsSettings).
  void Initialize() override;
  void ShowRewardedVideo(std::function<void()> onVideoFinished) override;
  vx::Event<>& RewardedVideoSkipped() override { return _rewardedVideoSkipped; }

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
  void LoadRewardedAd();

  std::optional<std::string> _gameId;
  std::function<void()> _onVideoFinished; // of the video being shown; empty when none
  bool _isRewardedVideoReady = false;
  vx::Event<> _rewardedVideoReady;
  vx::Event<> _rewardedVideoSkipped;
};

} // namespace voltrix
