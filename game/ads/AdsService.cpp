#include "game/ads/AdsService.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "engine/ads/AdsNetwork.h"
#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Trace.h"
#include "engine/time/Time.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/ArgumentOutOfRange.h"
#include "game/flow/ITimedTaskRunner.h"

namespace voltrix {

namespace {

// The desktop build stands in for the editor: on macOS it uses the Android identifier.
#if defined(__APPLE__)
constexpr bool kDesktopUsesAndroidId = true;
#else
constexpr bool kDesktopUsesAndroidId = false;
#endif

constexpr bool kTestMode = true;

std::optional<std::string> GameIdFor(vx::RuntimePlatform platform, const AdsSettings& settings) {
  switch (platform) {
  case vx::RuntimePlatform::Android: return settings.AndroidGameId;
  case vx::RuntimePlatform::IPhone: return settings.IOSGameId;
  case vx::RuntimePlatform::Desktop:
    if (kDesktopUsesAndroidId) return settings.AndroidGameId;
    break;
  }
  return std::nullopt;
}

// "ad <callback> <arg> <arg>...", built only while the trace is on.
void TraceCallback(const char* callback, std::initializer_list<std::string_view> args = {}) {
  if (!vx::Trace::Enabled()) return;
  std::string line = callback;
  for (std::string_view arg : args) {
    line += ' ';
    line += arg;
  }
  vx::Trace::Emit("ad", line);
}

// On a phone the network's diagnostic lines are worth reading; on a desktop, where there are no real ads,
// they are chatter for whoever asks for debug lines.
void Diagnostic(vx::LogLevel onPhone, std::string_view text) {
  vx::Log::Write(vx::Device::Platform() == vx::RuntimePlatform::Desktop ? vx::LogLevel::Debug : onPhone, text);
}

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts)
    text += part;
  return text;
}

} // namespace

void AdsService::Initialize() {
  _gameId = GameIdFor(vx::Device::Platform(), AdsSettings::Load(vx::Engine::Current().GetTemplates()));
  if (!_gameId) Diagnostic(vx::LogLevel::Warning, "Unsupported platform for ads");
  InitializeNetwork();
}

// Asked on every platform, also without an identifier: test videos need none.
void AdsService::InitializeNetwork() {
  if (_timedTaskRunner != nullptr) _timedTaskRunner->StopTimedTask(_retry);
  vx::Engine::Current().Ads().Initialize(_gameId.value_or(""), kTestMode, this);
}

void AdsService::LoadRewardedAd() {
  if (_timedTaskRunner != nullptr) _timedTaskRunner->StopTimedTask(_retry);
  vx::Engine::Current().Ads().Load(RewardedVideoPlacementId, this);
}

// Raised on every load, and once when the loaded video is gone.
void AdsService::SetReady(bool ready) {
  if (!ready && !_isRewardedVideoReady) return;
  _isRewardedVideoReady = ready;
  _rewardedVideoReady.Raise();
}

void AdsService::RetryLater() {
  if (_timedTaskRunner == nullptr) return;
  _timedTaskRunner->StopTimedTask(_retry);
  _retry = _timedTaskRunner->StartTimedTask(RetryAfter(_retryDelay));
  _retryDelay = std::min(_retryDelay * 2.0f, MaxRetrySeconds);
}

vx::TimedTask AdsService::RetryAfter(float seconds) {
  for (float waited = 0.0f; waited < seconds; waited += vx::Time::UnscaledDelta())
    co_await vx::NextFrame();
  _retry = {};
  // A load cannot succeed before the network is up (a show that failed while it was down lands here too).
  if (_isInitialized) LoadRewardedAd();
  else InitializeNetwork();
}

// Each video uses up its load: until the next one has loaded, none is ready.
void AdsService::ShowRewardedVideo(std::function<void()> onVideoFinished) {
  vx::Engine::Current().Ads().Show(RewardedVideoPlacementId, this);
  _onVideoFinished = std::move(onVideoFinished);
  SetReady(false);
}

void AdsService::OnInitializationComplete() {
  TraceCallback("OnInitializationComplete");
  Diagnostic(vx::LogLevel::Info, "OnInitializationComplete");
  _isInitialized = true;
  _retryDelay = FirstRetrySeconds;
  LoadRewardedAd();
}

void AdsService::OnInitializationFailed(vx::AdsInitializationError error, std::string_view message) {
  TraceCallback("OnInitializationFailed", {vx::NameOf(error), message});
  vx::Log::Error(Joined({"Ads initialization failed: ", vx::NameOf(error), " - ", message}));
  RetryLater();
}

void AdsService::OnAdLoaded(std::string_view placementId) {
  TraceCallback("OnAdLoaded", {placementId});
  Diagnostic(vx::LogLevel::Info, Joined({"OnAdLoaded: ", placementId}));
  if (placementId != RewardedVideoPlacementId) return;
  _retryDelay = FirstRetrySeconds;
  SetReady(true);
}

void AdsService::OnAdFailedToLoad(std::string_view placementId, vx::AdsLoadError error, std::string_view message) {
  TraceCallback("OnAdFailedToLoad", {placementId, vx::NameOf(error), message});
  vx::Log::Error(Joined({"OnAdFailedToLoad: ", placementId, " ", vx::NameOf(error), " - ", message}));
  if (placementId != RewardedVideoPlacementId) return;
  SetReady(false);
  RetryLater();
}

void AdsService::OnShowFailure(std::string_view placementId, vx::AdsShowError error, std::string_view message) {
  TraceCallback("OnShowFailure", {placementId, vx::NameOf(error), message});
  // The completion callback stays stored until the next show replaces it.
  vx::Log::Error(Joined({"OnShowFailure: ", placementId, " ", vx::NameOf(error), " - ", message}));
  if (placementId != RewardedVideoPlacementId) return;
  // Whatever was loaded is not to be trusted any more: load afresh.
  SetReady(false);
  RetryLater();
  _rewardedVideoFailed.Raise();
}

void AdsService::OnShowStart(std::string_view placementId) { TraceCallback("OnShowStart", {placementId}); }

void AdsService::OnShowClick(std::string_view placementId) {
  TraceCallback("OnShowClick", {placementId});
  Diagnostic(vx::LogLevel::Info, Joined({"OnShowClick: ", placementId}));
}

void AdsService::OnShowComplete(std::string_view placementId, vx::ShowCompletionState showCompletionState) {
  TraceCallback("OnShowComplete", {placementId, vx::NameOf(showCompletionState)});
  // Taken out before anything runs, so a callback that shows the next video keeps that video's callback.
  std::function<void()> onVideoFinished = std::move(_onVideoFinished);
  _onVideoFinished = nullptr;
  switch (showCompletionState) {
  case vx::ShowCompletionState::Unknown:
    Diagnostic(vx::LogLevel::Info, "UNKNOWN");
    RetryLater();
    _rewardedVideoFailed.Raise();
    return;
  case vx::ShowCompletionState::Completed:
    if (onVideoFinished) onVideoFinished();
    Diagnostic(vx::LogLevel::Info, "COMPLETED");
    LoadRewardedAd();
    return;
  case vx::ShowCompletionState::Skipped:
    Diagnostic(vx::LogLevel::Info, "SKIPPED");
    _rewardedVideoSkipped.Raise();
    LoadRewardedAd();
    return;
  }
  _onVideoFinished = std::move(onVideoFinished);
  throw ArgumentOutOfRange("showCompletionState", static_cast<std::int64_t>(showCompletionState));
}

} // namespace voltrix
