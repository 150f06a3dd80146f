#pragma once
// Decimal text of an integer, written into a small buffer so labels can change without allocating.

#include <charconv>
#include <cstdint>
#include <string_view>

namespace voltrix {

class NumberText {
public:
  // `prefix` goes before the digits ("0" makes the countdown read 05).
  explicit NumberText(std::int32_t value, std::string_view prefix = {}) {
    std::size_t used = prefix.copy(_buffer, Capacity);
    const auto result = std::to_chars(_buffer + used, _buffer + Capacity, value);
    _size = static_cast<std::size_t>(result.ptr - _buffer);
  }
  std::string_view View() const { return {_buffer, _size}; }

private:
  static constexpr std::size_t Capacity = 24; // a prefix of a few characters and 11 for the digits
  char _buffer[Capacity] = {};
  std::size_t _size = 0;
};

} // namespace voltrix
