#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

bool g_counting = false;
std::size_t g_count = 0;

void* Allocate(std::size_t size) noexcept {
  if (g_counting) ++g_count;
  return std::malloc(size == 0 ? 1 : size);
}

} // namespace

// The whole unaligned family is replaced, so every allocation and release goes through malloc and free
// in pairs (the sanitizer checks that they match). Weak, so a test binary that already replaces operator
// new keeps its own; Works() then says so.
__attribute__((weak)) void* operator new(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
__attribute__((weak)) void* operator new[](std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
__attribute__((weak)) void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
__attribute__((weak)) void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
__attribute__((weak)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
__attribute__((weak)) void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
__attribute__((weak)) void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace vx::test {

CountAllocations::CountAllocations() {
  g_count = 0;
  g_counting = true;
}

CountAllocations::~CountAllocations() { g_counting = false; }

std::size_t CountAllocations::Count() const { return g_count; }

bool CountAllocations::Works() {
  const CountAllocations probe;
  ::operator delete(::operator new(16));
  return probe.Count() == 1;
}

} // namespace vx::test
