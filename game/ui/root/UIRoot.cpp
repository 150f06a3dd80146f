/*
 * Binds the two lobby decorations from the template; their accessors dereference the pointers, so
 * they are usable only after Configure.
 */
#include "game/ui/root/UIRoot.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "game/ui/root/MenuVFX.h"
#include "game/ui/root/RobotMenuTexture.h"

namespace voltrix {

VX_REGISTER_COMPONENT(UIRoot);

void UIRoot::Configure(vx::ConfigReader& config) {
  config.Reference("_robotMenuTexture", _robotMenuTexture);
  config.Reference("_menuVFX", _menuVFX);
}

} // namespace voltrix
