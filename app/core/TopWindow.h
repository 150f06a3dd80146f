#pragma once
// TopWindow: the window a player sees on top, the one keys and buttons of the machine act on.

#include "game/ui/windows/WindowBase.h"

namespace vx {
class World;
}

namespace voltrix::app {

// Later siblings are drawn on top, so the last active window in hierarchy order; nullptr when none is open.
WindowBase* TopWindow(vx::World& world);

} // namespace voltrix::app
