#pragma once
// Numbers as people write them in flags and scripts: plain decimals ("2", "0.25", "1e3"). Hexadecimal, NaN
// and infinities are refused, so that no time or duration can be one that never comes.

#include <string>
#include <string_view>

namespace voltrix::app {

enum class DecimalProblem { None, NotDecimal, TooLarge, NotFinite };

DecimalProblem ParseDecimal(std::string_view text, double& out);

// "'<text>' is not a decimal number", "... is too large", "... is not a finite number"; empty for None.
// Control bytes of the text are shown as \xNN.
std::string DescribeDecimalProblem(DecimalProblem problem, std::string_view text);

// The text with control bytes written as \xNN, so a message shows every byte and a NUL cannot cut it.
std::string Printable(std::string_view text);

} // namespace voltrix::app
