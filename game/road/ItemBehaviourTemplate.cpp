/*
 * Reads the template's two holder references from configuration; the accessors dereference both
 * pointers unchecked, so both must be set before an item's physics step.
 */
#include "game/road/ItemBehaviourTemplate.h"

#include "engine/core/Config.h"
#include "engine/core/ComponentRegistry.h"
#include "game/road/ModelHolder.h"
#include "game/road/ShadowHolder.h"

namespace voltrix {

VX_REGISTER_COMPONENT(ItemBehaviourTemplate);

void ItemBehaviourTemplate::Configure(vx::ConfigReader& config) {
  config.Reference("_modelHolder", _modelHolder);
  config.Reference("_shadowHolder", _shadowHolder);
}

} // namespace voltrix
