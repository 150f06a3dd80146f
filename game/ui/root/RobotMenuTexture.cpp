/*
 * Shows or hides the picture by switching the active state of the object it sits on.
 */
#include "game/ui/root/RobotMenuTexture.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace voltrix {

VX_REGISTER_COMPONENT(RobotMenuTexture);

void RobotMenuTexture::Enable() { Owner().SetActive(true); }

void RobotMenuTexture::Disable() { Owner().SetActive(false); }

} // namespace voltrix
