#pragma once
// GameStateMachine: the six game states, built once in a fixed order, and the one way to move between
// them. The active state is updated before the new state's Enter runs, so a state may move the machine on
// from inside its own Enter.

#include <cassert>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/platform/Trace.h"
#include "game/flow/states/IState.h"

namespace voltrix {

class SceneLoader;
class LoadingCurtain;
class AllServices;
class ITimedTaskRunner;

class GameStateMachine {
public:
  GameStateMachine(SceneLoader& sceneLoader, LoadingCurtain& loadingCurtain, AllServices& services,
                   ITimedTaskRunner& timedTaskRunner);
  ~GameStateMachine();
  GameStateMachine(const GameStateMachine&) = delete;
  GameStateMachine& operator=(const GameStateMachine&) = delete;

  template <class TState>
  void Enter() {
    TState& state = SetState<TState>();
    vx::Trace::Emit("state", TState::TypeName);
    state.Enter();
  }

  template <class TState, class TPayload>
  void Enter(TPayload payload) {
    TState& state = SetState<TState>();
    vx::Trace::Emit("state", TState::TypeName);
    state.Enter(std::move(payload));
  }

  template <class TState>
  TState& GetState() const {
    auto it = _states.find(std::type_index(typeid(TState)));
    assert(it != _states.end() && "every state is in the table");
    return static_cast<TState&>(*it->second);
  }

  IExitableState* ActiveState() const { return _activeState; }

private:
  template <class TState>
  TState& SetState() {
    if (_activeState != nullptr) _activeState->Exit();
    TState& state = GetState<TState>();
    _activeState = &state;
    return state;
  }

  template <class TState>
  void Add(std::unique_ptr<TState> state) {
    _states.emplace(std::type_index(typeid(TState)), std::move(state));
  }

  IExitableState* _activeState = nullptr;
  std::unordered_map<std::type_index, std::unique_ptr<IExitableState>> _states;
};

} // namespace voltrix
