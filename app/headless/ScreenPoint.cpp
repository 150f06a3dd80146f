#include "app/headless/ScreenPoint.h"

namespace voltrix::app {

std::optional<glm::vec2> ScreenPointOf(const vx::SceneObject&) { return std::nullopt; }

void ScriptNextAdOutcome(const std::string&) {}

} // namespace voltrix::app
