/*
 * Passes itself to the autoplayer as its target, so the bot's presses reach _input.
 */
#include "support/SteeringBot.h"

namespace voltrix::bench {

SteeringBot::SteeringBot(vx::Engine& engine)
    : _engine(engine), _input(engine), _player(app::ContinuePolicy::NeverContinue, std::nullopt) {}

void SteeringBot::Steer() { _player.BeforeFrame(_engine, *this); }

} // namespace voltrix::bench
