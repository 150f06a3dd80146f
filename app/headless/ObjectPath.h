#pragma once

#include <string_view>

namespace vx {
class World;
class SceneObject;
} // namespace vx

namespace voltrix::app {

// The first active object, in hierarchy order, named after the last of the '/'-separated names whose
// ancestors contain the earlier names in order (each a descendant of the previous, not necessarily a child):
// "LobbyWindow/PlayButton", "ContinueWindow/ShowAdButton".
vx::SceneObject* FindByPath(const vx::World& world, std::string_view path);

} // namespace voltrix::app
