#pragma once
// The few instruments the game's sounds are made of. Each adds its sound into a wave at a start time;
// in a looping wave a sound that runs past the end continues at the beginning, so the loop has no seam.

#include <array>

#include "tools/sfx/Wave.h"

namespace sfx {

enum class Ending { Cut, WrapAround };

// The colour and shape of a pitched note, built from harmonic partials.
struct Timbre {
  std::array<float, 8> partials{1.0f}; // amplitude of harmonic n + 1
  float attack = 0.005f;               // seconds to full level
  float decay = 0.0f;                  // exponential fall per second after the attack; 0 holds the level
  float release = 0.05f;               // seconds of fade after the note's length
  float vibratoHz = 0.0f;
  float vibratoDepth = 0.0f; // fraction of the frequency
};

// MIDI note number to frequency (69 = A4 = 440 Hz).
float NoteHz(int midi);

// A note of `length` seconds (plus its release) gliding exponentially from `fromHz` to `toHz`.
void Note(Wave& wave, Ending ending, float start, float length, float fromHz, float toHz, float gain,
          const Timbre& timbre);
inline void Note(Wave& wave, Ending ending, float start, float length, float hz, float gain, const Timbre& timbre) {
  Note(wave, ending, start, length, hz, hz, gain, timbre);
}

// Filtered noise with a linear attack and an exponential fall; `brightness` 0..1 from dull to hissing.
void Noise(Wave& wave, Ending ending, float start, float length, float gain, float brightness, float attack,
           float decay);

void Kick(Wave& wave, Ending ending, float start, float gain);
void Snare(Wave& wave, Ending ending, float start, float gain);
void HiHat(Wave& wave, Ending ending, float start, float gain);

} // namespace sfx
