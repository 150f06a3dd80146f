#include "game/road/ItemBehaviourTemplate.h"

#include "engine/core/ComponentRegistry.h"
#include "game/road/ModelHolder.h"
#include "game/road/RequiredFields.h"
#include "game/road/ShadowHolder.h"

namespace voltrix {

VX_REGISTER_COMPONENT(ItemBehaviourTemplate);

void ItemBehaviourTemplate::Configure(vx::ConfigReader& config) {
  ReadRequiredReference(config, "_modelHolder", _modelHolder);
  ReadRequiredReference(config, "_shadowHolder", _shadowHolder);
}

} // namespace voltrix
