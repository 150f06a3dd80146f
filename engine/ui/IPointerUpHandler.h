#pragma once

#include "engine/ui/PointerEvent.h"

namespace vx {

// Implemented by a component that wants to know when a press it received ends, wherever the pointer is
// released (see UIEventSystem).
class IPointerUpHandler {
public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
  ~IPointerUpHandler() = default;
};

} // namespace vx
