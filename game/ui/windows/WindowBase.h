#pragma once
// WindowBase: the common life cycle of every window (every screen panel but the HUD).
//   1. creation, inside the template copy: OnAwake() takes the window, save/load and game-loop services from
//      the container and makes the close button remove the window;
//   2. the UI factory hands the window its dependencies (its own Construct, which stores these two);
//   3. start, at the window's first frame: Initialize(), then SubscribeUpdates();
//   4. removal of the window's scene object, which takes effect at the end of the frame;
//   5. destruction: CleanUp(), where a window drops its subscriptions to longer-lived objects.
// The services are owned by the service container and outlive every window.
//
// Template fields: "_closeButton": reference to a Button (required; by convention the child "CloseButton").

#include "engine/core/Component.h"
#include "game/ui/services/WindowId.h"

namespace vx {
class Button;
}

namespace voltrix {

class ISoundService;
class IPersistentProgressService;
class IWindowService;
class ISaveLoadService;
class IGameLoopService;

class WindowBase : public vx::Component {
public:
  void Configure(vx::ConfigReader& config) override;
  void OnCreated() final;
  void OnStarted() final;
  void OnDestroyed() final;

  void Construct(ISoundService* soundService, IPersistentProgressService* progressService);

  // Called by the UI factory once the window is set up: the window knows which one it is and the trace
  // reports "window <id> open" (and "window <id> close" when it is destroyed).
  void MarkOpened(WindowId windowId);
  WindowId Id() const { return _windowId; }
  // What the Back key does to the top window: clicks the close button when the player could (it is shown
  // and interactable). False when there is no such button.
  bool PressClose();
  // The button that Enter, Space or a pad's south button presses: what a player most often taps in this
  // window (the lobby's play, the fail window's restart, the continue window's video); by default the close
  // button.
  virtual vx::Button& MainButton() const { return *_closeButton; }

protected:
  WindowBase() = default;

  // Overrides call the base first. SoundService and ProgressService are not set yet here.
  virtual void OnAwake();
  virtual void Initialize() {}
  virtual void SubscribeUpdates() {}
  virtual void CleanUp() {}

  vx::Button& CloseButton() const { return *_closeButton; }
  // Removes the window's scene object at the end of this frame: every other handler of the current click
  // still runs with the window intact.
  void RemoveWindow();

private:
  vx::Button* _closeButton = nullptr; // in the window's own tree

protected:
  ISoundService* SoundService = nullptr;                 // set by Construct
  IPersistentProgressService* ProgressService = nullptr; // set by Construct
  IWindowService* WindowService = nullptr;               // set by OnAwake, from the container
  ISaveLoadService* SaveLoadService = nullptr;           // set by OnAwake, from the container
  IGameLoopService* GameLoopService = nullptr;           // set by OnAwake, from the container

private:
  WindowId _windowId = WindowId::Unknown; // named by the factory, for the trace
};

} // namespace voltrix
