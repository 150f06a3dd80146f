#pragma once

#include <string>

namespace voltrix {

// A label kept filled from a table key.
class IRuntimeLocalizedText {
public:
  virtual ~IRuntimeLocalizedText() = default;
  // Looks the key up again and shows the result.
  virtual void UpdateText() = 0;
  virtual void UpdateKey(std::string key) = 0;
};

} // namespace voltrix
