#pragma once
// EngineModule: a subsystem the engine drives at fixed points of its frame (UI events, physics contacts,
// tweens, ad callbacks). Modules register a factory once; every Engine makes its own instances.

#include <functional>
#include <memory>
#include <vector>

namespace vx {

class Engine;

class EngineModule {
public:
  virtual ~EngineModule() = default;
  // After the pointer state of this frame is fed (UI pointer events).
  virtual void OnInputFed() {}
  // After the components' OnPhysicsStep of each physics step (trigger contacts that began).
  virtual void OnPhysicsStep() {}
  // The tween phase, after timed tasks (value animations; scaled and unscaled seconds).
  virtual void OnAdvance(float /*scaledDelta*/, float /*unscaledDelta*/) {}
  // After the frame's destructions (deliveries that must come in a later frame).
  virtual void OnFrameEnd() {}
};

class EngineModules {
public:
  using Factory = std::function<std::unique_ptr<EngineModule>(Engine&)>;
  // Lower order runs first within a phase.
  static bool Register(int order, Factory factory);
  struct Entry {
    int order;
    Factory factory;
  };
  static const std::vector<Entry>& All();
};

} // namespace vx
