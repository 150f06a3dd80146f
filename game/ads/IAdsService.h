#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "game/services/IService.h"

namespace voltrix {

// The game's gateway to rewarded videos: keeps one video loaded, tells when one is ready, shows it and
// reports whether it was watched to the end or skipped. Events and callbacks arrive on the main loop.
class IAdsService : public IService {
public:
  // Raised each time a video for the placement has loaded, and when the loaded one is used up by a show
  // or lost: read IsRewardedVideoReady for which.
  virtual vx::Event<>& RewardedVideoReady() = 0;
  // True while a video for the placement is loaded and not yet shown.
  virtual bool IsRewardedVideoReady() const = 0;
  // Chooses the game identifier for the running platform and initializes the advertising network.
  virtual void Initialize() = 0;
  // Shows the video whether or not one is ready (checking is the caller's part); `onVideoFinished` runs
  // only if the video is watched to the end, and replaces the callback of an earlier show.
  virtual void ShowRewardedVideo(std::function<void()> onVideoFinished) = 0;
  // Raised when the player skipped the video.
  virtual vx::Event<>& RewardedVideoSkipped() = 0;
  // Raised when a show failed or its video ended in an unknown state: no reward, and the caller may offer
  // the video again once one is ready.
  virtual vx::Event<>& RewardedVideoFailed() = 0;
};

} // namespace voltrix
