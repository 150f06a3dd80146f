/*
 * Follows the sound, music and vibration switches from a click to the audio sources, the settings
 * record and the stored text, in the pause window and in the lobby's settings window. A click on
 * the sound or music switch acts on its audio source at once, but the record and the store change
 * when the window is left. A newly opened window takes its switch positions from the record, so
 * tests that need a given position set the record before opening. The clock scale and the road's
 * position show whether the run is stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILayout.h"
#include "game/audio/AudioHolder.h"
#include "game/audio/ISoundService.h"
#include "game/ui/root/RobotMenuTexture.h"
#include "game/ui/root/UIRoot.h"
#include "game/ui/widgets/SettingsSwitcher.h"
#include "tests/game/ui/windows/WindowFlowFixture.h"

namespace voltrix {
namespace {

class SettingWindows : public test::WindowFlow {
protected:
  // The switch is looked up in the open window on each call, so after a window has been closed and
  // reopened this gives the new window's switch.
  SettingsSwitcher& Switcher(const std::string& window, const std::string& name) {
    return *Part(window, name).GetComponent<SettingsSwitcher>();
  }
  // Calls the switch directly, without asking which object a touch would hit.
  void Click(const std::string& window, const std::string& name) { Switcher(window, name).Click(); }
  AudioHolder& Holder() { return *AllServices::Container().Single<ISoundService>()->GetAudioHolder(); }
  // A reference into the live record, so each later read sees what a window has written since.
  const SettingsData& Settings() { return Record().WorldData.SettingsData; }
  void OpenPause() {
    Windows().Open(WindowId::Pause);
    RunFrames(1);
  }
};

TEST_F(SettingWindows, PauseStopsTheRunAndItsCloseResumesIt) {
  PlayFromTheLobby();
  OpenPause();
  EXPECT_EQ(vx::Time::Scale(), 0.0f);
  for (const char* name : {"SfxSwitcher", "MusicSwitcher", "VibrationSwitcher"})
    EXPECT_TRUE(Switcher("PauseWindow", name).IsOn()) << name;
  RoadSection& section = Section();
  // With the clock at zero the section must not move at all, so the positions are compared
  // exactly, and the same value later shows that the road moves again.
  const float z = section.Owner().GetTransform().Position().z;
  RunFrames(30);
  EXPECT_EQ(section.Owner().GetTransform().Position().z, z);

  const std::size_t sounds = TraceOf("sound").size();
  Tap("PauseWindow", "CloseButton");
  // No frame has run since the tap, so the sound, the save and the clock must all come from the
  // click itself; the window's removal is checked after the frames below.
  EXPECT_EQ(TraceOf("sound").size(), sounds + 1);
  EXPECT_EQ(TraceOf("save").back(), "Settings");
  EXPECT_EQ(vx::Time::Scale(), 1.0f);
  RunFrames(2);
  EXPECT_EQ(OpenWindow("PauseWindow"), nullptr);
  EXPECT_NE(section.Owner().GetTransform().Position().z, z);
}

TEST_F(SettingWindows, SwitchesMuteAtOnceAndReachTheRecordWhenThePauseIsLeft) {
  PlayFromTheLobby();
  OpenPause();
  // Four clicks follow, one on music, two on sound and one on vibration, so four sounds are
  // expected.
  const std::size_t sounds = TraceOf("sound").size();
  Click("PauseWindow", "MusicSwitcher");
  EXPECT_TRUE(Holder().MusicSource().Mute());
  EXPECT_FALSE(Switcher("PauseWindow", "MusicSwitcher").IsOn());
  EXPECT_TRUE(Settings().IsActiveMusic) << "the record follows only at SaveSettings";

  Click("PauseWindow", "SfxSwitcher");
  EXPECT_TRUE(Holder().SfxSource().Mute());
  Click("PauseWindow", "SfxSwitcher");
  EXPECT_FALSE(Holder().SfxSource().Mute()) << "a second click unmutes again";
  EXPECT_TRUE(Switcher("PauseWindow", "SfxSwitcher").IsOn());
  Click("PauseWindow", "VibrationSwitcher");
  EXPECT_EQ(TraceOf("sound").size(), sounds + 4) << "a button sound per click";

  Tap("PauseWindow", "CloseButton");
  EXPECT_FALSE(Settings().IsActiveMusic);
  EXPECT_TRUE(Settings().IsActiveSfx);
  EXPECT_FALSE(Settings().IsActiveVibration);
  const std::string stored = store().GetString("Settings");
  // The search is for exact text, so the stored JSON must have no space after the colon.
  EXPECT_NE(stored.find("\"IsActiveMusic\":false"), std::string::npos) << stored;
  EXPECT_NE(stored.find("\"IsActiveVibration\":false"), std::string::npos) << stored;
  RunFrames(1);

  // A new window shows what the record says.
  OpenPause();
  EXPECT_FALSE(Switcher("PauseWindow", "MusicSwitcher").IsOn());
  EXPECT_TRUE(Switcher("PauseWindow", "SfxSwitcher").IsOn());
}

TEST_F(SettingWindows, EveryWayOutOfThePauseStoresTheSettingsFirst) {
  struct Case {
    const char* button;
    const char* nextState; // nullptr: the run stays
    float timeScale;
  } cases[] = {
      {"LeaderboardButton", nullptr, 0.0f},
      {"RestartButton", "LoadLevelState", 1.0f},
      {"ReturnLobbyButton", "LoadLobbyState", 1.0f},
  };
  PlayFromTheLobby();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The first case leaves a leaderboard open over the run. It is destroyed at once, and looked
    // up again until none is left, so that the next pause starts without it.
    for (vx::SceneObject* w = OpenWindow("LeaderboardWindow"); w != nullptr; w = OpenWindow("LeaderboardWindow"))
      world().DestroyImmediately(*w);
    // The case before stored false. The flag goes back to true before the window opens, because
    // the switch reads it at creation and the click must turn it off.
    Record().WorldData.SettingsData.IsActiveVibration = true;
    OpenPause();
    Click("PauseWindow", "VibrationSwitcher");
    const std::size_t states = TraceOf("state").size();
    Tap("PauseWindow", c.button);
    EXPECT_FALSE(Settings().IsActiveVibration);
    EXPECT_NE(store().GetString("Settings").find("\"IsActiveVibration\":false"), std::string::npos);
    if (c.nextState != nullptr)
      EXPECT_EQ(TraceOf("state").at(states), c.nextState);
    else
      EXPECT_EQ(TraceOf("state").size(), states);
    EXPECT_EQ(vx::Time::Scale(), c.timeScale);
    RunFrames(1);
    EXPECT_EQ(OpenWindow("PauseWindow"), nullptr);
  }
}

TEST_F(SettingWindows, TheLobbySettingsWindowComesBackToTheLobby) {
  BootToTheLobby();
  RunSeconds(6.0f); // the loading curtain takes the touches until it has gone
  UIRoot& root = *world().FindComponent<UIRoot>();
  Record().WorldData.SettingsData.IsActiveMusic = false;
  Tap("LobbyWindow", "SettingsButton");
  RunFrames(1);
  EXPECT_FALSE(root.RobotMenuTexture().Owner().ActiveSelf());
  EXPECT_EQ(OpenWindow("LobbyWindow"), nullptr);
  EXPECT_FALSE(Switcher("SettingsWindow", "MusicSwitcher").IsOn()) << "switches show the record at creation";
  EXPECT_EQ(vx::Time::Scale(), 1.0f);

  // A real touch on the switch reaches it through its images.
  vx::SceneObject& sfx = Part("SettingsWindow", "SfxSwitcher");
  // The touch may land on a child image of the switch, so the switch is searched for among the
  // touched object's parents.
  vx::SceneObject* touched = engine().UIEvents().TargetAt(vx::UILayout::ReferenceRectOf(sfx).Center());
  ASSERT_NE(touched, nullptr);
  EXPECT_EQ(touched->GetComponentInParent<SettingsSwitcher>(), sfx.GetComponent<SettingsSwitcher>()) << touched->Name();
  Click("SettingsWindow", "SfxSwitcher");

  const std::size_t saves = TraceOf("save").size();
  Tap("SettingsWindow", "CloseButton");
  RunFrames(1);
  const std::vector<std::string> allSaves = TraceOf("save");
  // Cuts off the saves made before the close, leaving what the close wrote and in which order: the
  // settings first, then the progress.
  const std::vector<std::string> savesAfter(allSaves.begin() + static_cast<std::ptrdiff_t>(saves), allSaves.end());
  EXPECT_EQ(savesAfter, (std::vector<std::string>{"Settings", "Progress"}));
  EXPECT_FALSE(Settings().IsActiveSfx);
  EXPECT_TRUE(root.RobotMenuTexture().Owner().ActiveSelf());
  ASSERT_NE(OpenWindow("LobbyWindow"), nullptr);
  // The lobby window is created anew on the way back and must again come first among its siblings.
  EXPECT_EQ(OpenWindow("LobbyWindow")->GetTransform().SiblingIndex(), 0);
  EXPECT_EQ(OpenWindow("SettingsWindow"), nullptr);
}

} // namespace
} // namespace voltrix
