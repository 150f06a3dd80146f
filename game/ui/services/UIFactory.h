#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/services/progress/ProgressParticipants.h"
#include "game/ui/services/IUIFactory.h"
#include "game/ui/services/WindowId.h"

namespace vx {
class SceneObject;
}

namespace voltrix {

class IAssetProvider;
class IStaticDataService;
class GameStateMachine;
class IPersistentProgressService;
class ISoundService;
class IAdsService;
class WindowBase;

// Builds the UI root from its template and each window from its configured template, as a child of the
// root, then hands the window its dependencies. The services and the state machine outlive the factory's
// every window.
//
// A missing configuration, a window requested while no UI root exists, or a template without the expected
// window class is logged as an error and nothing more is done for that window.
class UIFactory final : public IUIFactory {
public:
  UIFactory(IAssetProvider* assetProvider, IStaticDataService* staticData, GameStateMachine* gameStateMachine,
            IPersistentProgressService* progressService, ISoundService* soundService, IAdsService* adsService);

  const std::vector<vx::Ref<ISavedProgress>>& ProgressWriters() const override { return _progress.Writers(); }
  const std::vector<vx::Ref<ISavedProgressReader>>& ProgressReaders() const override { return _progress.Readers(); }

  void CreateUIRoot() override;
  void CreatePause() override;
  void CreateLeaderboard() override;
  void CreateFail() override;
  void CreateContinue() override;
  void CreateLobby() override;
  void CreateSettings() override;

private:
  // Which windows' root components join the saved progress: none, those whose window component is found,
  // or every copy.
  enum class ProgressWatch { None, IfWindow, Always };
  struct WindowSetup {
    ProgressWatch progress = ProgressWatch::None;
    bool beneathOthers = false; // drawn beneath every other window
  };

  // Every window the same way: a copy of its template under the UI root, its window component of type T
  // found (`className` names it in the error), `construct` handing it its services, then marked opened.
  template <class T, class Construct>
  void Open(WindowId windowId, const char* className, WindowSetup setup, Construct construct);
  // A copy of the window's configured template under the UI root (its creation step has run), or nothing.
  vx::SceneObject* CreateWindow(WindowId windowId);
  // The window component of type T on the copy's root, or nothing (logged).
  template <class T> T* WindowOn(vx::SceneObject& window, const char* className) const;
  // The progress readers and writers among the components of the window's root object (not its children).
  void RegisterProgressWatcher(const vx::SceneObject& window);

  // Progress participants of the registered windows; destroyed windows' entries read as empty and are
  // dropped when the next window registers.
  ProgressParticipants _progress;
  IAssetProvider* _assetProvider;
  IStaticDataService* _staticData;
  GameStateMachine* _gameStateMachine;
  IPersistentProgressService* _progressService;
  ISoundService* _soundService;
  IAdsService* _adsService;
  vx::Ref<vx::Transform> _uiRoot; // the root created last; empty before the first and once its scene is gone
};

} // namespace voltrix
