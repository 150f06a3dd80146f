#pragma once
// The coroutine library, wherever the standard library keeps it: in std (GCC's and newer libraries) or
// still in std::experimental (the libc++ of the browser build's clang 14). Timed tasks name it `coro`.

#if __has_include(<coroutine>)
#include <coroutine>
namespace vx::coro {
using std::coroutine_handle;
using std::suspend_always;
} // namespace vx::coro
#else
#include <experimental/coroutine>
namespace vx::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace vx::coro
#endif
