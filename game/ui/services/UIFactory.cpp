#include "game/ui/services/UIFactory.h"

#include <string>

#include "engine/core/Engine.h"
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

UIFactory::UIFactory(IAssetProvider* assetProvider, IStaticDataService* staticData, GameStateMachine* gameStateMachine,
                     IPersistentProgressService* progressService, ISoundService* soundService, IAdsService* adsService)
    : _assetProvider(assetProvider), _staticData(staticData), _gameStateMachine(gameStateMachine),
      _progressService(progressService), _soundService(soundService), _adsService(adsService) {}

void UIFactory::CreateUIRoot() {
  vx::SceneObject& root = _assetProvider->Initialize(AssetPath::UIRoot);
  _uiRoot = vx::Ref<vx::Transform>(&root.GetTransform(), root.LifeToken());
  if (vx::Engine::Current().GetScenes().ActiveSceneName() != Constants::SceneNames::Lobby) return;
  UIRoot* uiRoot = root.GetComponent<UIRoot>();
  if (uiRoot == nullptr) {
    vx::Log::Error(std::string("The UI root template '") + AssetPath::UIRoot + "' has no UIRoot on its root");
    return;
  }
  uiRoot->RobotMenuTexture().Enable();
  uiRoot->MenuVFX().Enable();
}

void UIFactory::CreatePause() {
  vx::SceneObject* object = CreateWindow(WindowId::Pause);
  PauseWindow* window = object != nullptr ? WindowOn<PauseWindow>(*object, "PauseWindow") : nullptr;
  if (window == nullptr) return;
  window->Construct(_gameStateMachine, _soundService, _progressService);
  RegisterProgressWatcher(*object);
  window->MarkOpened(WindowId::Pause);
}

void UIFactory::CreateLeaderboard() {
  vx::SceneObject* object = CreateWindow(WindowId::Leaderboard);
  LeaderboardWindow* window = object != nullptr ? WindowOn<LeaderboardWindow>(*object, "LeaderboardWindow") : nullptr;
  if (window == nullptr) return;
  window->Construct(_progressService, _soundService);
  window->MarkOpened(WindowId::Leaderboard);
}

void UIFactory::CreateFail() {
  vx::SceneObject* object = CreateWindow(WindowId::Fail);
  FailWindow* window = object != nullptr ? WindowOn<FailWindow>(*object, "FailWindow") : nullptr;
  if (window == nullptr) return;
  window->Construct(_gameStateMachine, _soundService, _adsService, _progressService);
  window->MarkOpened(WindowId::Fail);
}

void UIFactory::CreateContinue() {
  vx::SceneObject* object = CreateWindow(WindowId::Continue);
  ContinueWindow* window = object != nullptr ? WindowOn<ContinueWindow>(*object, "ContinueWindow") : nullptr;
  if (window == nullptr) return;
  window->Construct(_adsService, _soundService, _progressService);
  window->MarkOpened(WindowId::Continue);
}

void UIFactory::CreateLobby() {
  vx::SceneObject* object = CreateWindow(WindowId::Lobby);
  LobbyWindow* window = object != nullptr ? WindowOn<LobbyWindow>(*object, "LobbyWindow") : nullptr;
  if (window == nullptr) return;
  // First child of the root: the lobby is drawn beneath every other window, whenever it is created.
  object->GetTransform().SetAsFirstSibling();
  window->Construct(_gameStateMachine, _soundService, _progressService);
  window->MarkOpened(WindowId::Lobby);
}

void UIFactory::CreateSettings() {
  vx::SceneObject* object = CreateWindow(WindowId::Settings);
  if (object == nullptr) return;
  // The settings window is registered before it is looked up and handed its services.
  RegisterProgressWatcher(*object);
  SettingsWindow* window = WindowOn<SettingsWindow>(*object, "SettingsWindow");
  if (window == nullptr) return;
  window->Construct(_progressService, _soundService);
  window->MarkOpened(WindowId::Settings);
}

vx::SceneObject* UIFactory::CreateWindow(WindowId windowId) {
  const WindowConfig* config = _staticData->ForWindow(windowId);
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
