#include "game/flow/states/BootstrapState.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/platform/ContentError.h"
#include "game/ads/AdsService.h"
#include "game/audio/SoundService.h"
#include "game/board/NoBoardService.h"
#include "game/common/Constants.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/states/LoadProgressState.h"
#include "game/localization/LabelKeyCheck.h"
#include "game/localization/RuntimeLocalizedTextService.h"
#include "game/services/AllServices.h"
#include "game/services/assets/AssetPath.h"
#include "game/services/assets/AssetProvider.h"
#include "game/services/factory/GameFactory.h"
#include "game/services/gameloop/GameLoopService.h"
#include "game/services/progress/PersistentProgressService.h"
#include "game/services/random/RandomService.h"
#include "game/services/saveload/SaveLoadService.h"
#include "game/services/staticdata/StaticDataService.h"
#include "game/ui/services/UIFactory.h"
#include "game/ui/services/WindowService.h"

namespace voltrix {

BootstrapState::BootstrapState(GameStateMachine& gameStateMachine, SceneLoader& sceneLoader, AllServices& services,
                               ITimedTaskRunner& timedTaskRunner)
    : _gameStateMachine(gameStateMachine), _sceneLoader(sceneLoader), _services(services),
      _timedTaskRunner(timedTaskRunner) {
  RegisterServices();
}

void BootstrapState::Enter() {
  // If the initial scene is already active, the loader calls back without a reload, possibly
  // before Enter returns. The machine allows this, as it has already made this state the active
  // one.
  _sceneLoader.Load(Constants::SceneNames::Initial, [this] { EnterLoadLobby(); });
}

// Despite its name it enters LoadProgressState, not LoadLobbyState.
void BootstrapState::EnterLoadLobby() { _gameStateMachine.Enter<LoadProgressState>(); }

void BootstrapState::RegisterServices() {
  // Each service is built from the ones registered before it: the order is the dependency order.
  RegisterStaticDataService();
  RegisterAdsService();
  _services.RegisterSingle<IRuntimeLocalizedTextService>(std::make_unique<RuntimeLocalizedTextService>());
  _services.RegisterSingle<IRandomService>(std::make_unique<RandomService>());
  _services.RegisterSingle<IAssetProvider>(std::make_unique<AssetProvider>());
  _services.RegisterSingle<IPersistentProgressService>(std::make_unique<PersistentProgressService>());
  _services.RegisterSingle<ISoundService>(std::make_unique<SoundService>());
  _services.RegisterSingle<IUIFactory>(std::make_unique<UIFactory>(
      _services.Single<IAssetProvider>(), _services.Single<IStaticDataService>(), &_gameStateMachine,
      _services.Single<IPersistentProgressService>(), _services.Single<ISoundService>(), _services.Single<IAdsService>()));
  _services.RegisterSingle<IWindowService>(std::make_unique<WindowService>(_services.Single<IUIFactory>()));
  _services.RegisterSingle<IGameFactory>(std::make_unique<GameFactory>(
      _services.Single<IAssetProvider>(), _services.Single<ISoundService>(), _services.Single<IWindowService>(),
      _services.Single<IPersistentProgressService>()));
  _services.RegisterSingle<ISaveLoadService>(std::make_unique<SaveLoadService>(
      _services.Single<IGameFactory>(), _services.Single<IUIFactory>(), _services.Single<IPersistentProgressService>()));
  _services.RegisterSingle<IGameLoopService>(std::make_unique<GameLoopService>(
      _services.Single<IPersistentProgressService>(), _services.Single<ISaveLoadService>()));
  // The app puts its board in place before the boot when one is configured.
  if (_services.Single<IBoardService>() == nullptr) _services.RegisterSingle<IBoardService>(std::make_unique<NoBoardService>());
}

void BootstrapState::RegisterStaticDataService() {
  auto staticData = std::make_unique<StaticDataService>();
  // Loaded first, because the text check reads the window configs from it.
  staticData->Load();
  CheckUiTexts(*staticData);
  _services.RegisterSingle<IStaticDataService>(std::move(staticData));
}

namespace {

// A window is built from its template only when it opens: a document that is no object tree at all (`[]`,
// `null`, `5`) is not a template the content check builds, and would end the game when the window opens.
void CheckWindowShape(const vx::Templates& templates, const std::string& path) {
  if (!vx::Templates::IsTemplate(templates.Load(path)))
    throw vx::ContentError(templates.FileOf(path).string() +
                           ": a window's template is an object with its name, components and children");
}

void CheckWindow(const vx::Templates& templates, const std::string& path) {
  CheckWindowShape(templates, path);
  CheckLabelKeys(templates, path);
}

} // namespace

// The lobby's window and the UI root before the lobby shows them; every other window and the HUD with the
// content check, which runs before a player can open them (and a start need not read them first).
void BootstrapState::CheckUiTexts(const IStaticDataService& staticData) {
  vx::Templates& templates = vx::Engine::Current().GetTemplates();
  if (const WindowConfig* lobby = staticData.ForWindow(WindowId::Lobby)) CheckWindow(templates, lobby->Template.path);
  CheckWindow(templates, AssetPath::UIRoot);
  std::vector<std::string> later{AssetPath::Hud};
  for (WindowId id : {WindowId::Pause, WindowId::Leaderboard, WindowId::Fail, WindowId::Continue, WindowId::Settings})
    if (const WindowConfig* config = staticData.ForWindow(id)) later.push_back(config->Template.path);
  // The check lives in the templates it reads.
  templates.AddContentCheck([&templates, later = std::move(later)] {
    for (const std::string& path : later) CheckWindow(templates, path);
  });
}

void BootstrapState::RegisterAdsService() {
  auto ads = std::make_unique<AdsService>(&_timedTaskRunner);
  // Initialized before it is registered, so whoever gets it from the container finds that call
  // already made.
  ads->Initialize();
  _services.RegisterSingle<IAdsService>(std::move(ads));
}

} // namespace voltrix
