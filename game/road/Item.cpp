#include "game/road/Item.h"

#include "game/road/ItemAnimator.h"
#include "game/road/RequiredFields.h"

namespace voltrix {

void Item::Configure(vx::ConfigReader& config) {
  ReadRequiredReference(config, "_animator", _animator);
  config.Field("_reward", _reward);
}

} // namespace voltrix
