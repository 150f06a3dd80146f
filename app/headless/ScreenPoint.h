#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace vx {
class SceneObject;
}

namespace voltrix::app {

// The screen pixel at the centre of a UI object, for the script's `tap`; nothing for an object without a
// place on the screen.
std::optional<glm::vec2> ScreenPointOf(const vx::SceneObject& object);

// The outcome of the next rewarded video the simulated network shows ("complete", "skip", ...).
void ScriptNextAdOutcome(const std::string& outcome);

} // namespace voltrix::app
