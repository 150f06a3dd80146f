/*
 * Stops and resumes game time by setting the engine's global time scale.
 */
#include "game/services/gameloop/GameLoopService.h"

#include "engine/time/Time.h"

namespace voltrix {

void GameLoopService::SetMinTimeScale() { vx::Time::SetScale(0.0f); }

void GameLoopService::SetMaxTimeScale() { vx::Time::SetScale(1.0f); }

} // namespace voltrix
