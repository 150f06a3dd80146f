/*
 * Runs the life cycle shared by the windows: the engine's callbacks are final here and pass
 * control to the virtual steps a window overrides. The services come from the container at
 * creation, the other two dependencies through Construct, and both must be in place before the
 * window starts.
 */
#include "game/ui/windows/WindowBase.h"

#include <string>

#include "engine/core/Config.h"
#include "engine/core/World.h"
#include "engine/platform/Trace.h"
#include "engine/ui/Button.h"
#include "game/services/AllServices.h"
#include "game/services/gameloop/IGameLoopService.h"
#include "game/services/saveload/ISaveLoadService.h"
#include "game/ui/services/IWindowService.h"

namespace voltrix {

namespace {

void TraceWindow(WindowId windowId, const char* what) {
  // Leaves before the string is built, so a run without tracing pays nothing for it.
  if (!vx::Trace::Enabled()) return;
  vx::Trace::Emit("window", std::string(WindowIdName(windowId)) + " " + what);
}

} // namespace

void WindowBase::Configure(vx::ConfigReader& config) {
  config.Reference("_closeButton", _closeButton);
}

void WindowBase::OnCreated() { OnAwake(); }

void WindowBase::OnStarted() {
  Initialize();
  SubscribeUpdates();
}

void WindowBase::OnDestroyed() {
  CleanUp();
  // A window that was never given an id through MarkOpened reported no opening, so it reports no
  // closing either.
  if (_windowId != WindowId::Unknown) TraceWindow(_windowId, "close");
}

void WindowBase::Construct(ISoundService* soundService, IPersistentProgressService* progressService) {
  SoundService = soundService;
  ProgressService = progressService;
}

void WindowBase::MarkOpened(WindowId windowId) {
  _windowId = windowId;
  TraceWindow(windowId, "open");
}

bool WindowBase::PressClose() {
  // A refused press leaves the window open and tells the caller that nothing was clicked.
  if (!_closeButton->IsInteractable()) return false;
  _closeButton->Click();
  return true;
}

void WindowBase::OnAwake() {
  AllServices& services = AllServices::Container();
  WindowService = services.Single<IWindowService>();
  SaveLoadService = services.Single<ISaveLoadService>();
  GameLoopService = services.Single<IGameLoopService>();
  _closeButton->AddClickListener(this, &WindowBase::RemoveWindow);
}

void WindowBase::RemoveWindow() { Owner().GetWorld().Destroy(Owner()); }

} // namespace voltrix
