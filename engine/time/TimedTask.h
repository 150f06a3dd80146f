#pragma once
// TimedTask: a routine that runs across frames, written as a C++20 coroutine:
//   TimedTask Fade() { co_await WaitSeconds(0.3f); ...; co_await NextFrame(); }
// Started on a component (Component::StartTimedTask), its first step runs inside the start call, up to the
// first wait. It ends when it returns, when stopped, or when its object is deactivated or destroyed.

#include <cstdint>
#include <exception>
#include <utility>

#include "engine/time/Coroutine.h"
#include "engine/time/TaskFramePool.h"

namespace vx {

class [[nodiscard]] TimedTask {
public:
  struct promise_type {
    enum class Wait { None, Frame, Seconds };
    Wait wait = Wait::None;
    std::uint64_t waitFrame = 0; // frame in which the wait began
    double resumeAt = 0.0;       // scaled time at which a seconds-wait is over
    std::exception_ptr failure;

    // Frames come from a recycling pool: starting a task in the steady state allocates nothing.
    static void* operator new(std::size_t size) { return TaskFramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { TaskFramePool::Free(frame, size); }

    TimedTask get_return_object() { return TimedTask(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  TimedTask() = default;
  explicit TimedTask(Handle h) : _handle(h) {}
  TimedTask(TimedTask&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  TimedTask& operator=(TimedTask&& other) noexcept {
    if (this != &other) {
      if (_handle) _handle.destroy();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  TimedTask(const TimedTask&) = delete;
  TimedTask& operator=(const TimedTask&) = delete;
  ~TimedTask() {
    if (_handle) _handle.destroy();
  }

  // The scheduler takes ownership of the coroutine frame.
  Handle Release() { return std::exchange(_handle, {}); }

private:
  Handle _handle;
};

// Resumes in the first frame in which this many seconds of scaled time have passed.
struct WaitSeconds {
  // Spelled out so that `co_await WaitSeconds(x)` compiles on toolchains without parenthesised
  // aggregate initialisation (clang before 16).
  constexpr explicit WaitSeconds(float delay) : seconds(delay) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(TimedTask::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes in the next frame's resume phase, whatever the time scale.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(TimedTask::Handle h) const;
  void await_resume() const noexcept {}
};

} // namespace vx
