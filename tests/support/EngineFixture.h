#pragma once
// A headless engine with a fixed frame time, for tests that drive real scene objects frame by frame.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"

namespace vx::test {

class EngineFixture : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60.0f; // seconds

  explicit EngineFixture(EngineConfig config = {});
  ~EngineFixture() override;

  Engine& engine() { return *_engine; }
  World& world() { return _engine->GetWorld(); }

  void RunFrames(int count, float delta = kFrame);
  // Frames until `seconds` of unscaled time have passed; returns the number run.
  int RunSeconds(float seconds, float delta = kFrame);

private:
  std::unique_ptr<Engine> _engine;
};

} // namespace vx::test
