#pragma once

#include "engine/core/Component.h"

namespace voltrix {

// Marks the child object that carries an item's model: the part that hovers.
class ModelHolder final : public vx::Component {};

} // namespace voltrix
