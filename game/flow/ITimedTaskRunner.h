#pragma once

#include "engine/time/Handles.h"
#include "engine/time/TimedTask.h"

namespace voltrix {

// Starts timed tasks on a persistent component, so that plain objects' tasks survive scene loads.
class ITimedTaskRunner {
public:
  virtual ~ITimedTaskRunner() = default;
  virtual vx::TaskHandle StartTimedTask(vx::TimedTask task) = 0;
  // Ends the task if it still runs and empties the handle; a stale or empty handle does nothing.
  virtual void StopTimedTask(vx::TaskHandle& handle) = 0;
};

} // namespace voltrix
