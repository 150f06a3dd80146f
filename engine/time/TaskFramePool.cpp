/*
 * Hands out a freed block of the same size class before asking the heap, keeping one singly linked
 * free list per class. Allocate and Free both work the class out from the size, so a frame must be
 * freed with the size it was requested with.
 */
#include "engine/time/TaskFramePool.h"

#include <array>
#include <new>

namespace vx {

namespace {

constexpr std::array<std::size_t, 5> kClassSizes{128, 256, 512, 1024, 2048}; // bytes

struct FreeBlock {
  FreeBlock* next;
};

std::array<FreeBlock*, kClassSizes.size()>& FreeLists() {
  static std::array<FreeBlock*, kClassSizes.size()> lists{};
  return lists;
}

// The smallest class that holds `size`, or the number of classes when none does.
std::size_t ClassOf(std::size_t size) {
  std::size_t c = 0;
  while (c < kClassSizes.size() && kClassSizes[c] < size) ++c;
  return c;
}

} // namespace

void* TaskFramePool::Allocate(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (c == kClassSizes.size()) return ::operator new(size);
  FreeBlock*& head = FreeLists()[c];
  // Takes the full class size, not the requested one: 200 bytes gets 256, so the block can later
  // serve any request of its class.
  if (head == nullptr) return ::operator new(kClassSizes[c]);
  FreeBlock* block = head;
  head = block->next;
  return block;
}

void TaskFramePool::Free(void* frame, std::size_t size) noexcept {
  const std::size_t c = ClassOf(size);
  if (c == kClassSizes.size()) {
    ::operator delete(frame);
    return;
  }
  FreeBlock*& head = FreeLists()[c];
  // The link is built inside the freed frame itself, so the list needs no memory of its own.
  head = new (frame) FreeBlock{head};
}

void TaskFramePool::ReleaseAll() noexcept {
  for (FreeBlock*& head : FreeLists()) {
    while (head != nullptr) {
      FreeBlock* block = head;
      head = block->next;
      block->~FreeBlock();
      ::operator delete(block);
    }
  }
}

} // namespace vx
