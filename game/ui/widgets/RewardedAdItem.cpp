/*
 * Connects one button to the advertising service and passes the outcome of its video to the owning
 * window as events. A click marks the item as showing and asks for the video; a finish comes back
 * through the callback, a skip or a failure through the service's events. Availability is a
 * separate path: it switches the two object lists and does not touch the button.
 */
#include "game/ui/widgets/RewardedAdItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/ads/IAdsService.h"

namespace voltrix {

VX_REGISTER_COMPONENT(RewardedAdItem);

void RewardedAdItem::Configure(vx::ConfigReader& config) {
  config.Reference("_showAdButton", _showAdButton);
  config.ReferenceList("_adActiveObjects", _adActiveObjects);
  config.ReferenceList("_adInactiveObjects", _adInactiveObjects);
}

void RewardedAdItem::Construct(IAdsService* adsService) { _adsService = adsService; }

void RewardedAdItem::Initialize() { _showAdButton->AddClickListener(this, &RewardedAdItem::OnShowAdClicked); }

void RewardedAdItem::Subscribe() {
  _adsService->RewardedVideoReady().Subscribe(this, &RewardedAdItem::RefreshAvailableAd);
  _adsService->RewardedVideoSkipped().Subscribe(this, &RewardedAdItem::OnRewardedVideoSkipped);
  _adsService->RewardedVideoFailed().Subscribe(this, &RewardedAdItem::OnRewardedVideoFailed);
  // The event reports changes, so a video that loaded earlier has to be picked up by asking once
  // here.
  RefreshAvailableAd();
}

// Mirrors Subscribe: the service belongs to the container, not to the window, so a subscription
// added there needs its match here.
void RewardedAdItem::CleanUp() {
  _adsService->RewardedVideoReady().Unsubscribe(this, &RewardedAdItem::RefreshAvailableAd);
  _adsService->RewardedVideoSkipped().Unsubscribe(this, &RewardedAdItem::OnRewardedVideoSkipped);
  _adsService->RewardedVideoFailed().Unsubscribe(this, &RewardedAdItem::OnRewardedVideoFailed);
}

void RewardedAdItem::OnShowAdClicked() {
  // One video per item: the button stays off for the item's life.
  _showAdButton->SetInteractable(false);
  // Set before the service is called, so a failure reported from inside that call already counts
  // as this item's. Clicked is raised early for the same reason: ContinueWindow stops its
  // countdown on Clicked and resumes it on VideoFailed, and the reverse order would leave it
  // stopped.
  _showing = true;
  Clicked.Raise();
  // The video may end after the player has left the window: a gone item hears nothing.
  _adsService->ShowRewardedVideo([item = vx::Ref<RewardedAdItem>(this)] {
    if (RewardedAdItem* alive = item.Get()) alive->OnVideoFinished();
  });
}

void RewardedAdItem::OnVideoFinished() {
  _showing = false;
  VideoFinished.Raise();
}

void RewardedAdItem::OnRewardedVideoSkipped() {
  _showing = false;
  VideoSkipped.Raise();
}

// Nothing was watched: the offer stands again for the next video that loads.
void RewardedAdItem::OnRewardedVideoFailed() {
  // The failure event belongs to the service, so an item that did not ask for the video ignores
  // it.
  if (!_showing) return;
  _showing = false;
  _showAdButton->SetInteractable(true);
  VideoFailed.Raise();
}

void RewardedAdItem::RefreshAvailableAd() {
  const bool ready = _adsService->IsRewardedVideoReady();
  for (vx::SceneObject* object : _adActiveObjects)
    object->SetActive(ready);
  for (vx::SceneObject* object : _adInactiveObjects)
    object->SetActive(!ready);
}

} // namespace voltrix
