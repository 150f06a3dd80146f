#pragma once
// ContentFolders: where the game's content is. The game is found relative to its executable, so it runs
// wherever it was installed or unpacked. Its data folder holds `assets/` (the content as the source tree
// has it, the font included, so its fingerprint is the same) and `generated/` (the sounds the build
// synthesised); it is looked for
//   1. at <executable's folder>/../share/voltrix   installed under a prefix (bin/voltrix)
//   2. at <executable's folder>/data               unpacked into one folder
//   3. else the source tree it was built from, with the build's own assets folder for the sounds
//      (a build that was not installed).
// --assets DIR reads the content from DIR instead; the synthesised sounds still come from the game's own
// folder when DIR has none.

#include <filesystem>
#include <string>

namespace voltrix::app {

struct ContentFolders {
  std::filesystem::path assets;
  std::filesystem::path generated; // the synthesised sounds' root; looked in before `assets`, may not exist
};

// Throws std::runtime_error naming the places looked in when none holds the content.
ContentFolders FindContentFolders(const std::string& assetsOverride);

} // namespace voltrix::app
