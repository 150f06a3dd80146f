/*
 * Opens windows through the window service and the UI factory of a booted game and checks what
 * then hangs directly under the UI root. A new window is found by comparing the root's window
 * children before and after the call, so a test holds the very window it caused even when others
 * of its kind are open. Sibling order under the root carries the stacking rule: a later child lies
 * on top and takes the touch. The trace and the factory's lists of progress writers and readers
 * show the effects that the object tree does not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILayout.h"
#include "game/services/AllServices.h"
#include "game/ui/root/MenuVFX.h"
#include "game/ui/root/RobotMenuTexture.h"
#include "game/ui/root/UIRoot.h"
#include "game/ui/services/IUIFactory.h"
#include "game/ui/services/IWindowService.h"
#include "game/ui/windows/PauseWindow.h"
#include "game/ui/windows/SettingsWindow.h"
#include "game/ui/windows/WindowBase.h"
#include "support/GameFixture.h"

namespace voltrix {
namespace {

using Strings = std::vector<std::string>;

// The booted game in its lobby once the loading curtain has gone, with the shipped window templates.
class Windows : public test::GameFixture {
protected:
  Windows() {
    Boot("00_Initial");
    RunSeconds(6.0f);
  }

  IWindowService& WindowService() { return *AllServices::Container().Single<IWindowService>(); }
  IUIFactory& UIFactory() { return *AllServices::Container().Single<IUIFactory>(); }
  // Looked up afresh on each call, so it follows a scene load; it needs a UIRoot in the world,
  // since the result is dereferenced at once.
  vx::Transform& Root() { return world().FindComponent<UIRoot>()->GetTransform(); }

  std::vector<WindowBase*> WindowsUnderRoot() {
    std::vector<WindowBase*> windows;
    for (vx::Transform* child : Root().Children())
      if (auto* window = child->Owner().GetComponent<WindowBase>()) windows.push_back(window);
    return windows;
  }
  // The one window under the root that `create` added.
  template <class F> WindowBase* Created(F&& create) {
    // Windows are compared by address, not by name. With A open before and A and B after, B is
    // returned; when nothing was added the result is null.
    const std::vector<WindowBase*> before = WindowsUnderRoot();
    create();
    for (WindowBase* window : WindowsUnderRoot())
      if (std::find(before.begin(), before.end(), window) == before.end()) return window;
    return nullptr;
  }
  WindowBase* Open(WindowId id) {
    return Created([&] { WindowService().Open(id); });
  }
  // The object a touch at the centre of `object` lands on.
  vx::SceneObject* TouchTargetAt(const vx::SceneObject& object) {
    return engine().UIEvents().TargetAt(vx::UILayout::ReferenceRectOf(object).Center());
  }
};

TEST_F(Windows, EveryConfiguredWindowOpensUnderTheUIRoot) {
  struct Case {
    WindowId id;
    const char* name;
    const char* traced;
  } cases[] = {{WindowId::Pause, "PauseWindow", "Pause open"},
               {WindowId::Leaderboard, "LeaderboardWindow", "Leaderboard open"},
               {WindowId::Fail, "FailWindow", "Fail open"},
               {WindowId::Continue, "ContinueWindow", "Continue open"},
               {WindowId::Settings, "SettingsWindow", "Settings open"},
               {WindowId::Lobby, "LobbyWindow", "Lobby open"}};
  // No case closes its window, so they pile up under the root and each must still be told apart
  // from those opened earlier.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowBase* window = Open(c.id);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Owner().Name(), c.name);
    EXPECT_EQ(TraceOf("window").back(), c.traced);
    EXPECT_NE(window->Owner().FindDescendant("CloseButton")->GetComponent<vx::Button>(), nullptr);
  }
}

TEST_F(Windows, OpenOfAnUnknownIdentifierCreatesNothing) {
  const std::size_t children = Root().ChildCount();
  const std::size_t traced = TraceOf("window").size();
  WindowService().Open(WindowId::Unknown);
  // A number that names no window must be refused just like the Unknown enumerator, with neither a
  // child nor a trace entry left behind.
  WindowService().Open(static_cast<WindowId>(42));
  EXPECT_EQ(Root().ChildCount(), children);
  EXPECT_EQ(TraceOf("window").size(), traced);
}

TEST_F(Windows, ASecondPauseWindowOpensOnTopOfTheFirst) {
  WindowBase* first = Open(WindowId::Pause);
  WindowBase* second = Open(WindowId::Pause);
  ASSERT_TRUE(first != nullptr && second != nullptr);
  EXPECT_GT(second->GetTransform().SiblingIndex(), first->GetTransform().SiblingIndex());
  // Both windows have the same layout, so their close buttons share one spot and the touch there
  // must reach the upper one.
  EXPECT_EQ(TouchTargetAt(*first->Owner().FindDescendant("CloseButton")),
            second->Owner().FindDescendant("CloseButton"));
}

TEST_F(Windows, ALobbyWindowCreatedLastIsStillDrawnBeneathTheOthers) {
  WindowBase* settings = Open(WindowId::Settings);
  // The factory is called directly while the settings are already open; simply appending the lobby
  // would put it on top of them.
  WindowBase* lobby = Created([&] { UIFactory().CreateLobby(); });
  ASSERT_TRUE(settings != nullptr && lobby != nullptr);
  EXPECT_EQ(lobby->GetTransform().SiblingIndex(), 0);
  EXPECT_EQ(TouchTargetAt(lobby->Owner()), &settings->Owner());
}

TEST_F(Windows, OnlyTheLobbyRootShowsItsDecorations) {
  UIRoot* lobbyRoot = world().FindComponent<UIRoot>();
  EXPECT_TRUE(lobbyRoot->RobotMenuTexture().Owner().ActiveInHierarchy());
  EXPECT_TRUE(lobbyRoot->MenuVFX().Owner().FindDescendant("GlowParticle")->ActiveSelf());

  // Loading the scene directly leaves the root to be created by hand. The earlier root belongs to
  // the scene being left, so the pointer is fetched again below.
  engine().GetScenes().LoadNow("00_Initial");
  UIFactory().CreateUIRoot();
  UIRoot* levelRoot = world().FindComponent<UIRoot>();
  ASSERT_NE(levelRoot, nullptr);
  EXPECT_FALSE(levelRoot->RobotMenuTexture().Owner().ActiveSelf());
  EXPECT_FALSE(levelRoot->MenuVFX().Owner().FindDescendant("GlowParticle")->ActiveSelf());
}

TEST_F(Windows, OnlyTheSettingWindowsThatStillExistAreProgressWriters) {
  auto* pause = static_cast<PauseWindow*>(Open(WindowId::Pause));
  Open(WindowId::Leaderboard);
  auto* settings = static_cast<SettingsWindow*>(Open(WindowId::Settings));
  // Three windows were opened but only two count: the leaderboard registers no writer. Entries
  // keep the order of opening.
  ASSERT_EQ(UIFactory().ProgressWriters().size(), 2u);
  EXPECT_TRUE(UIFactory().ProgressWriters()[0].Is(pause));
  EXPECT_TRUE(UIFactory().ProgressWriters()[1].Is(settings));

  pause->Owner().FindDescendant("CloseButton")->GetComponent<vx::Button>()->Click();
  RunFrames(1);
  EXPECT_TRUE(UIFactory().ProgressWriters()[0].IsEmpty()) << "a closed window is never called again";
  // Closing only empties an entry; the next window creation removes it. The list goes from pause,
  // settings to empty, settings and then to first settings, second settings, so its size is two
  // throughout.
  WindowService().Open(WindowId::Settings);
  ASSERT_EQ(UIFactory().ProgressWriters().size(), 2u) << "the closed window's entry is dropped";
  EXPECT_TRUE(UIFactory().ProgressWriters()[0].Is(settings));
  EXPECT_EQ(UIFactory().ProgressReaders().size(), 2u);
}

} // namespace
} // namespace voltrix
