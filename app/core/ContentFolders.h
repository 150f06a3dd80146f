#pragma once
// ContentFolders: where the game's content is. The game is found relative to its executable, so it runs
// wherever it was installed or unpacked:
//   1. <executable's folder>/../share/voltrix   installed under a prefix (bin/voltrix)
//   2. <executable's folder>/assets             unpacked into one folder
//   3. the source tree it was built from        a build that was not installed (its sounds in the build's
//                                               own assets folder)
// --assets DIR reads the content from DIR instead; the synthesised sounds still come from where the game's
// own are, when DIR has none.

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
