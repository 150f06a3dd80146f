#pragma once
// ExecutableFolder: the folder the running executable is in, where the game finds its libraries and content.

#include <filesystem>

namespace voltrix::app {

// "." when the system cannot tell.
std::filesystem::path ExecutableFolder();

} // namespace voltrix::app
