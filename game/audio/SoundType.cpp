/*
 * Gives each sound type the fixed text that the sound service puts in its traces, such as
 * "LowEnergy" for type 6.
 */
#include "game/audio/SoundType.h"

namespace voltrix {

const char* SoundTypeName(SoundType type) {
  switch (type) {
  case SoundType::Battery: return "Battery";
  case SoundType::Booster: return "Booster";
  case SoundType::Buttons: return "Buttons";
  case SoundType::Lose: return "Lose";
  case SoundType::VoltrixMusic: return "VoltrixMusic";
  case SoundType::Trap: return "Trap";
  case SoundType::LowEnergy: return "LowEnergy";
  case SoundType::NewBest: return "NewBest";
  }
  // Reached only by a number outside the enumeration, since each enumerator returns above.
  return "Unknown";
}

} // namespace voltrix
