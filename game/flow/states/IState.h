#pragma once

namespace voltrix {

class IExitableState {
public:
  virtual ~IExitableState() = default;
  // The only notice a state gets that it is being left.
  virtual void Exit() = 0;
};

class IState : public IExitableState {
public:
  virtual void Enter() = 0;
};

template <class TPayload>
class IPayloadedState : public IExitableState {
public:
  virtual void Enter(TPayload payload) = 0;
};

} // namespace voltrix
