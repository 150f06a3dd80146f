#include "support/EngineFixture.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace vx::test {

EngineFixture::EngineFixture(EngineConfig config) {
  Log::SetStderrEnabled(false);
  // The draws a test sees are those of a fresh process, whichever tests ran before it in this one.
  Random::Seed(Random::DefaultSeed);
  _engine = std::make_unique<Engine>(std::move(config));
}

EngineFixture::~EngineFixture() {
  _engine.reset();
  Log::SetStderrEnabled(true);
}

void EngineFixture::RunFrames(int count, float delta) {
  for (int i = 0; i < count; ++i) _engine->Frame(delta);
}

int EngineFixture::RunSeconds(float seconds, float delta) {
  const int frames = static_cast<int>(std::lround(static_cast<double>(seconds) / static_cast<double>(delta)));
  RunFrames(frames, delta);
  return frames;
}

} // namespace vx::test
