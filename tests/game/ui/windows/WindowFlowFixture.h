#pragma once
// The booted game driven through its windows: from the lobby into a run, to a death and the continue
// window, with the scripted advertising network and the real window templates. Buttons are pressed the
// way a tap does (Button::Click), on the window that is open and not yet removed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ads/AdsNetwork.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/ads/IAdsService.h"
#include "game/common/ParameterFloat.h"
#include "game/flow/GameBootstrapper.h"
#include "game/flow/GameStateMachine.h"
#include "game/hero/HeroDeath.h"
#include "game/hero/HeroEnergy.h"
#include "game/hero/HeroView.h"
#include "game/road/RoadSection.h"
#include "game/services/AllServices.h"
#include "game/services/gameloop/IGameLoopService.h"
#include "game/services/progress/IPersistentProgressService.h"
#include "game/ui/services/IUIFactory.h"
#include "game/ui/services/IWindowService.h"
#include "support/GameFixture.h"

namespace voltrix::test {

class WindowFlow : public GameFixture {
protected:
  GameStateMachine& Machine() { return *world().FindComponent<GameBootstrapper>()->GetGame()->StateMachine; }
  IGameLoopService& Loop() { return *AllServices::Container().Single<IGameLoopService>(); }
  IWindowService& Windows() { return *AllServices::Container().Single<IWindowService>(); }
  IAdsService& Ads() { return *AllServices::Container().Single<IAdsService>(); }
  vx::AdsNetwork& Network() { return engine().Ads(); }
  PlayerProgress& Record() { return *AllServices::Container().Single<IPersistentProgressService>()->Progress(); }
  HeroView& Hero() { return *Loop().HeroView(); }

  void BootToTheLobby() {
    Boot();
    RunFrames(2);
  }

  void PlayFromTheLobby() {
    BootToTheLobby();
    Tap("LobbyWindow", "PlayButton");
    RunFrames(1);
    ASSERT_EQ(TraceOf("state").back(), "GameLoopState");
  }

  // Starves the hero, then waits for the continue window (1.2 s of game time after the death) and its start.
  void DieAndWaitForTheContinueWindow() {
    const std::size_t opened = Count("window Continue open");
    for (int i = 0; i < 400 && Count("window Continue open") == opened; ++i) {
      if (!Hero().Death().IsDied()) Hero().Energy().EnergyParameter().Set(0.0f);
      RunFrames(1);
    }
    ASSERT_EQ(Count("window Continue open"), opened + 1);
    RunFrames(1);
  }

  std::size_t Count(const std::string& line) const {
    return static_cast<std::size_t>(std::count(trace().begin(), trace().end(), line));
  }

  // The open window of that name (not one whose removal is pending), or nullptr.
  vx::SceneObject* OpenWindow(const std::string& name) {
    vx::SceneObject* found = nullptr;
    world().ForEachObject([&](vx::SceneObject& o) {
      if (found == nullptr && o.Name() == name && o.ActiveInHierarchy() && !o.DestroyRequested()) found = &o;
    });
    return found;
  }
  int OpenWindowCount(const std::string& name) {
    int n = 0;
    world().ForEachObject([&](vx::SceneObject& o) { n += o.Name() == name && !o.DestroyRequested() ? 1 : 0; });
    return n;
  }
  vx::SceneObject& Part(const std::string& window, const std::string& part) {
    vx::SceneObject* root = OpenWindow(window);
    EXPECT_NE(root, nullptr) << window << " is not open";
    vx::SceneObject* found = root != nullptr ? root->FindDescendant(part) : nullptr;
    EXPECT_NE(found, nullptr) << window << " has no " << part;
    return found != nullptr ? *found : world().CreateObject("missing " + part);
  }
  void Tap(const std::string& window, const std::string& button) {
    vx::Button* b = Part(window, button).GetComponent<vx::Button>();
    ASSERT_NE(b, nullptr);
    b->Click();
  }
  std::string Text(const std::string& window, const std::string& label) {
    vx::TextLabel* text = Part(window, label).GetComponent<vx::TextLabel>();
    return text != nullptr ? text->Text() : "";
  }
  RoadSection& Section() { return *world().FindComponent<RoadSection>(); }
};

} // namespace voltrix::test
