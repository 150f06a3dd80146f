#pragma once

#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"

namespace voltrix {

// The engine's string database, locales and locale-changed event of the running engine.
inline vx::Localization& StringDatabase() { return vx::Engine::Current().Strings(); }

} // namespace voltrix
