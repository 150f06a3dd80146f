#pragma once
// NameId: the integer a name is addressed by (animator parameters, material colour properties).
// Compute it once, keep it in a static, and pass the integer in per-frame calls.

#include <cstdint>
#include <string_view>

namespace vx {

// 32-bit FNV-1a of the name's bytes: the same on every run and platform.
constexpr std::int32_t NameId(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<std::int32_t>(hash);
}

} // namespace vx
