#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/time/Time.h"

namespace vx {

namespace {
Engine* g_current = nullptr;

std::vector<EngineModules::Entry>& ModuleEntries() {
  static std::vector<EngineModules::Entry> entries;
  return entries;
}
} // namespace

bool EngineModules::Register(int order, Factory factory) {
  auto& entries = ModuleEntries();
  entries.push_back({order, std::move(factory)});
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  return true;
}

const std::vector<EngineModules::Entry>& EngineModules::All() { return ModuleEntries(); }

Engine::Engine(EngineConfig config)
    : _config(std::move(config)), _tasks(_clock), _schedules(_clock), _templates(_config.assetsDirectory, _world),
      _scenes(_world, _templates) {
  assert(g_current == nullptr && "one engine at a time");
  g_current = this;
  for (const auto& entry : EngineModules::All()) _modules.push_back(entry.factory(*this));
}

Engine::~Engine() {
  // Scene objects go first, while modules and the scheduler they call into still exist.
  _world.DestroyNonPersistent();
  while (!_world.Roots().empty()) _world.DestroyImmediately(*_world.Roots().back());
  _modules.clear();
  g_current = nullptr;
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

void Engine::Frame(float unscaledDelta) {
  _clock.BeginFrame(unscaledDelta);
  _scenes.CompletePendingLoad();

  _input.BeginFrame();
  for (auto& m : _modules) m->OnInputFed();

  const int steps = _clock.TakePhysicsSteps();
  for (int i = 0; i < steps; ++i) {
    _clock.SetInPhysicsStep(true);
    _world.RunPhysicsStep();
    for (auto& m : _modules) m->OnPhysicsStep();
    _clock.SetInPhysicsStep(false);
  }

  _world.StartDue();
  _world.RunFrame();
  _schedules.RunDue();
  _tasks.ResumeDue();
  for (auto& m : _modules) m->OnAdvance(_clock.Delta(), _clock.UnscaledDelta());
  _world.RunAfterFrame();
  _world.FlushDestroyed();
  for (auto& m : _modules) m->OnFrameEnd();
}

float Time::Delta() { return Engine::Current().GetClock().Delta(); }
float Time::UnscaledDelta() { return Engine::Current().GetClock().UnscaledDelta(); }
float Time::Scale() { return Engine::Current().GetClock().Scale(); }
void Time::SetScale(float scale) { Engine::Current().GetClock().SetScale(scale); }
double Time::ScaledTime() { return Engine::Current().GetClock().ScaledTime(); }
double Time::UnscaledTime() { return Engine::Current().GetClock().UnscaledTime(); }
std::uint64_t Time::FrameCount() { return Engine::Current().GetClock().FrameCount(); }

} // namespace vx
