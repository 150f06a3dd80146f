#pragma once
// Runs timed tasks on its own component, as the persistent bootstrapper does in the game.

#include "engine/core/Component.h"
#include "game/flow/ITimedTaskRunner.h"

namespace voltrix::test {

class TestTimedTaskRunner : public vx::Component, public ITimedTaskRunner {
public:
  vx::TaskHandle StartTimedTask(vx::TimedTask task) override { return Component::StartTimedTask(std::move(task)); }
  void StopTimedTask(vx::TaskHandle& handle) override { Component::StopTimedTask(handle); }
};

} // namespace voltrix::test
