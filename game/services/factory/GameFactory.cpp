/*
 * Builds the objects of the lobby and of a level from asset templates and wires them together.
 * Each create call copies a template through the asset provider, registers the copy with the
 * progress lists, then, where the object needs it, checks the root component and hands it services
 * or other objects. The hero and the item motion template are remembered between calls, so
 * CreateHero must come before CreateHud, and both CreateHero and CreateItemMoveTemplate before
 * CreateRoadGenerator.
 */
#include "game/services/factory/GameFactory.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "game/audio/AudioHolder.h"
#include "game/hero/HeroColorInfluencer.h"
#include "game/hero/HeroDeath.h"
#include "game/hero/HeroEnergy.h"
#include "game/hero/HeroView.h"
#include "game/road/ItemBehaviourTemplate.h"
#include "game/road/RoadGenerator.h"
#include "game/services/assets/AssetPath.h"
#include "game/services/assets/IAssetProvider.h"
#include "game/ui/hud/BoostTimer.h"
#include "game/ui/hud/HitFlash.h"
#include "game/ui/hud/Hud.h"
#include "game/ui/hud/HudEnergyBarVFX.h"
#include "game/ui/hud/ItemsCounter.h"
#include "game/ui/hud/UIWidgetBar.h"

namespace voltrix {

namespace {
constexpr glm::vec3 kLobbyCharacterPosition{0.0f, 0.0f, 50.0f};
// Looked up at each use, so no reference to one engine's templates is carried over to the next.
const vx::Templates& Templates() { return vx::Engine::Current().GetTemplates(); }
} // namespace

GameFactory::GameFactory(IAssetProvider* assetProvider, ISoundService* soundService, IWindowService* windowService,
                         IPersistentProgressService* progressService)
    : _assetProvider(assetProvider), _soundService(soundService), _windowService(windowService),
      _progressService(progressService) {}

vx::SceneObject& GameFactory::InstantiateRegistered(const std::string& path, const glm::vec3& at) {
  vx::SceneObject& object = _assetProvider->Initialize(path, at);
  RegisterProgressWatcher(object);
  return object;
}

vx::SceneObject& GameFactory::InstantiateRegistered(const std::string& path) {
  vx::SceneObject& object = _assetProvider->Initialize(path);
  RegisterProgressWatcher(object);
  return object;
}

// Only the position of `at` counts: the hero is created without rotation, whichever way `at`
// faces.
vx::SceneObject* GameFactory::CreateHero(vx::SceneObject& at) {
  vx::SceneObject& hero = InstantiateRegistered(AssetPath::Hero, at.GetTransform().Position());
  // A later hero replaces this one, and HUDs and road generators created from then on are wired to
  // the newer hero.
  _heroObject = vx::Ref<vx::SceneObject>(&hero);
  HeroView& view = Templates().RequireOnRoot<HeroView>(hero, AssetPath::Hero, "HeroView");
  view.Construct(_soundService, _progressService);
  view.Death().Construct(_soundService);
  // Runs before CreateHud can hand the energy parameter and its maximum to the bar.
  view.Energy().Init();
  view.ColorInfluencer().Reset();
  return &hero;
}

vx::SceneObject* GameFactory::CreateHud() {
  vx::SceneObject& object = InstantiateRegistered(AssetPath::Hud);
  Hud& hud = Templates().RequireOnRoot<Hud>(object, AssetPath::Hud, "Hud");
  HeroView& hero = *_heroObject->GetComponent<HeroView>(); // checked when the hero was made
  hud.UIWidgetBar().Construct(hero.Energy().EnergyParameter(), hero.Energy().MaxEnergyValue(), hero);
  hud.ItemsCounter().Construct(hero);
  hud.EnergyBarVFX().Construct(hero);
  hud.BoostTimer().Construct(hero);
  hud.HitFlash().Construct(hero);
  hud.Construct(_windowService, _soundService);
  return &object;
}

vx::SceneObject* GameFactory::CreateRoadGenerator() {
  vx::SceneObject& object = InstantiateRegistered(AssetPath::RoadGenerator);
  RoadGenerator& generator =
      Templates().RequireOnRoot<RoadGenerator>(object, AssetPath::RoadGenerator, "RoadGenerator");
  // Both hand-overs happen within the creating call, ahead of the generator's first frame, when
  // the pools make their section copies.
  generator.Construct(_heroObject->GetTransform());
  generator.ObjectPools::Construct(
      vx::Ref<ItemBehaviourTemplate>(_itemAnimationTemplateObject->GetComponent<ItemBehaviourTemplate>())); // checked
  return &object;
}

vx::SceneObject* GameFactory::CreateItemMoveTemplate() {
  vx::SceneObject& object = InstantiateRegistered(AssetPath::ItemMoveTemplate);
  // The result is dropped on purpose: the call is here for its check, on which CreateRoadGenerator
  // relies when it fetches the same component.
  Templates().RequireOnRoot<ItemBehaviourTemplate>(object, AssetPath::ItemMoveTemplate, "ItemBehaviourTemplate");
  _itemAnimationTemplateObject = vx::Ref<vx::SceneObject>(&object);
  return &object;
}

// The given position replaces the template's own, and its rotation is dropped too.
vx::SceneObject* GameFactory::CreateLobbyCharacter() {
  return &InstantiateRegistered(AssetPath::RobotMenu, kLobbyCharacterPosition);
}

vx::SceneObject* GameFactory::CreateAudioHolder() {
  vx::SceneObject& object = InstantiateRegistered(AssetPath::AudioHolder);
  AudioHolder& holder = Templates().RequireOnRoot<AudioHolder>(object, AssetPath::AudioHolder, "AudioHolder");
  holder.Construct(_soundService, _progressService);
  // Comes after Construct, so the holder already has both services.
  holder.Init();
  return &object;
}

} // namespace voltrix
