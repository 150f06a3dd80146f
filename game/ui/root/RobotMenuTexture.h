#pragma once

#include "engine/core/Component.h"

namespace voltrix {

// The picture of the lobby robot inside the menu. It is shown with the lobby window and hidden while the
// leaderboard or the settings cover the lobby.
class RobotMenuTexture final : public vx::Component {
public:
  void Enable();
  void Disable();
};

} // namespace voltrix
