#pragma once
// ContinueWindow: offered after a death, with the game stopped. A finished rewarded video revives the hero
// where it stands and the run goes on; the countdown (on real time, the game's clock stands still), the
// close button or a skipped video hand over to the fail window.
//
// The exits are exclusive: the window leaves by the first one taken, even when a close, the countdown's
// end and the video's answer fall into the same frame (its removal only takes effect at the frame's end).
//
// Template fields: those of WindowBase, "_delayBeforeTransition": seconds of the countdown (required),
// "_text": TextLabel of the countdown (required), "_adItem": RewardedAdItem (required).

#include <cstdint>

#include "game/ui/windows/WindowBase.h"

namespace vx {
class TextLabel;
}

namespace voltrix {

class IAdsService;
class ISoundService;
class IPersistentProgressService;
class RewardedAdItem;

class ContinueWindow final : public WindowBase {
public:
  void Configure(vx::ConfigReader& config) override;
  void OnFrame() override;

  // Called by the UI factory right after the window is created.
  void Construct(IAdsService* adsService, ISoundService* soundService, IPersistentProgressService* progressService);

  vx::Button& MainButton() const override;

protected:
  void OnAwake() override;
  void Initialize() override;
  void SubscribeUpdates() override;
  void CleanUp() override;

private:
  void ShowRemainingSeconds();
  void OnCLicked();
  void OnVideoFailed();
  void OnVideoFinished();
  void OpenGameOverWindow();
  void OpenFailWindow();
  void RestoreTimeScale();
  // True the first time only: every exit asks, and only the first one leaves.
  bool BeginLeaving();

  std::int32_t _delayBeforeTransition = 0; // seconds
  vx::TextLabel* _text = nullptr;          // in the window's tree
  RewardedAdItem* _adItem = nullptr;       // in the window's tree
  float _elapsedTime = 0.0f;               // real seconds since the last countdown step
  std::int32_t _numberOfSecondsRemaining = 0;
  bool _isClicked = false; // the video was asked for: the countdown stops for good
  bool _isLeaving = false;
};

} // namespace voltrix
