#pragma once
// RewardedAdItem: the offer of a rewarded video inside a window. Its button shows the advertising
// service's video; two sets of objects show whether a video is loaded, from the item's start on and at
// every change the service reports. A video that could not be shown gives the button back.
//
// The owning window calls Construct (from its own Construct), Initialize (from its Initialize), Subscribe
// (from SubscribeUpdates, after subscribing to the item's events) and CleanUp (from its CleanUp).
//
// Template fields: "_showAdButton": Button (required), "_adActiveObjects", "_adInactiveObjects": lists of
// objects.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace vx {
class Button;
class SceneObject;
} // namespace vx

namespace voltrix {

class IAdsService;

class RewardedAdItem final : public vx::Component {
public:
  void Configure(vx::ConfigReader& config) override;

  void Construct(IAdsService* adsService);
  void Initialize();
  void Subscribe();
  void CleanUp();
  vx::Button& ShowAdButton() const { return *_showAdButton; }

  vx::Event<> VideoFinished; // the video was watched to the end
  vx::Event<> VideoSkipped;  // the advertising service reported a skipped video
  vx::Event<> Clicked;       // the player pressed the button
  vx::Event<> VideoFailed;   // the video could not be shown or ended unknown: no reward, no skip

private:
  void OnShowAdClicked();
  void OnVideoFinished();
  void OnRewardedVideoSkipped();
  void OnRewardedVideoFailed();
  void RefreshAvailableAd();

  vx::Button* _showAdButton = nullptr;              // in the window's tree
  std::vector<vx::SceneObject*> _adActiveObjects;   // in the window's tree
  std::vector<vx::SceneObject*> _adInactiveObjects; // in the window's tree
  IAdsService* _adsService = nullptr;               // owned by the service container
  bool _showing = false;                            // this item asked for the video on screen
};

} // namespace voltrix
