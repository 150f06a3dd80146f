// Writes the game's sound clips into a folder (assets/Audio/SFX at build time). The files are named with a
// two-digit prefix in SoundType order, because the game numbers the clips of that folder by their sorted
// file names: the n-th file is the sound of SoundType n.
//
//   voltrix_synthesize_sfx <output folder>

#include <cstdio>
#include <filesystem>

#include "tools/sfx/Sounds.h"

namespace {

struct Clip {
  const char* fileName;
  sfx::Wave (*make)();
};

// SoundType order: Battery, Booster, Buttons, Lose, VoltrixMusic, Trap, LowEnergy, NewBest.
constexpr Clip Clips[] = {
    {"00_Battery.wav", sfx::Battery}, {"01_Booster.wav", sfx::Booster},    {"02_Buttons.wav", sfx::Buttons},
    {"03_Lose.wav", sfx::Lose},       {"04_VoltrixMusic.wav", sfx::Music}, {"05_Trap.wav", sfx::Trap},
    {"06_LowEnergy.wav", sfx::LowEnergy}, {"07_NewBest.wav", sfx::NewBest},
};

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (const Clip& clip : Clips) {
    if (!sfx::WriteWav(clip.make(), folder / clip.fileName)) {
      std::fprintf(stderr, "cannot write %s\n", (folder / clip.fileName).string().c_str());
      return 1;
    }
  }
  return 0;
}
