/*
 * Construction takes nothing from the engine: the member defaults are the whole starting state.
 */
#include "engine/audio/Audio.h"

#include <cassert>

#include "engine/core/Engine.h"

namespace vx {

Audio::Audio(Engine&) {}

} // namespace vx
