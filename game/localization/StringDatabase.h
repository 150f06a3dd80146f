#pragma once

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"

namespace voltrix {

// The engine's string database, locales and locale-changed event of the running engine.
inline vx::Localization& StringDatabase() {
  vx::Localization* localization = vx::Engine::Current().Module<vx::Localization>();
  assert(localization != nullptr && "the engine always carries its localization module");
  return *localization;
}

} // namespace voltrix
