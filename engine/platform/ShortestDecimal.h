#pragma once
// ShortestDecimal: the shortest decimal text that reads back as the very same number ("0.2", "1e-45"), in
// the C locale. std::to_chars gives it where the standard library has floating-point to_chars; the libc++
// of the browser build has not, and there the fewest significant digits that read back are searched for.

#include <string>

namespace vx {

std::string ShortestDecimal(float value);
std::string ShortestDecimal(double value);

} // namespace vx
