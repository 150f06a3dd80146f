#pragma once
// QuietAlsaErrors: the ALSA library that SDL's audio may open prints its own errors on stderr (eight lines
// on a machine without a sound card, before SDL reports the one failure that matters). Routes them to the
// game's log at debug level instead, where they are still there for whoever asks. Does nothing where ALSA
// is not installed.

namespace voltrix::app {

// Before SDL's audio subsystem starts; the library stays loaded for the rest of the process, as SDL keeps it.
void QuietAlsaErrors();

} // namespace voltrix::app
