#include "engine/core/Engine.h"

#include <cassert>

#include "engine/ads/AdsNetwork.h"
#include "engine/audio/Audio.h"
#include "engine/core/Templates.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/AnimationLibrary.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RenderScene.h"
#include "engine/time/TaskFramePool.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UICanvases.h"
#include "engine/ui/UIEventSystem.h"

namespace vx {

namespace {
Engine* g_current = nullptr; // written only by Engine::CurrentSlot
} // namespace

// The one place a game begins and ends. The services a game reaches without an engine (the random
// generator, the device, the layer names, the settings store) start each game as a fresh process has them,
// so a second game in the process plays exactly as the first did.
Engine::CurrentSlot::CurrentSlot(Engine& engine) {
  assert(g_current == nullptr && "one engine at a time");
  g_current = &engine;
  Random::Seed(Random::DefaultSeed);
  Device::Reset();
  Layers::Reset();
  SettingsStore::Install(std::make_unique<MemorySettingsStore>());
}

Engine::CurrentSlot::~CurrentSlot() {
  // Every member is gone, and with them every timed task.
  TaskFramePool::ReleaseAll();
  g_current = nullptr;
}

Engine::Engine(EngineConfig config)
    : _current(*this), _config(std::move(config)), _tasks(_clock), _schedules(_clock),
      _templates(std::make_unique<Templates>(_config.assetsDirectory, _world)), _scenes(_world, *_templates),
      _canvases(std::make_unique<UICanvases>(*this)), _physics(std::make_unique<Physics>(*this)),
      _uiEvents(std::make_unique<UIEventSystem>(*this)),
      _strings(std::make_unique<Localization>(_config.assetsDirectory)), _audio(std::make_unique<Audio>(*this)),
      _tweens(std::make_unique<TweenSystem>(*this)), _materials(std::make_unique<MaterialLibrary>(*this)),
      _ads(std::make_unique<AdsNetwork>(*this)), _renderModel(std::make_unique<RenderScene>(*this)),
      _animations(std::make_unique<AnimationLibrary>(*this)) {}

Engine::~Engine() {
  // Scene objects go first, while the subsystems and the scheduler they call into still exist. Every timed
  // task belongs to a component, so none is left after this.
  _world.DestroyNonPersistent();
  while (!_world.Roots().empty()) _world.DestroyImmediately(*_world.Roots().back());
}

Engine& Engine::Current() {
  assert(g_current != nullptr);
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::SetScreenSize(int width, int height) {
  _config.screenWidth = width;
  _config.screenHeight = height;
}

// One frame, in this order; the app draws after it returns. Moving a step changes the game's rules, and
// the frame-order test pins the list:
//   1. a scene load asked for earlier completes, replacing the loaded scenes (persistent objects stay);
//   2. the pointer events queued since the last frame become this frame's input;
//   3. UI pointer down, up and click;
//   4. physics steps, as many as have accumulated: OnPhysicsStep, then the trigger contacts that began;
//   5. OnStarted for components active for the first time;
//   6. OnFrame;
//   7. repeating schedules;
//   8. timed tasks whose wait is over;
//   9. value animations;
//  10. OnAfterFrame (animators and clip players step here);
//  11. the destructions asked for during the frame;
//  12. the advertising network's answers queued before this frame.
void Engine::Frame(float unscaledDelta) {
  _clock.BeginFrame(unscaledDelta);
  _scenes.CompletePendingLoad();
  _input.BeginFrame();
  _uiEvents->DispatchPointer();
  RunPhysicsSteps();
  _world.StartDue();
  _world.RunFrame();
  _schedules.RunDue();
  _tasks.ResumeDue();
  _tweens->Advance(_clock.Delta(), _clock.UnscaledDelta());
  _world.RunAfterFrame();
  _world.FlushDestroyed();
  _ads->DeliverAnswers();
}

void Engine::RunPhysicsSteps() {
  const int steps = _clock.TakePhysicsSteps();
  for (int i = 0; i < steps; ++i) {
    _clock.SetInPhysicsStep(true);
    _world.RunPhysicsStep();
    _physics->Step();
    _clock.SetInPhysicsStep(false);
  }
}

float Time::Delta() { return Engine::Current().GetClock().Delta(); }
float Time::UnscaledDelta() { return Engine::Current().GetClock().UnscaledDelta(); }
float Time::Scale() { return Engine::Current().GetClock().Scale(); }
void Time::SetScale(float scale) { Engine::Current().GetClock().SetScale(scale); }
double Time::ScaledTime() { return Engine::Current().GetClock().ScaledTime(); }
double Time::UnscaledTime() { return Engine::Current().GetClock().UnscaledTime(); }
std::uint64_t Time::FrameCount() { return Engine::Current().GetClock().FrameCount(); }

} // namespace vx
