/*
 * Times callables one by one on the steady clock and gives the median of the samples, which a few
 * slow frames hardly move.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace voltrix::bench {

// Wall times of single frames, reserved up front so that timing allocates nothing between frames.
class FrameTimes {
public:
  explicit FrameTimes(std::size_t frames) { _micros.reserve(frames); }

  template <class Frame> void Time(Frame&& frame) {
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    frame();
    _micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }

  std::size_t Count() const { return _micros.size(); }
  double MedianMicros() {
    const auto middle = _micros.begin() + static_cast<std::ptrdiff_t>(_micros.size() / 2);
    // Reorders the samples in place and needs at least one. Of 8 samples it takes index 4, the
    // upper of the two middle ones.
    std::nth_element(_micros.begin(), middle, _micros.end());
    return *middle;
  }
  double MedianMillis() { return MedianMicros() / 1000.0; }

private:
  std::vector<double> _micros;
};

} // namespace voltrix::bench
