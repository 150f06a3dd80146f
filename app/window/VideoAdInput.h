#pragma once
// VideoAdInput: while the network shows a video, every touch belongs to the video's overlay instead of the
// game: a tap on the skip button (once it shows) ends the video as skipped, a tap anywhere else is a click
// on the video. Taps are judged at the release, as buttons are.

#include <glm/glm.hpp>

namespace vx {
class AdsNetwork;
class Engine;
} // namespace vx

namespace voltrix::app {

class VideoAdInput {
public:
  explicit VideoAdInput(vx::AdsNetwork& network) : _network(network) {}

  // Whether the overlay took the touch; `screen` in the engine's screen pixels.
  bool OnPress(const vx::Engine& engine, glm::vec2 screen);
  bool OnRelease(const vx::Engine& engine, glm::vec2 screen);

  // What a release means, for a caller that carries it out itself (the window, so that a replay records it).
  enum class Tap { None, Skip, Click };
  struct Release {
    bool taken = false; // the overlay took the touch
    Tap tap = Tap::None;
  };
  Release JudgeRelease(const vx::Engine& engine, glm::vec2 screen);

private:
  vx::AdsNetwork& _network;
  bool _pressed = false; // a press on the overlay waits for its release
};

} // namespace voltrix::app
