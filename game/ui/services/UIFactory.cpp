/*
 * Creates a scene's UI root and the windows beneath it, with every window going through the single
 * template method Open. The Create methods supply just what differs: the identifier, the class
 * name for the error text, the setup and a lambda that passes the services. CreateUIRoot has to
 * run first in a scene, because CreateWindow parents each copy to the root stored there. Windows
 * that take part in saved progress are collected in one shared list, which the getters hand out.
 */
#include "game/ui/services/UIFactory.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "game/common/Constants.h"
#include "game/services/assets/AssetPath.h"
#include "game/services/assets/IAssetProvider.h"
#include "game/services/staticdata/IStaticDataService.h"
#include "game/ui/root/MenuVFX.h"
#include "game/ui/root/RobotMenuTexture.h"
#include "game/ui/root/UIRoot.h"
#include "game/ui/windows/ContinueWindow.h"
#include "game/ui/windows/FailWindow.h"
#include "game/ui/windows/LeaderboardWindow.h"
#include "game/ui/windows/LobbyWindow.h"
#include "game/ui/windows/PauseWindow.h"
#include "game/ui/windows/SettingsWindow.h"

namespace voltrix {

// Stores the pointers without taking ownership; none is used until a root or a window is created.
UIFactory::UIFactory(IAssetProvider* assetProvider, IStaticDataService* staticData, GameStateMachine* gameStateMachine,
                     IPersistentProgressService* progressService, ISoundService* soundService, IAdsService* adsService)
    : _assetProvider(assetProvider), _staticData(staticData), _gameStateMachine(gameStateMachine),
      _progressService(progressService), _soundService(soundService), _adsService(adsService) {}

void UIFactory::CreateUIRoot() {
  vx::SceneObject& root = _assetProvider->Initialize(AssetPath::UIRoot);
  // The life token ties the reference to the root object, which lets CreateWindow notice that the
  // root is gone instead of using a dangling pointer.
  _uiRoot = vx::Ref<vx::Transform>(&root.GetTransform(), root.LifeToken());
  // The root is stored before this return, so other scenes can still create windows; only the
  // decorations are skipped.
  if (vx::Engine::Current().GetScenes().ActiveSceneName() != Constants::SceneNames::Lobby) return;
  UIRoot* uiRoot = root.GetComponent<UIRoot>();
  // A root without this component stays in use as the parent for windows; it just gets no
  // decorations.
  if (uiRoot == nullptr) {
    vx::Log::Error(std::string("The UI root template '") + AssetPath::UIRoot + "' has no UIRoot on its root");
    return;
  }
  uiRoot->RobotMenuTexture().Enable();
  uiRoot->MenuVFX().Enable();
}

void UIFactory::CreatePause() {
  Open<PauseWindow>(WindowId::Pause, "PauseWindow", {ProgressWatch::IfWindow}, [this](PauseWindow& window) {
    window.Construct(_gameStateMachine, _soundService, _progressService);
  });
}

void UIFactory::CreateLeaderboard() {
  // The empty setup means no progress registration and no change to the drawing order.
  Open<LeaderboardWindow>(WindowId::Leaderboard, "LeaderboardWindow", {},
                          [this](LeaderboardWindow& window) { window.Construct(_progressService, _soundService); });
}

void UIFactory::CreateFail() {
  Open<FailWindow>(WindowId::Fail, "FailWindow", {}, [this](FailWindow& window) {
    window.Construct(_gameStateMachine, _soundService, _adsService, _progressService);
  });
}

void UIFactory::CreateContinue() {
  Open<ContinueWindow>(WindowId::Continue, "ContinueWindow", {}, [this](ContinueWindow& window) {
    window.Construct(_adsService, _soundService, _progressService);
  });
}

void UIFactory::CreateLobby() {
  // The lobby is drawn beneath every other window, whenever it is created.
  Open<LobbyWindow>(WindowId::Lobby, "LobbyWindow", {.beneathOthers = true}, [this](LobbyWindow& window) {
    window.Construct(_gameStateMachine, _soundService, _progressService);
  });
}

void UIFactory::CreateSettings() {
  // The settings window is registered before it is looked up and handed its services.
  Open<SettingsWindow>(WindowId::Settings, "SettingsWindow", {ProgressWatch::Always},
                       [this](SettingsWindow& window) { window.Construct(_progressService, _soundService); });
}

// Defined here and not in the header because only the Create methods above instantiate it.
template <class T, class Construct>
void UIFactory::Open(WindowId windowId, const char* className, WindowSetup setup, Construct construct) {
  vx::SceneObject* object = CreateWindow(windowId);
  if (object == nullptr) return;
  // Registers before the window component is looked up, so participants on the copy's root join
  // even if that lookup fails. IfWindow, below, waits for the lookup to succeed.
  if (setup.progress == ProgressWatch::Always) RegisterProgressWatcher(*object);
  T* window = WindowOn<T>(*object, className);
  if (window == nullptr) return;
  if (setup.progress == ProgressWatch::IfWindow) RegisterProgressWatcher(*object);
  if (setup.beneathOthers) object->GetTransform().SetAsFirstSibling(); // first child of the root
  // The copy's creation step has already run inside CreateWindow, so a window cannot use these
  // services there. It does have them by the time it is marked opened.
  construct(*window);
  window->MarkOpened(windowId);
}

vx::SceneObject* UIFactory::CreateWindow(WindowId windowId) {
  const WindowConfig* config = _staticData->ForWindow(windowId);
  // Checked before the root, so a window lacking both is reported once, for its configuration.
  if (config == nullptr) {
    vx::Log::Error(std::string("No window is configured for ") + WindowIdName(windowId));
    return nullptr;
  }
  vx::Transform* root = _uiRoot.Get();
  if (root == nullptr) {
    vx::Log::Error(std::string("The ") + WindowIdName(windowId) + " window was asked for before the scene's UI root");
    return nullptr;
  }
  return &vx::Engine::Current().GetTemplates().Instantiate(config->Template, root);
}

template <class T> T* UIFactory::WindowOn(vx::SceneObject& window, const char* className) const {
  T* component = window.GetComponent<T>();
  if (component == nullptr)
    vx::Log::Error("The window template copied as '" + window.Name() + "' has no " + className + " on its root");
  return component;
}

void UIFactory::RegisterProgressWatcher(const vx::SceneObject& window) { _progress.RegisterOn(window); }

} // namespace voltrix
