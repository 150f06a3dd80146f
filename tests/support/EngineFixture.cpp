/*
 * Owns an engine for one test, keeps its log off stderr and steps it by frames or seconds.
 */
#include "support/EngineFixture.h"

#include <cmath>

#include "engine/platform/Log.h"

namespace vx::test {

EngineFixture::EngineFixture(EngineConfig config) {
  Log::SetStderrEnabled(false);
  _engine = std::make_unique<Engine>(std::move(config));
}

EngineFixture::~EngineFixture() {
  // Destroyed here, not with the members, so that shutdown messages stay silent too.
  _engine.reset();
  Log::SetStderrEnabled(true);
}

void EngineFixture::RunFrames(int count, float delta) {
  for (int i = 0; i < count; ++i) _engine->Frame(delta);
}

int EngineFixture::RunSeconds(float seconds, float delta) {
  // Rounded, because a quotient such as 59.99 would lose a frame if cut off.
  const int frames = static_cast<int>(std::lround(static_cast<double>(seconds) / static_cast<double>(delta)));
  RunFrames(frames, delta);
  return frames;
}

} // namespace vx::test
