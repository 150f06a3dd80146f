#pragma once
// The game's sounds, one function each.

#include "tools/sfx/Wave.h"

namespace sfx {

Wave Battery(); // a bright two-note chime
Wave Booster(); // a rising rush with a shimmer on top
Wave Buttons(); // a short soft click
Wave Lose();    // three falling notes that sink away
Wave Music();   // a 20.9 s loop: chords, bass, arpeggio, a tune in the second half, soft drums
Wave Trap();    // a crackling electric buzz
Wave LowEnergy(); // two soft low beeps, a warning that does not startle
Wave NewBest();   // a bright rising fanfare of four notes

} // namespace sfx
