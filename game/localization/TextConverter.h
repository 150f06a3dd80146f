#pragma once

#include <functional>
#include <string>

namespace voltrix {

// Reshapes a looked-up text before a label shows it (upper case, a prefix...); empty for none.
using TextConverter = std::function<std::string(std::string)>;

} // namespace voltrix
