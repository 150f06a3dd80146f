#pragma once
// FrameInput: everything from outside the engine that changes play goes in here, between frames: the
// primary pointer, the sideways steering of keys and sticks, a window's main button (Enter, Space, a pad's
// south button), a pad's Start, the video overlay's skip and click, the focus lost and regained, the back key,
// the screen size and a script's ad outcome. With a recorder attached, each is written down with the frame it
// went into, so that a replay puts the same things into the same frames.

#include <string_view>

#include <glm/glm.hpp>

namespace vx {
class Engine;
}

namespace voltrix::app {

class ReplayRecorder;

class FrameInput {
public:
  explicit FrameInput(vx::Engine& engine) : _engine(engine) {}

  // The session's record (--record) and the run's record for the board: each sees everything, from the
  // frame after it is attached.
  void SetRecorder(ReplayRecorder* recorder) { _recorder = recorder; }
  void SetRunRecorder(ReplayRecorder* recorder) { _runRecorder = recorder; }
  // The sideways axis last passed on (a run's record starts with it, when keys are held across the load).
  float Steering() const { return _steering; }

  // Screen pixels of the engine, origin top-left.
  void Press(glm::vec2 screen);
  void Move(glm::vec2 screen);
  void Release(glm::vec2 screen);
  void Release() { Release(_lastPointer); }
  glm::vec2 LastPointer() const { return _lastPointer; }

  // The sideways axis of keys or a stick, -1 (left) to 1 (right); only a change is passed on and recorded.
  void Steer(float axis);
  // Enter, Space or a pad's south button: presses the top window's main button.
  void PressMainButton();
  // A pad's Start: pauses a run, or resumes from the pause window.
  void PressStartButton();

  void SkipVideo();
  void ClickVideo();
  // The player left (focus lost, app in the background): the run pauses, and the continue countdown and
  // the video wait until RegainFocus.
  void PauseForFocusLoss();
  void RegainFocus();
  // Esc or a phone's Back key; true when it asks the game to quit.
  bool Back();
  void SetScreenSize(int width, int height);
  // false for a word that names no outcome.
  bool SetNextAdOutcome(std::string_view outcome);

  // After the engine's frame of `delta` seconds: the record of that frame is complete.
  void FrameDone(float delta);

private:
  vx::Engine& _engine;
  template <class Write> void Record(Write write) {
    if (_recorder != nullptr) write(*_recorder);
    if (_runRecorder != nullptr) write(*_runRecorder);
  }

  ReplayRecorder* _recorder = nullptr;
  ReplayRecorder* _runRecorder = nullptr;
  glm::vec2 _lastPointer{0.0f};
  float _steering = 0.0f; // the axis last passed on
};

} // namespace voltrix::app
