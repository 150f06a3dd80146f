#pragma once
// IdleLobby: the game booted to its lobby as it boots, played until the curtain has gone (unless told
// otherwise), then left alone: the frame benchmarks measure its idle frames.

#include <memory>

namespace vx {
class Engine;
}

namespace voltrix::bench {

class IdleLobby {
public:
  static constexpr float kCurtainGone = 8.0f; // seconds of play: the curtain covers the lobby for well under that

  explicit IdleLobby(float playedSeconds = kCurtainGone);
  ~IdleLobby();
  IdleLobby(const IdleLobby&) = delete;
  IdleLobby& operator=(const IdleLobby&) = delete;

  void Frame();
  vx::Engine& Engine() { return *_engine; }

private:
  std::unique_ptr<vx::Engine> _engine;
};

} // namespace voltrix::bench
