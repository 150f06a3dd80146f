/*
 * Boots the whole game in a test world and checks what passes between its parts when a level
 * starts, runs, ends with a death and restarts: the save, the HUD, the road, the event
 * subscriptions and the music. A click on play or an Enter on the state machine takes effect over
 * the following frames, so a test has to run frames before it looks for the new level's objects.
 * What happened is read back from the trace and the store of the fixture, from subscriber counts
 * and from a recording audio device.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIPunch.h"
#include "game/audio/AudioHolder.h"
#include "game/common/ParameterFloat.h"
#include "game/flow/GameBootstrapper.h"
#include "game/flow/GameStateMachine.h"
#include "game/flow/states/GameLoopState.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/flow/states/LoadLobbyState.h"
#include "game/hero/HeroAnimator.h"
#include "game/hero/HeroDeath.h"
#include "game/hero/HeroEnergy.h"
#include "game/hero/HeroView.h"
#include "game/road/RoadGenerator.h"
#include "game/road/RoadSection.h"
#include "game/services/AllServices.h"
#include "game/services/factory/IGameFactory.h"
#include "game/services/gameloop/IGameLoopService.h"
#include "game/ui/hud/Hud.h"
#include "game/ui/hud/ItemsCounter.h"
#include "game/ui/hud/UIWidgetBar.h"
#include "support/GameFixture.h"

namespace voltrix {
namespace {

// Boots the real game, then plays from the lobby's play button into a run.
class LevelFlow : public test::GameFixture {
protected:
  LevelFlow() {
    // Installed in the constructor, ahead of any Boot, so the sounds of the boot are recorded too.
    // The fixture keeps only the address.
    audio = &vx::Engine::Current().GetAudio().InstallDevice<vx::RecordingAudioDevice>(engine().GetClock());
  }

  // Usable once the world holds a GameBootstrapper, so after Boot.
  GameStateMachine& Machine() { return *world().FindComponent<GameBootstrapper>()->GetGame()->StateMachine; }
  IGameLoopService& Loop() { return *AllServices::Container().Single<IGameLoopService>(); }
  IGameFactory& Factory() { return *AllServices::Container().Single<IGameFactory>(); }
  // Asked from the service on each call because a restart replaces the hero. A reference taken
  // from here does not hold across a level load.
  HeroView& Hero() { return *Loop().HeroView(); }

  // The two frames let the lobby come up, since PressPlay needs a play button that is already
  // active.
  void PlayFromTheLobby() {
    Boot();
    RunFrames(2);
    PressPlay();
  }

  // Takes the first active object of that name, so a button under a hidden parent is passed over.
  // Returns void because the ASSERT macros can only be used in such a function.
  void PressPlay() {
    vx::SceneObject* play = nullptr;
    world().ForEachObject([&](vx::SceneObject& o) {
      if (play == nullptr && o.Name() == "PlayButton" && o.ActiveInHierarchy()) play = &o;
    });
    ASSERT_NE(play, nullptr);
    play->GetComponent<vx::Button>()->Click();
    RunFrames(1); // the level loads at the start of the next frame and is built in it
    ASSERT_EQ(TraceOf("state").back(), "GameLoopState");
  }

  // Frames until `event` shows up in the trace; -1 when it does not within `limit`.
  int FramesUntil(const std::string& event, int limit) {
    // The check comes before the frame, so an event already in the trace gives 0 and one that
    // appears during the third frame gives 3. The whole trace is searched, including what was
    // recorded before the call.
    for (int i = 0; i < limit; ++i) {
      if (std::count(trace().begin(), trace().end(), event) > 0) return i;
      RunFrames(1);
    }
    return -1;
  }

  // Empties the energy every frame until a drain step finds it empty (a pickup in between would refill it).
  bool StarveTheHero() {
    // At most 120 frames, two seconds at 60 a second. The death is looked for before the energy is
    // emptied, so a hero known to be dead is left alone.
    for (int i = 0; i < 120; ++i) {
      if (std::count(trace().begin(), trace().end(), "died") > 0) return true;
      Hero().Energy().EnergyParameter().Set(0.0f);
      RunFrames(1);
    }
    return false;
  }

  vx::RecordingAudioDevice* audio = nullptr;
};

TEST_F(LevelFlow, TheLevelIsBuiltAndSavedBeforeTheRunsFirstFrame) {
  PlayFromTheLobby();
  // These three are asserted, not just expected, because the lines below dereference them.
  ASSERT_TRUE(Loop().HeroView());
  ASSERT_TRUE(Loop().RoadGenerator());
  ASSERT_TRUE(Loop().Hud());
  // The service must refer to the very objects that stand in the world.
  EXPECT_EQ(Loop().HeroView().Get(), world().FindComponent<HeroView>());
  EXPECT_EQ(Loop().RoadGenerator().Get(), world().FindComponent<RoadGenerator>());
  EXPECT_EQ(Hero().Owner().GetTransform().Position(), world().FindWithTag("InitialPoint")->GetTransform().Position());
  EXPECT_TRUE(store().HasKey("Progress"));
  EXPECT_EQ(Hero().Energy().EnergyParameter().Value(), 100.0f) << "no drain step ran before the save";

  // The HUD is right from the first frame.
  Hud& hud = *Loop().Hud();
  // The starting energy of 100 fills a third of the bar.
  EXPECT_FLOAT_EQ(hud.Owner().FindDescendant("ImageFiller")->GetComponent<vx::Image>()->FillFraction(), 100.0f / 300.0f);
  EXPECT_EQ(hud.Owner().FindDescendant("ItemsCounter")->GetComponent<vx::TextLabel>()->Text(), "0");
}

// The HUD pops the counter at a pickup and the energy bar when the energy rises, never at a drain step.
TEST_F(LevelFlow, TheHudPunchesAtPickupsNotAtTheDrain) {
  PlayFromTheLobby();
  Hud& hud = *Loop().Hud();
  const vx::UIPunch& counter = *hud.Owner().FindDescendant("ItemsCounter")->GetComponent<vx::UIPunch>();
  const vx::UIPunch& bar = *hud.Owner().FindDescendant("EnergyBar")->GetComponent<vx::UIPunch>();
  ParameterFloat& energy = Hero().Energy().EnergyParameter();
  RunSeconds(0.5f); // any pop of the first frames is over
  bool stepped = false;
  // Ends on the very frame in which the energy fell, so the bar is examined right at a drain step
  // and not some frames later.
  for (int i = 0; i < 60 && !stepped; ++i) {
    const float before = energy.Value();
    RunFrames(1);
    stepped = energy.Value() < before;
  }
  ASSERT_TRUE(stepped) << "a drain step within a second";
  EXPECT_FALSE(bar.Running());

  // Raised by hand instead of through a real pickup, so that each widget answers to its own
  // signal: the counter to the event, the bar to a rise of the parameter. No frame runs before the
  // checks, so both punches have to start inside these calls.
  Hero().CollectedItem.Raise(1);
  energy.Set(energy.Value() + 10.0f);
  EXPECT_TRUE(counter.Running());
  EXPECT_TRUE(bar.Running());
}

TEST_F(LevelFlow, TheFactoryPlacesTheHeroAndRegistersItsParticipants) {
  Boot();
  RunFrames(2);
  vx::SceneObject* robot = nullptr;
  world().ForEachObject([&](vx::SceneObject& o) {
    if (o.Name() == "robot_menu") robot = &o;
  });
  ASSERT_NE(robot, nullptr);
  EXPECT_EQ(robot->GetTransform().Position(), glm::vec3(0.0f, 0.0f, 50.0f));
  // glm::quat takes w first, so this is the identity, no rotation.
  EXPECT_EQ(robot->GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

  // Counted before the hero is made, because the lists may already hold other participants. The
  // new entries are appended, which puts HeroView at index `writers` and HeroDeath right behind
  // it.
  const std::size_t readers = Factory().ProgressReaders().size();
  const std::size_t writers = Factory().ProgressWriters().size();
  vx::SceneObject& point = world().CreateObject("point");
  point.GetTransform().SetPosition({3.0f, 0.0f, 7.0f});
  vx::SceneObject* hero = Factory().CreateHero(point);
  EXPECT_EQ(hero->GetTransform().Position(), glm::vec3(3.0f, 0.0f, 7.0f));
  EXPECT_EQ(Factory().ProgressWriters().size(), writers + 2) << "HeroView and HeroDeath";
  EXPECT_EQ(Factory().ProgressReaders().size(), readers + 3) << "and HeroEnergy";
  EXPECT_TRUE(Factory().ProgressWriters()[writers].Is(hero->GetComponent<HeroView>()));
  EXPECT_TRUE(Factory().ProgressWriters()[writers + 1].Is(hero->GetComponent<HeroDeath>()));
}

TEST_F(LevelFlow, ADeathSavesThenOpensTheContinueWindowOnceAMomentLater) {
  PlayFromTheLobby();
  // The start of the level has saved already, so only the difference counts.
  const std::size_t savesBefore = TraceOf("save").size();
  ASSERT_TRUE(StarveTheHero());
  EXPECT_EQ(TraceOf("save").size(), savesBefore + 1) << "the death is stored at once";
  EXPECT_TRUE(store().GetString("Progress").find("\"IsDied\":true") != std::string::npos);
  // 1.2 s at 60 frames a second are 72 frames, and the bounds allow one frame either way.
  const int frames = FramesUntil("window Continue open", 200);
  EXPECT_GE(frames, 71) << "1.2 s of scaled time at 60 frames a second";
  EXPECT_LE(frames, 73);
  // Nearly three times the wait again, long enough for a second window to show up if the death had
  // scheduled two.
  RunFrames(200);
  EXPECT_EQ(std::count(trace().begin(), trace().end(), "window Continue open"), 1);
}

TEST_F(LevelFlow, TheRoadKeepsMovingAfterTheDeathUntilTheFallEnds) {
  PlayFromTheLobby();
  // Looks the section up on every call instead of keeping a pointer to it.
  auto roadZ = [&] { return world().FindComponent<RoadSection>()->Owner().GetTransform().Position().z; };
  ASSERT_TRUE(StarveTheHero());
  // Puts the first reading after the frame of the death, so the movement measured next belongs
  // wholly to the dead hero's time.
  RunFrames(1);
  const float z = roadZ();
  RunFrames(2);
  EXPECT_NE(roadZ(), z) << "still moving after the death";
  // The end of the fall animation, as its animation event reports it (the continue window, which stops
  // the clock, may open before the fall has played out).
  Hero().Animator().EndFalling();
  const float stopped = roadZ();
  RunFrames(30);
  EXPECT_EQ(roadZ(), stopped);
}

TEST_F(LevelFlow, ExitRemovesTheListenersAndANewRunSubscribesOnce) {
  PlayFromTheLobby();
  // A subscriber is identified by its address, here the state object for the death and the road
  // generator for the end of the fall.
  GameLoopState& loop = Machine().GetState<GameLoopState>();
  HeroView& first = Hero();
  const vx::Ref<HeroView> firstRef = Loop().HeroView();
  RoadGenerator* firstRoad = Loop().RoadGenerator().Get();
  EXPECT_EQ(first.Death().Died.SubscriberCount(&loop), 1u);
  EXPECT_EQ(first.Animator().Falled.SubscriberCount(firstRoad), 1u);

  Machine().Enter<LoadLevelState, std::string>("02_Main"); // a restart, as the pause window does
  // Checked before a frame runs: Enter has left the old state by now, but the level is only
  // replaced in the next frame, so `first` and `firstRoad` can still be used.
  EXPECT_EQ(first.Death().Died.SubscriberCount(&loop), 0u);
  EXPECT_EQ(first.Animator().Falled.SubscriberCount(firstRoad), 0u);
  RunFrames(1);
  ASSERT_EQ(TraceOf("state").back(), "GameLoopState");
  // By handle, not address: the new hero may be built where the old one was.
  ASSERT_EQ(firstRef.Get(), nullptr);
  // The state object is the same in both runs, so its address serves again, while the road
  // generator is asked for anew. A count of 2 would mean that one run had subscribed twice.
  EXPECT_EQ(Hero().Death().Died.SubscriberCount(&loop), 1u);
  EXPECT_EQ(Hero().Animator().Falled.SubscriberCount(Loop().RoadGenerator().Get()), 1u);
}

TEST_F(LevelFlow, TheHudLeavesNoSubscriptionBehind) {
  PlayFromTheLobby();
  Hud& hud = *Loop().Hud();
  // Kept as plain addresses because the widgets are gone after the destruction below. From then on
  // they are compared as subscriber keys and not dereferenced.
  const void* bar = &hud.UIWidgetBar();
  const void* counter = &hud.ItemsCounter();
  const void* flash = &hud.HitFlash();
  EXPECT_EQ(Hero().HitTrapZone.SubscriberCount(flash), 1u);
  EXPECT_EQ(Hero().ResultDoubled.SubscriberCount(counter), 1u);
  EXPECT_EQ(Hero().ChangedEnergy.SubscriberCount(bar), 1u);
  EXPECT_EQ(Hero().Energy().EnergyParameter().Changed().SubscriberCount(bar), 1u);
  EXPECT_EQ(Hero().CollectedItem.SubscriberCount(counter), 1u);
  RunFrames(1);
  // Takes effect before the call returns, while the hero is still alive, so the hero's events can
  // be asked who is left on them.
  world().DestroyImmediately(hud.Owner());
  EXPECT_EQ(Hero().ChangedEnergy.SubscriberCount(bar), 0u);
  EXPECT_EQ(Hero().Energy().EnergyParameter().Changed().SubscriberCount(bar), 0u);
  EXPECT_EQ(Hero().CollectedItem.SubscriberCount(counter), 0u);
  EXPECT_EQ(Hero().HitTrapZone.SubscriberCount(flash), 0u);
  EXPECT_EQ(Hero().ResultDoubled.SubscriberCount(counter), 0u);
  // Asked without a subscriber, so these two events must have nobody left at all.
  EXPECT_EQ(Hero().EnergyIsFull.SubscriberCount(), 0u);
  EXPECT_EQ(Hero().EnergyIsNotFull.SubscriberCount(), 0u);
}

TEST_F(LevelFlow, OneAudioHolderSurvivesAndTheMusicRestartsInTheLevel) {
  Boot();
  RunFrames(2);
  AudioHolder* holder = world().FindComponent<AudioHolder>();
  ASSERT_NE(holder, nullptr);
  // Drops what was played up to the lobby, so a looping sound found below must have been started
  // by the click or the level.
  audio->ClearCalls();
  PressPlay();
  EXPECT_EQ(world().FindComponent<AudioHolder>(), holder) << "the lobby's holder plays into the level";
  const auto& calls = audio->Calls();
  // A looping Play call is what tells the music from the single sounds.
  const bool restarted = std::any_of(calls.begin(), calls.end(), [](const vx::RecordingAudioDevice::Call& c) {
    return c.kind == vx::RecordingAudioDevice::Call::Kind::Play && c.loop;
  });
  EXPECT_TRUE(restarted) << "the music starts again from its beginning";

  Machine().Enter<LoadLobbyState, std::string>("01_Lobby");
  RunFrames(3);
  std::vector<vx::SceneObject*> holders;
  world().FindAllWithTag("AudioHolder", holders);
  // The holder that came along from the level has to give way to the one the lobby brings, or
  // there would be two here.
  EXPECT_EQ(holders.size(), 1u);
  EXPECT_NE(holders[0]->GetComponent<AudioHolder>(), holder) << "each lobby load makes a new holder";
}

} // namespace
} // namespace voltrix
