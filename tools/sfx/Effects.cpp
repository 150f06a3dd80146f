/*
 * Synthesises the short one-shot effects. Each function sizes a silent Wave in seconds, adds notes
 * and noise bursts into it, and calls Master last, since that scales whatever has been mixed.
 * Gains therefore set the balance within a clip, while the Master peak sets its loudness.
 * Ending::Cut drops samples past the end, so a longer tail needs a longer Wave.
 */
#include "tools/sfx/Instruments.h"
#include "tools/sfx/Sounds.h"

namespace sfx {

namespace {

// A soft glass bell: mostly the fundamental with a quiet octave, a gentle attack (no click).
Timbre Bell() {
  Timbre t;
  t.partials = {1.0f, 0.25f, 0.06f};
  t.attack = 0.008f;
  t.decay = 9.0f;
  t.release = 0.05f;
  return t;
}

} // namespace

Wave Battery() {
  Wave wave(0.45f);
  // Starts are closer together than the notes are long, so the three ring over one another as a
  // chord.
  Note(wave, Ending::Cut, 0.0f, 0.3f, NoteHz(76), 0.45f, Bell());  // E5
  Note(wave, Ending::Cut, 0.06f, 0.3f, NoteHz(80), 0.45f, Bell()); // G#5
  Note(wave, Ending::Cut, 0.12f, 0.3f, NoteHz(83), 0.55f, Bell()); // B5
  Master(wave, 0.7f);
  return wave;
}

Wave Booster() {
  Wave wave(0.9f);
  Timbre rush;
  rush.partials = {1.0f, 0.3f, 0.1f};
  rush.attack = 0.12f;
  rush.decay = 1.5f;
  rush.release = 0.15f;
  rush.vibratoHz = 18.0f;
  rush.vibratoDepth = 0.01f;
  // The pitch climbs exponentially for 0.7 s, then holds 760 Hz through the 0.15 s release.
  Note(wave, Ending::Cut, 0.0f, 0.7f, 180.0f, 760.0f, 0.35f, rush);
  Noise(wave, Ending::Cut, 0.0f, 0.85f, 0.35f, 0.7f, 0.35f, 4.0f);
  Timbre sparkle = Bell();
  sparkle.decay = 6.0f;
  Note(wave, Ending::Cut, 0.45f, 0.3f, NoteHz(91), 0.25f, sparkle); // G6
  Note(wave, Ending::Cut, 0.55f, 0.3f, NoteHz(96), 0.25f, sparkle); // C7
  Master(wave, 0.75f);
  return wave;
}

Wave Buttons() {
  Wave wave(0.08f);
  Timbre click;
  click.partials = {1.0f, 0.2f};
  click.attack = 0.001f;
  click.decay = 60.0f;
  click.release = 0.01f;
  Note(wave, Ending::Cut, 0.0f, 0.06f, 1400.0f, 900.0f, 0.6f, click);
  // Noise fades over its last 0.01 s, which here is the whole burst.
  Noise(wave, Ending::Cut, 0.0f, 0.01f, 0.15f, 0.8f, 0.0005f, 300.0f);
  Master(wave, 0.6f);
  return wave;
}

Wave Lose() {
  Wave wave(1.5f);
  Timbre sad;
  // Odd harmonics only, at about 1/n²: 1/9 = 0.11, 1/25 = 0.04.
  sad.partials = {1.0f, 0.0f, 0.11f, 0.0f, 0.04f}; // a triangle-like tone
  sad.attack = 0.02f;
  sad.decay = 1.2f;
  sad.release = 0.12f;
  sad.vibratoHz = 5.5f;
  sad.vibratoDepth = 0.006f;
  Note(wave, Ending::Cut, 0.0f, 0.28f, NoteHz(67), 0.5f, sad);              // G4
  Note(wave, Ending::Cut, 0.3f, 0.28f, NoteHz(63), 0.5f, sad);              // Eb4
  Note(wave, Ending::Cut, 0.6f, 0.75f, NoteHz(60), NoteHz(55), 0.55f, sad); // C4 sinking to G3
  Master(wave, 0.7f);
  return wave;
}

Wave Trap() {
  Wave wave(0.55f);
  Timbre buzz;
  buzz.partials = {1.0f, 0.0f, 0.33f, 0.0f, 0.2f, 0.0f, 0.14f}; // a square-ish tone
  buzz.attack = 0.004f;
  buzz.decay = 4.0f;
  buzz.release = 0.05f;
  buzz.vibratoHz = 37.0f;
  // Deep, fast vibrato roughens the tone: at 120 Hz the pitch swings between about 106 and 134 Hz.
  buzz.vibratoDepth = 0.12f;
  Note(wave, Ending::Cut, 0.0f, 0.45f, 120.0f, 85.0f, 0.45f, buzz);
  // Crackles: short bright bursts at uneven times.
  const float crackles[] = {0.0f, 0.05f, 0.13f, 0.17f, 0.26f, 0.34f};
  // Noise seeds itself from the start time, so different times give different crackles.
  for (float at : crackles)
    Noise(wave, Ending::Cut, at, 0.05f, 0.45f, 0.9f, 0.001f, 50.0f);
  Master(wave, 0.75f);
  return wave;
}

Wave LowEnergy() {
  Wave wave(0.5f);
  Timbre beep;
  beep.partials = {1.0f, 0.0f, 0.08f}; // round, nearly pure
  beep.attack = 0.01f;
  beep.decay = 5.0f;
  beep.release = 0.04f;
  // Sounds for 0.16 + 0.04 s of release, leaving 0.02 s of silence before the second beep at 0.22
  // s.
  Note(wave, Ending::Cut, 0.0f, 0.16f, NoteHz(69), 0.5f, beep);  // A4
  Note(wave, Ending::Cut, 0.22f, 0.2f, NoteHz(64), 0.5f, beep);  // E4, falling: something is running out
  Master(wave, 0.6f);
  return wave;
}

Wave NewBest() {
  Wave wave(1.1f);
  Timbre brass = Bell();
  // Stronger upper partials and a slower decay replace Bell's; its attack and release stay.
  brass.partials = {1.0f, 0.35f, 0.15f, 0.05f};
  brass.decay = 3.0f;
  Note(wave, Ending::Cut, 0.0f, 0.14f, NoteHz(72), 0.4f, brass);  // C5
  Note(wave, Ending::Cut, 0.12f, 0.14f, NoteHz(76), 0.4f, brass); // E5
  Note(wave, Ending::Cut, 0.24f, 0.14f, NoteHz(79), 0.4f, brass); // G5
  Note(wave, Ending::Cut, 0.38f, 0.7f, NoteHz(84), 0.5f, brass);  // C6, held
  Note(wave, Ending::Cut, 0.38f, 0.7f, NoteHz(76), 0.25f, brass); // with E5 under it
  Master(wave, 0.7f);
  return wave;
}

} // namespace sfx
