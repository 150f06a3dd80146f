/*
 * Builds a playable hero in a headless world, without loading a game scene, and gives tests items
 * and traps to put in its way. The constructor wires the services, audio holder and hero by hand;
 * the Place methods then create trigger objects on the hero, configured through Tune from JSON
 * fields. Touch runs frames until physics has stepped, after which a test can look at energy,
 * death or progress. The services belong to the fixture, while the scene objects hold plain
 * pointers to them.
 */
#include "support/HeroFixture.h"

#include "engine/audio/Audio.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "game/audio/AudioHolder.h"
#include "game/audio/SoundService.h"
#include "game/hero/HeroColorInfluencer.h"
#include "game/hero/HeroDeath.h"
#include "game/hero/HeroEnergy.h"
#include "game/hero/HeroView.h"
#include "game/road/BatteryView.h"
#include "game/road/BoosterView.h"
#include "game/road/ItemAnimator.h"
#include "game/road/ModelHolder.h"
#include "game/road/ShadowHolder.h"
#include "game/road/TrapZone.h"
#include "game/road/TrapZoneAnimator.h"
#include "game/services/assets/AssetPath.h"
#include "game/services/progress/PersistentProgressService.h"

namespace voltrix::test {

namespace {

// Counts physics steps, so a test knows a contact had its chance.
class PhysicsStepProbe final : public vx::Component {
public:
  void OnPhysicsStep() override { ++steps; }
  int steps = 0;
};

} // namespace

HeroFixture::HeroFixture()
    : _progressService(std::make_unique<PersistentProgressService>()), _soundService(std::make_unique<SoundService>()) {
  _audio = &vx::Engine::Current().GetAudio().InstallDevice<vx::RecordingAudioDevice>(engine().GetClock());
  // Progress is filled in before the service is handed to the audio holder and the hero, each
  // fixture starting from a new PlayerProgress.
  _progressService->SetProgress(std::make_shared<PlayerProgress>());

  vx::Templates& templates = engine().GetTemplates();
  auto& holder = *templates.Instantiate(AssetPath::AudioHolder).GetComponent<AudioHolder>();
  holder.Construct(_soundService.get(), _progressService.get());
  holder.Init();

  // As the game factory creates the hero.
  _hero = templates.Instantiate(AssetPath::Hero, glm::vec3(0.0f)).GetComponent<HeroView>();
  _hero->Construct(_soundService.get(), _progressService.get());
  _hero->Death().Construct(_soundService.get());
  _hero->Energy().Init();
  _hero->ColorInfluencer().Reset();

  // Points into a component owned by the world, so it is valid only as long as the probe object
  // lives.
  _physicsSteps = &world().CreateObject("PhysicsStepProbe").AddComponent<PhysicsStepProbe>().steps;
}

// This body runs before the service members and the base class's engine are destroyed, so both are
// still usable while the world is emptied from its last root.
HeroFixture::~HeroFixture() {
  // The scene goes before the services its objects point into.
  while (!world().Roots().empty())
    world().DestroyImmediately(*world().Roots().back());
}

// Configures a component from JSON in place of a scene file. CheckAllRead comes after Configure so
// that it can tell which fields were left unread, and references are resolved before returning, so
// whatever they name must already exist.
void HeroFixture::Tune(vx::Component& component, const vx::Json& fields) {
  vx::ReferenceResolver resolver;
  vx::ConfigReader reader(fields, "tuned in a test", "", &component.Owner(), resolver, engine().GetTemplates());
  component.Configure(reader);
  reader.CheckAllRead();
  resolver.ResolveAll(world().Roots());
}

HeroEnergy& HeroFixture::Energy() const { return _hero->Energy(); }
HeroDeath& HeroFixture::Death() const { return _hero->Death(); }
float HeroFixture::EnergyValue() const { return _hero->Energy().EnergyParameter().Value(); }
PlayerProgress& HeroFixture::Progress() const { return *_progressService->Progress(); }

vx::SceneObject& HeroFixture::PlaceTrigger(const std::string& name) {
  vx::SceneObject& object = world().CreateObject(name);
  // The position is taken at the time of the call, one unit above the hero's origin; a trigger
  // doesn't follow if the hero moves later.
  object.GetTransform().SetPosition(_hero->GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f));
  object.AddComponent<vx::BoxCollider>().SetTrigger(true);
  return object;
}

// Order matters here: both holders are added before the animator is tuned, and the animator before
// the item, because each Tune resolves its references at once against components already on the
// object.
template <class TItem> vx::SceneObject& HeroFixture::PlaceItem(const char* name, std::int32_t reward) {
  vx::SceneObject& object = PlaceTrigger(name);
  object.AddComponent<ModelHolder>();
  object.AddComponent<ShadowHolder>();
  Tune(object.AddComponent<ItemAnimator>(), {{"_modelHolder", "@."}, {"_shadowHolder", "@."}});
  Tune(object.AddComponent<TItem>(), {{"_animator", "@."}, {"_reward", reward}});
  return object;
}

vx::SceneObject& HeroFixture::PlaceBattery(std::int32_t reward) { return PlaceItem<BatteryView>("Battery", reward); }
vx::SceneObject& HeroFixture::PlaceBooster(std::int32_t reward) { return PlaceItem<BoosterView>("Booster", reward); }

vx::SceneObject& HeroFixture::PlaceTrapZone(std::int32_t energyValue, float perTime, float influenceTime) {
  vx::SceneObject& object = PlaceTrigger("TrapZone");
  object.AddComponent<TrapZoneAnimator>();
  Tune(object.AddComponent<TrapZone>(),
       {{"_animator", "@."}, {"_energyValue", energyValue}, {"_perTime", perTime}, {"_influenceTime", influenceTime}});
  return object;
}

void HeroFixture::Touch() {
  // The probe counts from its first frame on; two frames of 1/60 s always hold a 0.02 s step.
  const int before = *_physicsSteps;
  // Stops after the first frame that brought a step, so the hero advances no further than needed.
  // For example, with steps of 0.02 s, one frame of 0.0167 s may bring none, but two make 0.0333
  // s. Four is only a bound against looping forever.
  for (int frame = 0; frame < 4 && *_physicsSteps == before; ++frame)
    RunFrames(1);
  // A failed ASSERT returns from Touch alone; the calling test carries on.
  ASSERT_GT(*_physicsSteps, before) << "no physics step ran";
}

} // namespace voltrix::test
