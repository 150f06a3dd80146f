/*
 * Parses a whole text as one finite decimal and words the reason when it is refused. A reader
 * chosen at compile time reports an error code and how many characters it used; ParseDecimal turns
 * both into a single verdict, so callers get the same answers from either reader.
 */
#include "app/core/DecimalNumber.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace voltrix::app {

namespace {

#if defined(__cpp_lib_to_chars)
std::errc ReadDecimal(std::string_view text, double& out, std::size_t& used) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
  used = static_cast<std::size_t>(end - text.data());
  return ec;
}
#else
// The browser build's library has no floating-point from_chars: strtod, held to from_chars' grammar (no
// leading space or plus sign, no hexadecimal).
std::errc ReadDecimal(std::string_view text, double& out, std::size_t& used) {
  used = 0;
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) || text.front() == '+' ||
      text.find_first_of("xX") != std::string_view::npos)
    return std::errc::invalid_argument;
  // strtod needs a terminating NUL, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would be
  // mistaken for a new one.
  errno = 0;
  out = std::strtod(copy.c_str(), &end);
  used = static_cast<std::size_t>(end - copy.c_str());
  if (used == 0) return std::errc::invalid_argument;
  return errno == ERANGE ? std::errc::result_out_of_range : std::errc();
}
#endif

} // namespace

DecimalProblem ParseDecimal(std::string_view text, double& out) {
  std::size_t used = 0;
  const std::errc ec = ReadDecimal(text, out, used);
  if (ec == std::errc::result_out_of_range) return DecimalProblem::TooLarge;
  // A number followed by anything else is refused: "0x10" reads as 0 with 1 of 4 characters used,
  // and "2s" stops after the 2.
  if (ec != std::errc() || used != text.size()) return DecimalProblem::NotDecimal;
  // Both readers accept the words "inf" and "nan" as valid numbers, so these get this far without
  // an error.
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
    // Where char is signed, UTF-8 bytes from 0x80 up would compare as negative and be escaped; as
    // unsigned they pass through unchanged. An escape byte 0x1b becomes \x1b, high half first.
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
