#pragma once
// FrameTimes: what the page's frames cost, summed since the last reset, for the benchmark to read through
// the page. The engine's share is the same work the native run-frame benchmark times; the whole frame adds
// the draw calls (the browser's GPU process draws after that, on its own time).

#include <algorithm>
#include <cstdint>

namespace voltrix::app {

struct FrameTimes {
  double frames = 0.0;
  double engineMilliseconds = 0.0; // vx::Engine::Frame
  double frameMilliseconds = 0.0;  // the whole animation-frame callback
  double longestFrameMilliseconds = 0.0;
  double intervalMilliseconds = 0.0; // between the animation frames counted, as the browser paced them

  void Add(double engine, double frame, double interval) {
    frames += 1.0;
    engineMilliseconds += engine;
    frameMilliseconds += frame;
    longestFrameMilliseconds = std::max(longestFrameMilliseconds, frame);
    intervalMilliseconds += interval;
  }
};

} // namespace voltrix::app
