// Replay::Next: the one part of a replay that feeds the game, apart from the reader, so that tools and
// fuzz drivers read and write replays without the engine.
#include "app/core/FrameInput.h"
#include "app/replay/Replay.h"

namespace voltrix::app {

bool Replay::Next(FrameInput& input, float& delta) {
  if (_next >= _frames.size()) return false;
  const ReplayFrame& frame = _frames[_next];
  delta = frame.delta;
  for (const ReplayEvent& event : frame.events) {
    switch (event.kind) {
    case ReplayEvent::Kind::Press: input.Press(event.point); break;
    case ReplayEvent::Kind::Move: input.Move(event.point); break;
    case ReplayEvent::Kind::Release: input.Release(event.point); break;
    case ReplayEvent::Kind::SkipVideo: input.SkipVideo(); break;
    case ReplayEvent::Kind::ClickVideo: input.ClickVideo(); break;
    case ReplayEvent::Kind::Pause: input.PauseForFocusLoss(); break;
    case ReplayEvent::Kind::Resume: input.RegainFocus(); break;
    case ReplayEvent::Kind::Back: input.Back(); break; // the recorded run went on, so this did not quit
    case ReplayEvent::Kind::Steer: input.Steer(event.point.x); break;
    case ReplayEvent::Kind::MainButton: input.PressMainButton(); break;
    case ReplayEvent::Kind::StartButton: input.PressStartButton(); break;
    case ReplayEvent::Kind::Screen:
      input.SetScreenSize(static_cast<int>(event.point.x), static_cast<int>(event.point.y));
      break;
    case ReplayEvent::Kind::AdOutcome: input.SetNextAdOutcome(event.word); break;
    }
  }
  ++_played;
  if (++_repeatsDone >= frame.repeat) {
    ++_next;
    _repeatsDone = 0;
  }
  return true;
}

} // namespace voltrix::app
