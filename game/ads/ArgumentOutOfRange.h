#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace voltrix {

// An argument outside the values the game knows, e.g. a video completion state the ads service cannot
// handle. The message names the argument and the value.
class ArgumentOutOfRange : public std::out_of_range {
public:
  ArgumentOutOfRange(std::string paramName, std::int64_t actualValue)
      : std::out_of_range(paramName + ": " + std::to_string(actualValue) + " is out of the range of valid values"),
        _paramName(std::move(paramName)), _actualValue(actualValue) {}

  const std::string& ParamName() const { return _paramName; }
  std::int64_t ActualValue() const { return _actualValue; }

private:
  std::string _paramName;
  std::int64_t _actualValue;
};

} // namespace voltrix
