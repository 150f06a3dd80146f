/*
 * Passes a normalized energy value on to the fill image, which Configure has to bind before
 * SetValue can use it.
 */
#include "game/ui/hud/EnergyBar.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/ui/Image.h"

namespace voltrix {

VX_REGISTER_COMPONENT(EnergyBar);

void EnergyBar::Configure(vx::ConfigReader& reader) { reader.Reference("_imageFiller", _imageFiller); }

void EnergyBar::SetValue(float normalizedValue) { _imageFiller->SetFillFraction(normalizedValue); }

} // namespace voltrix
