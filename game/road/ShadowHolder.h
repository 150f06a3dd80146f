#pragma once

#include "engine/core/Component.h"

namespace voltrix {

// Marks the child object that carries an item's shadow: the part that pulses.
class ShadowHolder final : public vx::Component {};

} // namespace voltrix
