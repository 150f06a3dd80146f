#pragma once

#include "engine/ui/PointerEvent.h"

namespace vx {

// Implemented by a component that wants a click: a press and a release both over it (see UIEventSystem).
class IPointerClickHandler {
public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
  ~IPointerClickHandler() = default;
};

} // namespace vx
