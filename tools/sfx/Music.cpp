#include <array>
#include <iterator>

#include "tools/sfx/Instruments.h"
#include "tools/sfx/Sounds.h"

namespace sfx {

namespace {

constexpr float Beat = 60.0f / 92.0f; // seconds per beat at 92 beats per minute
constexpr int BeatsPerBar = 4;
constexpr float Bar = Beat * BeatsPerBar;
constexpr int Bars = 24; // three sections of 8: A, B, A again with the tune throughout; 62.6 s
constexpr float Sixteenth = Beat / 4.0f;

struct Chord {
  int bass;               // MIDI note
  std::array<int, 3> pad; // MIDI notes, the chord in the middle register
  std::array<int, 4> arp; // MIDI notes, the chord spread out above
};

// A: C  G  Am  F | C  G  F  G, a bright, familiar turn that leads back to the start; B: Am F C G | Am F G G,
// the same colours in a darker order, before A comes back.
constexpr Chord C{48, {60, 64, 67}, {72, 76, 79, 84}};
constexpr Chord G{43, {59, 62, 67}, {67, 71, 74, 79}};
constexpr Chord Am{45, {60, 64, 69}, {69, 72, 76, 81}};
constexpr Chord F{41, {60, 65, 69}, {65, 69, 72, 77}};
constexpr std::array<Chord, Bars> Progression{C,  G, Am, F, C, G, F,  G, Am, F, C, G,
                                              Am, F, G,  G, C, G, Am, F, C,  G, F, G};

struct MelodyNote {
  int bar;
  float beat;   // within the bar
  float length; // beats
  int midi;
};

// The tunes, by the bar they start in; the last note of each leads into the next bar's chord.
// One bar per line. The A tune plays in the second half of the first A and, a bar of rest apart, through
// the last A; the B tune answers it, lower and slower.
// clang-format off
constexpr MelodyNote TuneA[] = {
    {0, 0.0f, 1.0f, 76}, {0, 1.0f, 1.0f, 79}, {0, 2.0f, 0.5f, 81}, {0, 2.5f, 1.5f, 79},
    {1, 0.0f, 1.0f, 74}, {1, 1.0f, 1.0f, 71}, {1, 2.0f, 2.0f, 74},
    {2, 0.0f, 1.0f, 72}, {2, 1.0f, 1.0f, 69}, {2, 2.0f, 0.5f, 72}, {2, 2.5f, 1.5f, 77},
    {3, 0.0f, 1.0f, 76}, {3, 1.0f, 1.0f, 74}, {3, 2.0f, 1.0f, 71}, {3, 3.0f, 1.0f, 74},
};
constexpr MelodyNote TuneB[] = {
    {0, 0.0f, 2.0f, 72}, {0, 2.0f, 2.0f, 76},
    {1, 0.0f, 1.5f, 77}, {1, 1.5f, 0.5f, 76}, {1, 2.0f, 2.0f, 72},
    {2, 0.0f, 2.0f, 72}, {2, 2.0f, 1.0f, 74}, {2, 3.0f, 1.0f, 76},
    {3, 0.0f, 3.0f, 74}, {3, 3.0f, 1.0f, 71},
};
// clang-format on
struct Phrase {
  const MelodyNote* notes;
  std::size_t count;
  int bar;       // where it starts
  int transpose; // semitones
};
constexpr Phrase Phrases[] = {
    {TuneA, std::size(TuneA), 4, 0},    {TuneB, std::size(TuneB), 8, 0},  {TuneB, std::size(TuneB), 12, -5},
    {TuneA, std::size(TuneA), 16, -12}, {TuneA, std::size(TuneA), 20, 0},
};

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
    const float barStart = static_cast<float>(bar) * Bar;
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
  for (const Phrase& phrase : Phrases)
    for (std::size_t i = 0; i < phrase.count; ++i) {
      const MelodyNote& n = phrase.notes[i];
      Note(wave, Ending::WrapAround, static_cast<float>(phrase.bar + n.bar) * Bar + n.beat * Beat,
           n.length * Beat - 0.05f, NoteHz(n.midi + phrase.transpose), 0.2f, lead);
    }
}

void Drums(Wave& wave) {
  for (int bar = 0; bar < Bars; ++bar) {
    const float barStart = static_cast<float>(bar) * Bar;
    const bool middle = bar >= 8 && bar < 16; // the B section breathes: half-time kick, no pickup
    Kick(wave, Ending::WrapAround, barStart, 0.55f);
    if (!middle) Kick(wave, Ending::WrapAround, barStart + 2.0f * Beat, 0.5f);
    if (!middle && bar % 2 == 1) Kick(wave, Ending::WrapAround, barStart + 2.5f * Beat, 0.35f);
    Snare(wave, Ending::WrapAround, barStart + Beat, 0.16f);
    Snare(wave, Ending::WrapAround, barStart + 3.0f * Beat, 0.16f);
    for (int eighth = 0; eighth < BeatsPerBar * 2; ++eighth)
      HiHat(wave, Ending::WrapAround, barStart + static_cast<float>(eighth) * Beat * 0.5f,
            eighth % 2 == 1 ? 0.07f : 0.04f);
  }
}

} // namespace

Wave Music() {
  Wave wave(Bars * Bar);
  Chords(wave);
  Melody(wave);
  Drums(wave);
  // About 6 dB under the effects (mastered to 0.6-0.75), so a pickup always reads over the music.
  Master(wave, 0.36f);
  return wave;
}

} // namespace sfx
