#pragma once
// ScreenInsets: how far in from each edge of the screen its safe area begins, in screen pixels: the parts a
// phone's notch, rounded corners or gesture bar may hide. The world still draws there; buttons and texts
// stay out.

#include <algorithm>

namespace vx {

struct ScreenInsets {
  int top = 0; // pixels
  int right = 0;
  int bottom = 0;
  int left = 0;

  bool operator==(const ScreenInsets&) const = default;

  // These insets on a screen of `width` x `height` pixels: none below 0, and each pair across the screen
  // shrunk (in proportion) to at most half of it, so a safe area is always left and stays the larger part.
  ScreenInsets FittedTo(int width, int height) const {
    ScreenInsets out{std::max(top, 0), std::max(right, 0), std::max(bottom, 0), std::max(left, 0)};
    FitPair(out.top, out.bottom, std::max(height, 0) / 2);
    FitPair(out.left, out.right, std::max(width, 0) / 2);
    return out;
  }

private:
  static void FitPair(int& a, int& b, int most) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum <= most) return;
    a = static_cast<int>(static_cast<long long>(a) * most / sum);
    b = static_cast<int>(static_cast<long long>(b) * most / sum);
  }
};

} // namespace vx
