/*
 * Runs the countdown between a death and the fail window, and revives the hero if the rewarded
 * video is watched to its end. OnFrame counts real seconds down while the ad item's events and the
 * close button compete with it. A click on the video pauses the count through _isClicked, and a
 * failed video resumes it. Each path that leaves passes BeginLeaving first, so _isLeaving lets
 * just one of them open the fail window or restart the run.
 */
#include "game/ui/windows/ContinueWindow.h"

#include <cassert>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/audio/ISoundService.h"
#include "game/hero/HeroAnimator.h"
#include "game/hero/HeroDeath.h"
#include "game/hero/HeroEnergy.h"
#include "game/hero/HeroView.h"
#include "game/road/RoadGenerator.h"
#include "game/services/gameloop/IGameLoopService.h"
#include "game/services/progress/IPersistentProgressService.h"
#include "game/services/saveload/ISaveLoadService.h"
#include "game/ui/services/IWindowService.h"
#include "game/ui/widgets/NumberText.h"
#include "game/ui/widgets/RewardedAdItem.h"

namespace voltrix {

VX_REGISTER_COMPONENT(ContinueWindow);

void ContinueWindow::Configure(vx::ConfigReader& config) {
  WindowBase::Configure(config);
  config.Required("_delayBeforeTransition", _delayBeforeTransition, vx::NotNegative);
  config.Reference("_text", _text);
  config.Reference("_adItem", _adItem);
}

void ContinueWindow::Construct(IAdsService* adsService, ISoundService* soundService,
                               IPersistentProgressService* progressService) {
  _adItem->Construct(adsService);
  WindowBase::Construct(soundService, progressService);
}

vx::Button& ContinueWindow::MainButton() const { return _adItem->ShowAdButton(); }

void ContinueWindow::OnAwake() {
  WindowBase::OnAwake();
  GameLoopService->SetMinTimeScale();
}

void ContinueWindow::Initialize() {
  _adItem->Initialize();
  _numberOfSecondsRemaining = _delayBeforeTransition;
  ShowRemainingSeconds();
}

// The item's events are hooked up before the item's own Subscribe. RestoreTimeScale is registered
// ahead of OpenGameOverWindow because the latter sets _isLeaving, after which RestoreTimeScale
// does nothing.
void ContinueWindow::SubscribeUpdates() {
  _adItem->VideoFinished.Subscribe(this, &ContinueWindow::OnVideoFinished);
  _adItem->Clicked.Subscribe(this, &ContinueWindow::OnCLicked);
  _adItem->VideoSkipped.Subscribe(this, &ContinueWindow::OpenFailWindow);
  _adItem->VideoFailed.Subscribe(this, &ContinueWindow::OnVideoFailed);
  _adItem->Subscribe();
  CloseButton().AddClickListener(this, &ContinueWindow::RestoreTimeScale);
  CloseButton().AddClickListener(this, &ContinueWindow::OpenGameOverWindow);
}

void ContinueWindow::CleanUp() {
  _adItem->CleanUp();
  _adItem->VideoFinished.Unsubscribe(this, &ContinueWindow::OnVideoFinished);
}

// Real time: the game's clock stands at 0 while the window is open. A player who is away (the game lost
// the focus) keeps the seconds left for when they come back.
void ContinueWindow::OnFrame() {
  if (_isClicked || _isLeaving || !vx::Engine::Current().HasFocus()) return;
  _elapsedTime += vx::Time::UnscaledDelta();
  // At most one step a frame: a frame of 2.5 seconds still takes off one second. With a delay of 3
  // the label goes 3, 2, 1, 0, each step needing slightly more than a second.
  if (_elapsedTime > 1.0f && _numberOfSecondsRemaining >= 1) {
    --_numberOfSecondsRemaining;
    ShowRemainingSeconds();
    _elapsedTime = 0.0f; // the part over a second is dropped
  }
  // Checked outside the step, so a delay of 0 leaves on the first frame that gets past the guard
  // above.
  if (_numberOfSecondsRemaining == 0) OpenGameOverWindow();
}

void ContinueWindow::ShowRemainingSeconds() { _text->SetText(NumberText(_numberOfSecondsRemaining, "0").View()); }

void ContinueWindow::OnCLicked() { _isClicked = true; }

// No video was watched: the countdown goes on from where the click stopped it.
void ContinueWindow::OnVideoFailed() { _isClicked = false; }

// The hero comes back where it fell, with the run's item count; the game loop state still listens for its
// next death.
void ContinueWindow::OnVideoFinished() {
  if (!BeginLeaving()) return;
  HeroView* hero = GameLoopService->HeroView().Get();
  RoadGenerator* road = GameLoopService->RoadGenerator().Get();
  assert(hero != nullptr && road != nullptr && "a continue window is only offered during a run");
  // The record and the hero's death are reset before SaveProgress, so the save is made after both
  // and not while the run still counts as lost.
  ProgressService->Progress()->WorldData.StateHeroData.SetStateHero(false);
  hero->Death().Reset();
  SaveLoadService->SaveProgress();
  hero->Animator().PlayRun();
  hero->Energy().StartReducing();
  hero->Energy().ResetEnergyValue();
  hero->Reset();
  road->StartMove();
  GameLoopService->SetMaxTimeScale();
  _adItem->VideoFinished.Unsubscribe(this, &ContinueWindow::OnVideoFinished);
  RemoveWindow();
}

// Does nothing once another exit was taken: a close click in the frame the countdown ends must not
// start the clock again behind the fail window.
void ContinueWindow::RestoreTimeScale() {
  if (_isLeaving) return;
  GameLoopService->SetMaxTimeScale();
}

void ContinueWindow::OpenGameOverWindow() {
  if (!BeginLeaving()) return;
  SoundService->PlaySound(SoundType::Buttons);
  WindowService->Open(WindowId::Fail);
  _adItem->Clicked.Unsubscribe(this, &ContinueWindow::OnCLicked);
  _adItem->VideoFinished.Unsubscribe(this, &ContinueWindow::OnVideoFinished);
  RemoveWindow();
}

// The way out for a skipped video; unlike OpenGameOverWindow it plays no button sound.
void ContinueWindow::OpenFailWindow() {
  if (!BeginLeaving()) return;
  WindowService->Open(WindowId::Fail);
  RemoveWindow();
}

// Call it before any side effect of an exit. If the countdown ends and a video finishes in one
// frame, the first caller gets true and the second gets false and returns with nothing changed.
bool ContinueWindow::BeginLeaving() {
  if (_isLeaving) return false;
  _isLeaving = true;
  return true;
}

} // namespace voltrix
