#include "app/core/DecimalNumber.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace voltrix::app {

DecimalProblem ParseDecimal(std::string_view text, double& out) {
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(text.data(), last, out, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) return DecimalProblem::TooLarge;
  if (ec != std::errc() || end != last) return DecimalProblem::NotDecimal;
  if (!std::isfinite(out)) return DecimalProblem::NotFinite;
  return DecimalProblem::None;
}

std::string DescribeDecimalProblem(DecimalProblem problem, std::string_view text) {
  const std::string quoted = "'" + Printable(text) + "'";
  switch (problem) {
  case DecimalProblem::None: return {};
  case DecimalProblem::NotDecimal: return quoted + " is not a decimal number";
  case DecimalProblem::TooLarge: return quoted + " is too large";
  case DecimalProblem::NotFinite: return quoted + " is not a finite number";
  }
  return {};
}

std::string Printable(std::string_view text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      out += c;
      continue;
    }
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xf];
  }
  return out;
}

} // namespace voltrix::app
