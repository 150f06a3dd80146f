/*
 * Reads the animator reference and the reward that road items share from their template.
 */
#include "game/road/Item.h"

#include "engine/core/Config.h"
#include "game/road/ItemAnimator.h"

namespace voltrix {

void Item::Configure(vx::ConfigReader& config) {
  config.Reference("_animator", _animator);
  config.Field("_reward", _reward);
}

} // namespace voltrix
