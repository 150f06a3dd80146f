#pragma once

#include "engine/ui/PointerEvent.h"

namespace vx {

// Implemented by a component that wants to know when a press begins on its UI object (see UIEventSystem).
class IPointerDownHandler {
public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
  ~IPointerDownHandler() = default;
};

} // namespace vx
