#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/ads/AdsNetwork.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "engine/time/TimedTask.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/ui/UIFixture.h"

namespace vx {
namespace {

using Lines = std::vector<std::string>;

const std::filesystem::path kAssets = std::filesystem::path(__FILE__).parent_path() / "assets";

// Each probe logs the hooks of one phase into the fixture's log.
class PhysicsAndFrameProbe : public Component {
public:
  Lines* log = nullptr;
  void OnPhysicsStep() override { log->push_back("physics step"); }
  void OnTriggerEntered(Collider&) override { log->push_back("trigger contact"); }
  void OnFrame() override { log->push_back("frame"); }
  void OnAfterFrame() override { log->push_back("after frame"); }
};

class StartProbe : public Component {
public:
  Lines* log = nullptr;
  void OnStarted() override { log->push_back("started"); }
};

class DestroyProbe : public Component {
public:
  Lines* log = nullptr;
  void OnDestroyed() override { log->push_back("destroyed"); }
};

class AdProbe final : public IAdsInitializationListener {
public:
  Lines* log = nullptr;
  void OnInitializationComplete() override { log->push_back("ad answer"); }
  void OnInitializationFailed(AdsInitializationError, std::string_view) override { log->push_back("ad answer"); }
};

TimedTask WaitThenLog(Lines& log, float seconds) {
  co_await WaitSeconds(seconds);
  log.push_back("timed task");
}

class FrameOrder : public test::UIFixture {
protected:
  static constexpr float kWarmUp = 0.001f;   // seconds: no physics step, nothing due yet
  static constexpr float kRecorded = 0.025f; // seconds: brings scaled time to 0.026, one physics step
  static constexpr float kDue = 0.01f;       // seconds: what waits this long comes due in the recorded frame

  FrameOrder() : UIFixture(EngineConfig{kAssets}) {}
  // The probes log into the fixture, which goes before the engine: their objects go first.
  void TearDown() override {
    while (!world().Roots().empty())
      world().DestroyImmediately(*world().Roots().back());
  }

  template <class T> T& Probe(const std::string& name) {
    SceneObject& object = world().CreateObject(name);
    object.MarkPersistent(); // survives the scene load of the recorded frame
    T& probe = object.AddComponent<T>();
    probe.log = &log;
    return probe;
  }

  // A frame in which every phase has something to do; returns what each logged, in order.
  Lines RecordOneFullFrame() {
    SceneObject& ui = Canvas("ui");
    ui.MarkPersistent();
    Record(Element("button", ui, {0, 0}, {1080, 1920}));

    PhysicsAndFrameProbe& hero = Probe<PhysicsAndFrameProbe>("hero");
    hero.Owner().AddComponent<BoxCollider>();
    SceneObject& zone = world().CreateObject("zone");
    zone.MarkPersistent();
    zone.AddComponent<BoxCollider>().SetTrigger(true);

    hero.ScheduleRepeating([this] { log.push_back("schedule"); }, kDue, 10.0f);
    hero.StartTimedTask(WaitThenLog(log, kDue));
    Tweens::Sequence().InsertCallback(kDue, [this] { log.push_back("tween"); });

    RunFrames(1, kWarmUp); // starts the hero, so it takes part in physics steps
    log.clear();

    Probe<StartProbe>("late");
    world().Destroy(Probe<DestroyProbe>("doomed").Owner());
    ads.log = &log;
    engine().Ads().Initialize("", true, &ads);
    engine().GetScenes().Loaded.Subscribe(this, [this](const std::string&) { log.push_back("scene loaded"); });
    engine().GetScenes().LoadAsync("Next");
    engine().GetInput().QueuePress(ToScreen({540, 960}));
    RunFrames(1, kRecorded);
    return log;
  }

  AdProbe ads;
};

TEST_F(FrameOrder, EveryPhaseRunsInTheDocumentedOrder) {
  EXPECT_EQ(RecordOneFullFrame(),
            (Lines{"scene loaded", "button:down", "physics step", "trigger contact", "started", "frame", "schedule",
                   "timed task", "tween", "after frame", "destroyed", "ad answer"}));
}

class NextFrameHost : public Component {
public:
  std::vector<std::uint64_t>* frames = nullptr;
  bool startInFrame = false;
  void OnFrame() override {
    if (!std::exchange(startInFrame, false)) return;
    StartTimedTask(LogFrames());
  }
  TimedTask LogFrames() {
    frames->push_back(Time::FrameCount());
    co_await NextFrame();
    frames->push_back(Time::FrameCount());
  }
};

// The resume phase follows OnFrame and the schedules in the same frame: a wait that began there must still
// last until the next frame.
TEST_F(FrameOrder, AWaitForTheNextFrameNeverEndsInTheFrameThatBeganIt) {
  std::vector<std::uint64_t> frames;
  NextFrameHost& host = world().CreateObject("host").AddComponent<NextFrameHost>();
  host.frames = &frames;
  RunFrames(1);

  host.startInFrame = true;
  RunFrames(1);
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{2}));
  RunFrames(1);
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{2, 3}));

  frames.clear();
  host.ScheduleRepeating([&] { host.StartTimedTask(host.LogFrames()); }, 0.0f, 100.0f);
  RunFrames(1);
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{4}));
  RunFrames(1);
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{4, 5}));
}

} // namespace
} // namespace vx
