#pragma once
// FrameTimes: what the page's frames cost, summed since the last reset, for the benchmark to read through
// the page. The engine's share is the frame driver's frame, the work a headless frame does; the whole frame
// adds the page's layout read, the pads and the draw calls (the browser's GPU process draws after that, on
// its own time). The page steps by the real frame time, so the seconds played are summed too: at 30 frames
// a second a frame plays twice what a headless one does.

#include <algorithm>
#include <cstdint>

namespace voltrix::app {

struct FrameTimes {
  double frames = 0.0;
  double engineMilliseconds = 0.0; // vx::Engine::Frame
  double frameMilliseconds = 0.0;  // the whole animation-frame callback
  double longestFrameMilliseconds = 0.0;
  double intervalMilliseconds = 0.0; // between the animation frames counted, as the browser paced them
  double playedSeconds = 0.0;        // the frames' time steps

  void Add(double engine, double frame, double interval, double played) {
    frames += 1.0;
    engineMilliseconds += engine;
    frameMilliseconds += frame;
    longestFrameMilliseconds = std::max(longestFrameMilliseconds, frame);
    intervalMilliseconds += interval;
    playedSeconds += played;
  }
};

} // namespace voltrix::app
