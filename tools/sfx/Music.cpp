#include <array>

#include "tools/sfx/Instruments.h"
#include "tools/sfx/Sounds.h"

namespace sfx {

namespace {

constexpr float Beat = 60.0f / 92.0f; // seconds per beat at 92 beats per minute
constexpr int BeatsPerBar = 4;
constexpr float Bar = Beat * BeatsPerBar;
constexpr int Bars = 8;
constexpr float Sixteenth = Beat / 4.0f;

struct Chord {
  int bass;               // MIDI note
  std::array<int, 3> pad; // MIDI notes, the chord in the middle register
  std::array<int, 4> arp; // MIDI notes, the chord spread out above
};

// C  G  Am  F | C  G  F  G: a bright, familiar turn that leads back to the start.
constexpr Chord C{48, {60, 64, 67}, {72, 76, 79, 84}};
constexpr Chord G{43, {59, 62, 67}, {67, 71, 74, 79}};
constexpr Chord Am{45, {60, 64, 69}, {69, 72, 76, 81}};
constexpr Chord F{41, {60, 65, 69}, {65, 69, 72, 77}};
constexpr std::array<Chord, Bars> Progression{C, G, Am, F, C, G, F, G};

struct MelodyNote {
  int bar;
  float beat;   // within the bar
  float length; // beats
  int midi;
};

// The tune of the second half; its last note leads back into the first bar's chord.
// One bar per line.
// clang-format off
constexpr MelodyNote Tune[] = {
    {4, 0.0f, 1.0f, 76}, {4, 1.0f, 1.0f, 79}, {4, 2.0f, 0.5f, 81}, {4, 2.5f, 1.5f, 79},
    {5, 0.0f, 1.0f, 74}, {5, 1.0f, 1.0f, 71}, {5, 2.0f, 2.0f, 74},
    {6, 0.0f, 1.0f, 72}, {6, 1.0f, 1.0f, 69}, {6, 2.0f, 0.5f, 72}, {6, 2.5f, 1.5f, 77},
    {7, 0.0f, 1.0f, 76}, {7, 1.0f, 1.0f, 74}, {7, 2.0f, 1.0f, 71}, {7, 3.0f, 1.0f, 74},
};
// clang-format on

constexpr std::array<int, 16> ArpPattern{0, 1, 2, 3, 2, 1, 2, 3, 0, 1, 2, 3, 2, 3, 2, 1};
// Beats of the bar on which the bass plays, and for how long.
constexpr std::array<float, 4> BassBeats{0.0f, 1.5f, 2.0f, 3.0f};
constexpr std::array<float, 4> BassLengths{1.2f, 0.4f, 0.9f, 0.9f};

Timbre PadTimbre() {
  Timbre t;
  t.partials = {1.0f, 0.5f, 0.25f, 0.12f};
  t.attack = 0.4f;
  t.decay = 0.15f;
  t.release = 0.6f;
  t.vibratoHz = 4.0f;
  t.vibratoDepth = 0.002f;
  return t;
}

Timbre BassTimbre() {
  Timbre t;
  t.partials = {1.0f, 0.45f, 0.2f, 0.1f};
  t.attack = 0.01f;
  t.decay = 1.5f;
  t.release = 0.08f;
  return t;
}

Timbre PluckTimbre() {
  Timbre t;
  t.partials = {1.0f, 0.0f, 0.3f, 0.0f, 0.15f};
  t.attack = 0.003f;
  t.decay = 9.0f;
  t.release = 0.1f;
  return t;
}

Timbre LeadTimbre() {
  Timbre t;
  t.partials = {1.0f, 0.4f, 0.15f, 0.05f};
  t.attack = 0.02f;
  t.decay = 0.8f;
  t.release = 0.15f;
  t.vibratoHz = 5.0f;
  t.vibratoDepth = 0.004f;
  return t;
}

void Chords(Wave& wave) {
  const Timbre pad = PadTimbre();
  const Timbre bass = BassTimbre();
  const Timbre pluck = PluckTimbre();
  for (int bar = 0; bar < Bars; ++bar) {
    const Chord& chord = Progression[static_cast<std::size_t>(bar)];
    const float barStart = bar * Bar;
    for (int note : chord.pad)
      Note(wave, Ending::WrapAround, barStart, Bar - 0.3f, NoteHz(note), 0.07f, pad);
    for (std::size_t i = 0; i < BassBeats.size(); ++i)
      Note(wave, Ending::WrapAround, barStart + BassBeats[i] * Beat, BassLengths[i] * Beat, NoteHz(chord.bass), 0.32f,
           bass);
    for (std::size_t step = 0; step < ArpPattern.size(); ++step) {
      const int note = chord.arp[static_cast<std::size_t>(ArpPattern[step])];
      const float accent = step % 4 == 0 ? 1.0f : 0.7f;
      Note(wave, Ending::WrapAround, barStart + static_cast<float>(step) * Sixteenth, Sixteenth, NoteHz(note),
           0.1f * accent, pluck);
    }
  }
}

void Melody(Wave& wave) {
  const Timbre lead = LeadTimbre();
  for (const MelodyNote& n : Tune)
    Note(wave, Ending::WrapAround, n.bar * Bar + n.beat * Beat, n.length * Beat - 0.05f, NoteHz(n.midi), 0.2f, lead);
}

void Drums(Wave& wave) {
  for (int bar = 0; bar < Bars; ++bar) {
    const float barStart = bar * Bar;
    Kick(wave, Ending::WrapAround, barStart, 0.55f);
    Kick(wave, Ending::WrapAround, barStart + 2.0f * Beat, 0.5f);
    if (bar % 2 == 1) Kick(wave, Ending::WrapAround, barStart + 2.5f * Beat, 0.35f);
    Snare(wave, Ending::WrapAround, barStart + Beat, 0.16f);
    Snare(wave, Ending::WrapAround, barStart + 3.0f * Beat, 0.16f);
    for (int eighth = 0; eighth < BeatsPerBar * 2; ++eighth)
      HiHat(wave, Ending::WrapAround, barStart + eighth * Beat * 0.5f, eighth % 2 == 1 ? 0.07f : 0.04f);
  }
}

} // namespace

Wave Music() {
  Wave wave(Bars * Bar);
  Chords(wave);
  Melody(wave);
  Drums(wave);
  Master(wave, 0.8f);
  return wave;
}

} // namespace sfx
