#include "game/road/TrapZone.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "game/road/TrapZoneAnimator.h"

namespace voltrix {

VX_REGISTER_COMPONENT(TrapZone);

void TrapZone::Configure(vx::ConfigReader& config) {
  config.RequiredReference("_animator", _animator);
  config.Field("_energyValue", _energyValue);
  config.Field("_perTime", _perTime);
  config.Field("_influenceTime", _influenceTime);
  // The hero's drain waits PerTime seconds between ticks: 0 would tick every frame.
  config.RequirePositive("_perTime", _perTime);
  config.RequireNotNegative("_influenceTime", _influenceTime);
  // A negative value would turn the drain into a refill that ignores the energy cap.
  config.RequireNotNegative("_energyValue", _energyValue);
}

} // namespace voltrix
