// The running road, frame by frame: the real generator, sections and item motion template under a
// camera, measured once every pool has been in force (the difficulty rises are raised 16 s apart instead
// of waiting for the timer). The promise checked besides the time: such a frame allocates nothing.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "game/road/DifficultyTimer.h"
#include "game/road/ItemBehaviourTemplate.h"
#include "game/road/RoadGenerator.h"
#include "support/AllocationCounter.h"
#include "support/BenchFailures.h"

namespace voltrix::bench {
namespace {

constexpr float kFrame = 1.0f / 60.0f; // seconds
constexpr float kRiseInterval = 16.0f; // seconds of play between difficulty rises; a switch needs about 15

class RunningRoad {
public:
  RunningRoad() {
    vx::Log::SetStderrEnabled(false);
    _engine = std::make_unique<vx::Engine>();
    vx::World& world = _engine->GetWorld();
    vx::SceneObject& camera = world.CreateObject("Camera");
    camera.GetTransform().SetPosition({0.0f, 10.0f, -14.0f});
    camera.GetTransform().SetLocalEulerAngles({25.0f, 0.0f, 0.0f});
    camera.AddComponent<vx::Camera>();
    vx::SceneObject& hero = world.CreateObject("Hero");
    vx::Templates& templates = _engine->GetTemplates();
    auto* motion = templates.Instantiate("Road/Items/Prefabs/ItemMoveTemplate").GetComponent<ItemBehaviourTemplate>();
    auto* generator = templates.Instantiate("Road/RoadGenerator/RoadGenerator").GetComponent<RoadGenerator>();
    generator->Construct(hero.GetTransform());
    generator->Construct(motion);
    DifficultyTimer& timer = *generator->Owner().GetComponent<DifficultyTimer>();
    timer.SetEnabled(false);
    Frame();
    generator->StartMove();
    for (Difficulties rise : {Difficulties::Medium, Difficulties::Hard, Difficulties::VeryHard}) {
      timer.SwitchedDifficulties.Raise(rise);
      Play(kRiseInterval);
    }
  }
  ~RunningRoad() {
    _engine.reset();
    vx::Log::SetStderrEnabled(true);
  }

  void Frame() { _engine->Frame(kFrame); }
  void Play(float seconds) {
    for (float played = 0.0f; played < seconds; played += kFrame)
      Frame();
  }

private:
  std::unique_ptr<vx::Engine> _engine;
};

void RoadFrame(benchmark::State& state) {
  RunningRoad road;
  const vx::test::CountAllocations count;
  for (auto _ : state)
    road.Frame();
  const std::size_t allocations = count.Count();
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations != 0) Fail(state, "a frame of the running road allocated");
}
// 50 s of play: the road is laid and recycled several times over and two boosters are served.
BENCHMARK(RoadFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace voltrix::bench
