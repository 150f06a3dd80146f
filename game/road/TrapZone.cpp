#include "game/road/TrapZone.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "game/road/TrapZoneAnimator.h"

namespace voltrix {

VX_REGISTER_COMPONENT(TrapZone);

void TrapZone::Configure(vx::ConfigReader& config) {
  config.Reference("_animator", _animator);
  // A negative value would turn the drain into a refill that ignores the energy cap.
  config.Field("_energyValue", _energyValue, vx::NotNegative);
  // The hero's drain waits PerTime seconds between ticks: 0 would tick every frame.
  config.Field("_perTime", _perTime, vx::Positive);
  config.Field("_influenceTime", _influenceTime, vx::NotNegative);
}

} // namespace voltrix
