/*
 * Checks steering and the menu buttons from the device up to the hero. The SteeringAxis tests feed
 * SteeringInput directly and look at the axis it makes. The fixture below them sends key events
 * and virtual pad states through SDL, SdlInputEvents, ControlsOnly and DesktopControls into
 * FrameInput, which drives a booted game and hands its events to a ReplayRecorder. Input only
 * takes effect when Frames runs, so each press is followed by frames before anything is expected
 * of it. At the end the record is finished, loaded and compared with what was pressed.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <unistd.h>

#include "app/core/FrameInput.h"
#include "app/replay/Replay.h"
#include "app/replay/ReplayRecorder.h"
#include "app/sdl/SdlInputEvents.h"
#include "app/window/DesktopControls.h"
#include "app/window/WindowEvents.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/common/Constants.h"
#include "game/flow/GameBootstrapper.h"
#include "game/flow/states/GameLoopState.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/flow/states/LobbyState.h"
#include "game/hero/HeroMover.h"
#include "game/ui/windows/PauseWindow.h"
#include "support/GameFixture.h"

namespace voltrix::app {
namespace {

// Controls held at once, the raw stick position, and the axis expected from them: -1 is full left,
// 1 full right.
struct AxisCase {
  const char* name;
  std::vector<DirectionControl> held;
  float stick;
  float axis;
};

std::ostream& operator<<(std::ostream& out, const AxisCase& c) { return out << c.name; }

class SteeringAxis : public testing::TestWithParam<AxisCase> {};

TEST_P(SteeringAxis, HeldControlsAndTheStickMakeOneAxis) {
  SteeringInput steering;
  for (DirectionControl control : GetParam().held)
    steering.SetHeld(control, true);
  steering.SetStick(GetParam().stick);
  EXPECT_FLOAT_EQ(steering.Axis(), GetParam().axis);
}

// The stick values fit a dead zone of 0.25 with the rest stretched to the full range: -0.625 gives
// -(0.625 - 0.25) / 0.75 = -0.5, 0.2 gives 0, and 7 is held at 1. Any key that steers replaces the
// stick instead of adding to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SteeringAxis,
    testing::Values(AxisCase{"nothing", {}, 0.0f, 0.0f}, AxisCase{"left arrow", {DirectionControl::ArrowLeft}, 0.0f, -1.0f},
                    AxisCase{"D", {DirectionControl::KeyD}, 0.0f, 1.0f},
                    AxisCase{"two keys of one side", {DirectionControl::KeyA, DirectionControl::ArrowLeft}, 0.0f, -1.0f},
                    AxisCase{"both sides cancel", {DirectionControl::KeyA, DirectionControl::PadRight}, 0.0f, 0.0f},
                    AxisCase{"a key beats the stick", {DirectionControl::ArrowRight}, -1.0f, 1.0f},
                    AxisCase{"stick in its dead zone", {}, 0.2f, 0.0f},
                    AxisCase{"stick half beyond the dead zone", {}, -0.625f, -0.5f},
                    AxisCase{"stick fully over", {}, 1.0f, 1.0f}, AxisCase{"stick past its travel", {}, 7.0f, 1.0f}),
    [](const testing::TestParamInfo<AxisCase>& param) {
      // gtest takes only letters, digits and underscores in a test name, so "left arrow" becomes
      // "left_arrow". The cast is needed because isalnum is undefined for negative char values.
      std::string name = param.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// ReleaseAll has to drop the stick as well as the held controls. The late key-up must not count as
// a step to the other side.
TEST(SteeringAxis, LettingGoOfEverythingStops) {
  SteeringInput steering;
  steering.SetHeld(DirectionControl::PadLeft, true);
  steering.SetStick(0.9f);
  steering.ReleaseAll();
  EXPECT_EQ(steering.Axis(), 0.0f);
  steering.SetHeld(DirectionControl::PadLeft, false);
  EXPECT_EQ(steering.Axis(), 0.0f) << "a key-up after the focus came back changes nothing";
}

// The window run's part for keys and pads: SDL's events, as the window hears them, into the controls.
class ControlsOnly final : public WindowEvents {
public:
  explicit ControlsOnly(DesktopControls& controls) : _controls(controls) {}
  void OnQuitRequested() override {}
  void OnPointer(const PointerSample&) override {}
  // The key-up may go to another window once the focus is lost, so whatever is held is let go
  // here.
  void OnFocusLost() override { _controls.ReleaseAll(); }
  void OnFocusGained() override {}
  void OnHidden() override {}
  void OnShown() override {}
  void OnFullscreenToggled() override {}
  void OnBack() override { ++backs; }
  void OnLowMemory() override {}
  void OnDirection(DirectionControl control, bool held) override { _controls.OnDirection(control, held); }
  void OnStick(float x) override { _controls.OnStick(x); }
  void OnMainButton() override { _controls.OnMainButton(); }
  void OnStartButton() override { _controls.OnStartButton(); }
  int backs = 0;

private:
  DesktopControls& _controls;
};

// A game driven by SDL's keyboard and a virtual game pad (SDL's own simulated controller), through the
// same controls and frame input as the window, recorded as a replay.
class DesktopControlsTest : public test::GameFixture {
protected:
  DesktopControlsTest() {
    _replayFile = std::filesystem::temp_directory_path() / ("voltrix-controls-" + std::to_string(::getpid()) + ".replay");
    _recorder = std::make_unique<ReplayRecorder>(_replayFile.string(), ReplaySetup{});
    // Attached before the first frame, so the events and frames that pass through FrameInput are
    // recorded from the start of the run.
    _input.SetRecorder(_recorder.get());
  }
  ~DesktopControlsTest() override {
    // Members are destroyed in reverse order, the recorder before _input, so the pointer is
    // cleared first and _input never holds a dead recorder.
    _input.SetRecorder(nullptr);
    if (_pad != nullptr) SDL_JoystickDetachVirtual(_padIndex);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    std::filesystem::remove(_replayFile);
  }

  void SetUp() override {
    // Done here and not in the constructor because a fatal gtest assertion returns from its
    // function, which a constructor does not allow.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }

  // Frames as the window runs them: the machine's events, then the engine's frame, then the record.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      SDL_Event e;
      // Empties the queue, so a key pressed and released between two frames reaches the controls
      // within one frame. Polling also updates the joysticks, which turns a changed virtual pad
      // state into events.
      while (SDL_PollEvent(&e) != 0)
        _sdl.Dispatch(e, _events);
      RunFrames(1);
      // Closes the recorded frame with the same step the fixture ran, so it must come after
      // RunFrames and exactly once per frame.
      _input.FrameDone(kFrame);
    }
  }
  // Rounds to the nearest count; cutting off could lose a frame when the division lands just below
  // a whole number.
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

  // Only queues the event; the game hears it at the next Frames. Zeroing the struct leaves the
  // repeat field at 0, so it reads as a fresh press and not as auto-repeat.
  void Key(SDL_Keycode key, SDL_Scancode scancode, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = scancode;
    SDL_PushEvent(&e);
  }

  void PlugInPad() {
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    _padIndex = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(_padIndex, 0) << SDL_GetError();
    // This frame dispatches SDL's device-added event, on which _sdl opens the pad.
    // SDL_JoystickFromInstanceID finds only opened joysticks, so it has to come afterwards.
    Frames(1);
    ASSERT_EQ(_sdl.PadCount(), 1u) << "the pad is opened as it arrives";
    _pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(_padIndex));
    ASSERT_NE(_pad, nullptr);
  }
  // Sets a state and sends no event: SDL compares states when it next updates. Pressing and
  // releasing with no frame between them would go unnoticed.
  void PadButton(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(_pad, button, down ? 1 : 0);
  }
  // Takes -1 to 1 and scales it to SDL's 16-bit axis range; -0.625 becomes -20479.
  void PadStick(float x) {
    SDL_JoystickSetVirtualAxis(_pad, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x * 32767.0f));
  }

  GameStateMachine& Machine() { return *world().FindComponent<GameBootstrapper>()->GetGame()->StateMachine; }
  // Compares addresses, which works because GetState gives back the machine's own state object.
  template <class TState> bool In() { return Machine().ActiveState() == &Machine().template GetState<TState>(); }
  float HeroX() { return world().FindComponent<HeroMover>()->GetTransform().Position().x; }
  bool Paused() { return world().FindComponent<PauseWindow>() != nullptr; }

  // Boots, then plays with `press` (the main button of the lobby) once the curtain has lifted.
  void PlayWith(const std::function<void()>& press) {
    Boot();
    Frames(2);
    ASSERT_TRUE(In<LobbyState>());
    // The first press comes too early on purpose and must change nothing in the game.
    press();
    Frames(2);
    EXPECT_TRUE(In<LobbyState>()) << "under the loading curtain the play button cannot be reached";
    Seconds(6.0f);
    press();
    // Waits for the level to load, but for 200 frames at most, so a press that did nothing ends in
    // a failure and not in an endless loop.
    for (int i = 0; i < 200 && !In<GameLoopState>(); ++i)
      Frames(1);
    ASSERT_TRUE(In<GameLoopState>()) << "the main button played";
    Frames(5);
  }

  static constexpr float kHeroSpeed = 16.0f; // the hero template's "_speed": a drag's sideways speed

  // Declared in the order of use: _controls keeps hold of _input and _events of _controls, so each
  // must be built after the one it refers to.
  FrameInput _input{engine()};
  DesktopControls _controls{_input};
  ControlsOnly _events{_controls};
  SdlInputEvents _sdl;
  std::filesystem::path _replayFile;
  std::unique_ptr<ReplayRecorder> _recorder;
  int _padIndex = -1;
  // Borrowed from SDL, where _sdl opened it; null until PlugInPad succeeds, which also tells the
  // destructor whether there is a pad to detach.
  SDL_Joystick* _pad = nullptr;
};

TEST_F(DesktopControlsTest, KeysPlayAndSteerAtADragsSpeedAndAreRecorded) {
  PlayWith([this] {
    Key(SDLK_RETURN, SDL_SCANCODE_RETURN, true);
    Key(SDLK_RETURN, SDL_SCANCODE_RETURN, false);
  });
  const float start = HeroX();
  Key(SDLK_RIGHT, SDL_SCANCODE_RIGHT, true);
  Seconds(0.25f);
  // A quarter second at 16 units a second is 4 units; the tolerance is one and a half frames of
  // travel, for the frame in which the key takes effect.
  EXPECT_NEAR(HeroX() - start, kHeroSpeed * 0.25f, kHeroSpeed * kFrame * 1.5f) << "the right arrow steers right";
  Key(SDLK_RIGHT, SDL_SCANCODE_RIGHT, false);
  Frames(1);
  const float stopped = HeroX();
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(HeroX(), stopped) << "let go, the hero stops where it is";

  Key(SDLK_a, SDL_SCANCODE_A, true);
  // Three seconds at full speed would cover 48 units, more than enough to reach the curb at -10,
  // where the hero must be held.
  Seconds(3.0f);
  EXPECT_FLOAT_EQ(HeroX(), -10.0f) << "A steers left, up to the curb";
  // No key-up for A is ever sent, so only the release on focus loss can stop the steering.
  _events.OnFocusLost();
  Frames(1);
  const float atFocusLoss = HeroX();
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(HeroX(), atFocusLoss) << "a key held while the focus goes steers no more";

  // The record must be finished before it is loaded, since the file takes its place only then.
  ASSERT_TRUE(_recorder->Finish());
  const Replay replay = Replay::Load(_replayFile.string());
  EXPECT_GT(replay.FrameCount(), 400u);
}

TEST_F(DesktopControlsTest, APadPlaysSteersAndPausesAndItsEventsReplay) {
  PlugInPad();
  PlayWith([this] {
    PadButton(SDL_CONTROLLER_BUTTON_A, true);
    // The press needs a frame of its own, or the pad would be back at rest before SDL looked at
    // it.
    Frames(1);
    PadButton(SDL_CONTROLLER_BUTTON_A, false);
  });
  const float start = HeroX();
  PadStick(-0.625f); // half the travel beyond the dead zone: half the speed
  Seconds(0.5f);
  // Half speed for half a second: 16 * 0.5 * 0.5 = 4 units to the left.
  EXPECT_NEAR(start - HeroX(), kHeroSpeed * 0.5f * 0.5f, kHeroSpeed * kFrame * 1.5f);
  PadStick(0.0f);
  PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  // Lets the centred stick and the d-pad press take effect before the position is noted, so the
  // movement measured next belongs to the d-pad alone.
  Frames(1);
  const float beforeRight = HeroX();
  Seconds(0.25f);
  EXPECT_GT(HeroX(), beforeRight) << "the d-pad steers";
  PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);

  PadButton(SDL_CONTROLLER_BUTTON_START, true);
  Frames(2);
  EXPECT_TRUE(Paused()) << "Start pauses a run";
  EXPECT_EQ(vx::Time::Scale(), 0.0f);
  // Start has to be seen up before it can count as pressed again, hence the frame between the two
  // presses.
  PadButton(SDL_CONTROLLER_BUTTON_START, false);
  Frames(1);
  PadButton(SDL_CONTROLLER_BUTTON_START, true);
  Frames(2);
  EXPECT_FALSE(Paused()) << "and resumes from the pause window";
  EXPECT_EQ(vx::Time::Scale(), 1.0f);

  ASSERT_TRUE(_recorder->Finish());
  // Read back, the replay holds each press and each change of the axis.
  const Replay replay = Replay::Load(_replayFile.string());
  int steers = 0, mains = 0, starts = 0;
  for (const ReplayFrame& frame : replay.Frames())
    for (const ReplayEvent& event : frame.events) {
      steers += event.kind == ReplayEvent::Kind::Steer;
      mains += event.kind == ReplayEvent::Kind::MainButton;
      starts += event.kind == ReplayEvent::Kind::StartButton;
    }
  // The press under the curtain is in the record although the game ignored it: the record holds
  // the input and not its effect.
  EXPECT_EQ(mains, 2) << "under the curtain and then the play";
  EXPECT_EQ(starts, 2);
  // The axis goes to -0.5, 0, 1 and 0 again, which makes at least four changes.
  EXPECT_GE(steers, 4) << "stick, rest, d-pad, rest";
}

} // namespace
} // namespace voltrix::app
