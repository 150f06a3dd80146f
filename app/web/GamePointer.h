#pragma once
// GamePointer: where the primary pointer goes once it is in the game's pixels. While the network shows a
// video, a gesture that begins goes to the video's overlay and stays with it until it lifts; every other
// gesture goes to the engine's input.

#include <glm/glm.hpp>

#include "app/window/PointerSink.h"
#include "app/window/VideoAdInput.h"

namespace vx {
class AdsNetwork;
class Engine;
} // namespace vx

namespace voltrix::app {

class FrameInput;

class GamePointer final : public PointerSink {
public:
  // All outlive the pointer. Everything goes into the game through `input`, so a record holds it.
  GamePointer(FrameInput& input, vx::Engine& engine, vx::AdsNetwork& network)
      : _input(input), _engine(engine), _videoInput(network) {}

  void Press(glm::vec2 screen) override;
  void Move(glm::vec2 screen) override;
  void Release(glm::vec2 screen) override;

  // Where the pointer was last, the engine's screen pixels.
  glm::vec2 Last() const { return _last; }

  // While a replay plays, the recorded pointer is the only one: from here on this one is not heard.
  void StopHearing() { _heard = false; }

private:
  FrameInput& _input;
  vx::Engine& _engine;
  VideoAdInput _videoInput;
  glm::vec2 _last{0.0f};
  bool _gestureOnVideo = false; // the held pointer went down on the video overlay
  bool _heard = true;
};

} // namespace voltrix::app
