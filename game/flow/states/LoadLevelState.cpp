/*
 * Takes the game from a scene name to a running level. Enter starts the background load, and its
 * callback then creates the UI root, the hero, the road and the HUD in one pass, hands them to the
 * game-loop service, lets the progress readers load, and moves on to GameLoopState. Scene objects
 * are found by tag, and a missing one stops the build with a content error.
 */
#include "game/flow/states/LoadLevelState.h"

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/platform/ContentError.h"
#include "game/audio/ISoundService.h"
#include "game/board/IBoardService.h"
#include "game/common/Constants.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/states/GameLoopState.h"
#include "game/hero/HeroAnimator.h"
#include "game/hero/HeroMover.h"
#include "game/hero/HeroView.h"
#include "game/hero/InputHandler.h"
#include "game/road/RoadGenerator.h"
#include "game/services/factory/IGameFactory.h"
#include "game/services/gameloop/IGameLoopService.h"
#include "game/services/progress/IPersistentProgressService.h"
#include "game/ui/hud/Hud.h"
#include "game/ui/services/IUIFactory.h"

namespace voltrix {

// The name is stored because Tagged and InitGameWorld put it in their error texts once the scene
// is in. If a newer load replaces this one, OnLoaded never runs.
void LoadLevelState::Enter(std::string sceneName) {
  _sceneName = sceneName;
  _sceneLoader.Load(sceneName, [this] { OnLoaded(); });
}

vx::SceneObject& LoadLevelState::Tagged(const char* tag) const {
  if (vx::SceneObject* object = vx::Engine::Current().GetWorld().FindWithTag(tag)) return *object;
  const std::string file = vx::Engine::Current().GetTemplates().FileOf("Scenes/" + _sceneName).string();
  throw vx::ContentError(file + ": /objects: the level needs an active object tagged \"" + tag + "\"");
}

void LoadLevelState::OnLoaded() {
  // One frame builds the whole level, so nothing of it runs a frame before the run starts. The run's record
  // starts before the level is built, since building it draws random numbers.
  _boardService->RunStarted();
  InitUIRoot();
  InitGameWorld();
  InformProgressReaders();
  // Must stay last: the run state works through the hero, road and HUD that InitGameWorld gave the
  // service.
  _stateMachine.Enter<GameLoopState, HeroView*>(_hero);
}

void LoadLevelState::InitUIRoot() { _uiFactory->CreateUIRoot(); }

void LoadLevelState::InitGameWorld() {
  vx::SceneObject& initialPoint = Tagged(Constants::Tags::HeroInitialPoint);
  _hero = _gameFactory->CreateHero(initialPoint)->GetComponent<HeroView>();
  // The input surface belongs to the scene while the hero comes from the factory, so the two are
  // joined here.
  vx::SceneObject& inputField = Tagged(Constants::Tags::InputField);
  InputHandler* inputHandler = inputField.GetComponent<InputHandler>();
  if (inputHandler == nullptr)
    throw vx::ContentError(vx::Engine::Current().GetTemplates().FileOf("Scenes/" + _sceneName).string() +
                           ": /objects: the object tagged \"" + Constants::Tags::InputField + "\" has no InputHandler");
  _hero->Mover().Construct(inputHandler);
  _hero->Animator().Construct(inputHandler);
  _gameLoopService->SetHeroView(vx::Ref<HeroView>(_hero));
  _gameFactory->CreateItemMoveTemplate();
  _gameLoopService->SetRoadGenerator(vx::Ref<RoadGenerator>(_gameFactory->CreateRoadGenerator()->GetComponent<RoadGenerator>()));
  _gameLoopService->SetHud(vx::Ref<Hud>(_gameFactory->CreateHud()->GetComponent<Hud>()));
  // The audio holder survived the scene load: its music starts again from the beginning.
  _soundService->RepeatMusic();
}

void LoadLevelState::InformProgressReaders() {
  // Null entries are skipped. The progress is dereferenced, so LoadProgressState must have set it
  // earlier.
  for (const auto& reader : _gameFactory->ProgressReaders())
    if (reader) reader->LoadProgress(*_progressService->Progress());
}

} // namespace voltrix
