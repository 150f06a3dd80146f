#pragma once

namespace vx {

// The frame a position is read and written in: World is seen from the scene's root, Local is relative to
// the parent.
enum class Space { World, Local };

} // namespace vx
