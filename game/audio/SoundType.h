#pragma once

#include <cstdint>

namespace voltrix {

// Also the load order of the clips in "Audio/SFX": the n-th clip plays sound type n.
enum class SoundType : std::int32_t { Battery = 0, Booster = 1, Buttons = 2, Lose = 3, VoltrixMusic = 4, Trap = 5,
                                      LowEnergy = 6, NewBest = 7 };

const char* SoundTypeName(SoundType type);

} // namespace voltrix
