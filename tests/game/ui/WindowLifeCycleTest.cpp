/*
 * Follows a window from creation to removal and checks the order of its steps. The fixture builds
 * the real window services over a fake configuration that points to test templates. One template
 * carries a probe window, which notes what it sees in a ProbeRecord that outlives it. Tests create
 * windows through the UI factory, run frames, and compare the noted hooks with the traced events.
 * The `record` pointer, the service container and the trace writer are global, so the fixture sets
 * them before a test and resets them afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Trace.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UILayout.h"
#include "game/ads/AdsService.h"
#include "game/audio/SoundService.h"
#include "game/services/AllServices.h"
#include "game/services/assets/AssetProvider.h"
#include "game/services/factory/GameFactory.h"
#include "game/services/gameloop/GameLoopService.h"
#include "game/services/progress/PersistentProgressService.h"
#include "game/services/saveload/SaveLoadService.h"
#include "game/services/staticdata/IStaticDataService.h"
#include "game/ui/services/UIFactory.h"
#include "game/ui/services/WindowService.h"
#include "game/ui/windows/LeaderboardWindow.h"
#include "support/EngineFixture.h"

namespace voltrix {
namespace {

// What the probe window saw, kept outside it so that it can be read after the window is gone.
struct ProbeRecord {
  std::vector<std::string> hooks;
  bool containerServicesAtAwake = false;
  // Starts as true because the test expects false, just as the flags expected to be true start as
  // false: a hook that never ran cannot pass unnoticed.
  bool soundOrProgressAtAwake = true;
  std::size_t closeListenersAtAwake = 0;
  bool removalRequestedInOwnCloseHandler = false;
};
// Points to the current fixture's probe. The window hooks use it without a null check, so it must
// be set before the first window is created and stay set until the last one is destroyed.
ProbeRecord* record = nullptr;

// A window that records its life cycle. It is found where the factory looks for a leaderboard window.
class ProbeWindow final : public LeaderboardWindow {
public:
  bool HasServices(ISoundService* sound, IPersistentProgressService* progress) const {
    return SoundService == sound && ProgressService == progress;
  }

protected:
  void OnAwake() override {
    // The base step comes first: the services and the base close listener examined below are
    // expected to be in place when it returns.
    LeaderboardWindow::OnAwake();
    AllServices& services = AllServices::Container();
    record->hooks.push_back("OnAwake");
    // Equality alone would also hold if both sides were null, hence the separate null checks.
    record->containerServicesAtAwake =
        WindowService == services.Single<IWindowService>() && WindowService != nullptr &&
        SaveLoadService == services.Single<ISaveLoadService>() && SaveLoadService != nullptr &&
        GameLoopService == services.Single<IGameLoopService>() && GameLoopService != nullptr;
    record->soundOrProgressAtAwake = SoundService != nullptr || ProgressService != nullptr;
    record->closeListenersAtAwake = CloseButton().ListenerCount();
  }
  void Initialize() override { record->hooks.push_back("Initialize"); }
  void SubscribeUpdates() override {
    LeaderboardWindow::SubscribeUpdates();
    record->hooks.push_back("SubscribeUpdates");
    // Added after the base handler and therefore run after it, which lets it see whether the base
    // has already asked for the window's removal.
    CloseButton().AddClickListener(this, [this] {
      record->hooks.push_back("own close handler");
      record->removalRequestedInOwnCloseHandler = Owner().DestroyRequested();
    });
  }
  void CleanUp() override { record->hooks.push_back("CleanUp"); }
};
// No test adds this component itself; it arrives with the template "UI/Windows/ProbeWindow", and
// is registered for that.
VX_REGISTER_COMPONENT(ProbeWindow);

// A progress writer on a panel that carries no window class.
class SettingsProbe final : public vx::Component, public ISavedProgress {
public:
  void LoadProgress(PlayerProgress&) override {}
  void UpdateProgress(PlayerProgress&) override {}
};
VX_REGISTER_COMPONENT(SettingsProbe);

class FakeStaticData final : public IStaticDataService {
public:
  std::map<WindowId, WindowConfig> configs;
  // Gives null for an identifier without an entry. The pointer leads into the map and stays valid
  // as long as that entry exists.
  const WindowConfig* ForWindow(WindowId windowId) const override {
    auto it = configs.find(windowId);
    return it == configs.end() ? nullptr : &it->second;
  }
};

// The window services registered as the boot does, over this folder's templates.
class WindowLifeCycle : public vx::test::EngineFixture {
protected:
  WindowLifeCycle() : EngineFixture(vx::EngineConfig{std::filesystem::path(__FILE__).parent_path() / "assets"}) {
    record = &probe;
    staticData.configs[WindowId::Leaderboard] = {WindowId::Leaderboard, {"UI/Windows/ProbeWindow"}};
    staticData.configs[WindowId::Pause] = {WindowId::Pause, {"UI/Windows/BarePanel"}};
    staticData.configs[WindowId::Settings] = {WindowId::Settings, {"UI/Windows/BarePanel"}};
    progress.SetProgress(std::make_shared<PlayerProgress>());

    // The order follows the dependencies, since each constructor takes pointers to services made
    // before it: the UI factory needs the ads, the window service needs the UI factory, and so on
    // up to the game loop.
    AllServices& services = AllServices::Container();
    services.RegisterSingle<IAdsService>(std::make_unique<AdsService>());
    auto factory =
        std::make_unique<UIFactory>(&assets, &staticData, nullptr, &progress, &sound, services.Single<IAdsService>());
    // Taken before the move: the container owns the factory from then on, and this plain pointer
    // is good until the container is cleared.
    uiFactory = factory.get();
    services.RegisterSingle<IUIFactory>(std::move(factory));
    services.RegisterSingle<IWindowService>(std::make_unique<WindowService>(uiFactory));
    services.RegisterSingle<IGameFactory>(
        std::make_unique<GameFactory>(&assets, &sound, services.Single<IWindowService>(), &progress));
    services.RegisterSingle<ISaveLoadService>(
        std::make_unique<SaveLoadService>(services.Single<IGameFactory>(), uiFactory, &progress));
    services.RegisterSingle<IGameLoopService>(
        std::make_unique<GameLoopService>(&progress, services.Single<ISaveLoadService>()));
    // Each event becomes one string with a space between name and arguments, such as "window
    // Leaderboard open".
    vx::Trace::SetWriter([this](std::string_view event, std::string_view args) {
      trace.push_back(std::string(event) + " " + std::string(args));
    });
    uiFactory->CreateUIRoot();
  }
  ~WindowLifeCycle() override {
    // The writer captures this fixture, so it is detached first. The objects go next, while the
    // services and `record` still exist, because a window's CleanUp writes to `record`. The
    // container and the pointer follow last.
    vx::Trace::SetWriter({});
    while (!world().Roots().empty())
      world().DestroyImmediately(*world().Roots().back());
    AllServices::Container().Clear();
    record = nullptr;
  }

  template <class T> T* Find() { return world().template FindComponent<T>(); }
  // Queues a press and a release at the object's centre; they take effect in the next frame. The
  // object must have a place on the screen, since the point is dereferenced directly.
  void Tap(const vx::SceneObject& object) {
    const glm::vec2 point = *vx::UILayout::ScreenCenterOf(object, engine());
    engine().GetInput().QueuePress(point);
    engine().GetInput().QueueRelease(point);
  }

  ProbeRecord probe;
  // Services in the container hold pointers to several of these members. That works because the
  // destructor clears the container in its body, before any member is destroyed.
  FakeStaticData staticData;
  AssetProvider assets;
  PersistentProgressService progress;
  SoundService sound;
  UIFactory* uiFactory = nullptr;
  std::vector<std::string> trace;
};

TEST_F(WindowLifeCycle, CreationRunsBeforeTheDependenciesArriveAndStartAfter) {
  uiFactory->CreateLeaderboard();
  ProbeWindow* window = Find<ProbeWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(probe.containerServicesAtAwake);
  EXPECT_FALSE(probe.soundOrProgressAtAwake) << "the factory hands these over after the creation step";
  EXPECT_EQ(probe.closeListenersAtAwake, 1u) << "the base close handler comes first";
  EXPECT_TRUE(window->HasServices(&sound, &progress));
  EXPECT_EQ(probe.hooks, (std::vector<std::string>{"OnAwake"}));
  EXPECT_EQ(trace, (std::vector<std::string>{"window Leaderboard open"}));

  // Initialize and SubscribeUpdates wait for the first frame, so by then the factory has handed
  // over the sound and progress services that OnAwake had to do without.
  RunFrames(1);
  EXPECT_EQ(probe.hooks, (std::vector<std::string>{"OnAwake", "Initialize", "SubscribeUpdates"}));
}

TEST_F(WindowLifeCycle, CloseRemovesTheWindowAtTheEndOfTheFrameAfterItsOwnHandlers) {
  uiFactory->CreateLeaderboard();
  // Without this frame SubscribeUpdates would not have run, and the window's own close handler
  // would be missing when the tap arrives.
  RunFrames(1);
  // The reference turns empty once its object is gone, so the check after the tap does not touch a
  // destroyed window.
  vx::Ref<vx::SceneObject> window(&Find<ProbeWindow>()->Owner());

  Tap(*window->FindDescendant("CloseButton"));
  RunFrames(1);
  EXPECT_TRUE(window.IsEmpty());
  EXPECT_EQ(probe.hooks,
            (std::vector<std::string>{"OnAwake", "Initialize", "SubscribeUpdates", "own close handler", "CleanUp"}));
  EXPECT_TRUE(probe.removalRequestedInOwnCloseHandler) << "the base handler ran first, the window was still there";
  EXPECT_EQ(trace.back(), "window Leaderboard close");
}

// The panel has a progress writer but no window class, so each operation stops where it looks the window
// up: the settings window registers its watchers before that, the pause window only after its Construct.
TEST_F(WindowLifeCycle, SettingsRegistersItsWatchersBeforeItsServicesArrivePauseAfter) {
  vx::LogCapture log;
  uiFactory->CreatePause();
  EXPECT_TRUE(uiFactory->ProgressWriters().empty());
  EXPECT_TRUE(log.Contains(vx::LogLevel::Error, "has no PauseWindow"));

  // Both identifiers use the template "UI/Windows/BarePanel", so the different outcome comes from
  // the order of steps in the two operations and not from the panel. The pause attempt left no
  // writer behind, so the one counted here is the settings panel's.
  uiFactory->CreateSettings();
  ASSERT_EQ(uiFactory->ProgressWriters().size(), 1u);
  EXPECT_EQ(uiFactory->ProgressReaders().size(), 1u);
  EXPECT_TRUE(log.Contains(vx::LogLevel::Error, "has no SettingsWindow"));
}

} // namespace
} // namespace voltrix
