#pragma once
// TaskFramePool: where timed tasks keep their coroutine frames. Frames are recycled by size class, so a
// task started in the steady state (a trap's drain, a shadow that grows) reuses the memory of one that
// ended instead of allocating. A class that has no free block takes a new one from the heap; blocks are
// kept until the engine ends (ReleaseAll). Frames larger than the largest class come from the heap as usual. Main thread only.

#include <cstddef>

namespace vx {

class TaskFramePool {
public:
  static void* Allocate(std::size_t size);
  static void Free(void* frame, std::size_t size) noexcept;
  // Gives every free block back to the heap; when no task is left, a game leaves no memory to the next.
  static void ReleaseAll() noexcept;
};

} // namespace vx
