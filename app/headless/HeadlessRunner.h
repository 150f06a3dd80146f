#pragma once

#include "app/core/Options.h"

namespace vx {
class Engine;
}

namespace voltrix::app {

// Work beside a headless run (screenshots): told after every frame and once the run is over.
class HeadlessObserver {
public:
  virtual ~HeadlessObserver() = default;
  virtual void AfterFrame(vx::Engine& engine) = 0;
  virtual void AtEnd(vx::Engine& engine) = 0;
};

// Runs the game without window or sound device at a fixed frame time; returns the process exit code.
int RunHeadless(const Options& options, HeadlessObserver* observer = nullptr);

} // namespace voltrix::app
