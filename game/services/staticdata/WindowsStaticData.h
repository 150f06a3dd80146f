#pragma once
// WindowsStaticData: the window configurations as authored in a data asset:
//   { "Configs": [ { "WindowId": "Pause", "Template": "UI/Windows/PauseWindow" }, ... ] }

#include <string>
#include <vector>

#include "game/services/staticdata/WindowConfig.h"

namespace vx {
class Templates;
}

namespace voltrix {

struct WindowsStaticData {
  std::vector<WindowConfig> Configs; // in the asset's order

  // Reads the asset at `path` (assets/<path>.json). A missing or malformed file, an unknown field, an
  // identifier that is not a WindowId name or a template that does not exist throws vx::ContentError naming
  // the file and the JSON path. Identifiers are not checked for repeats here.
  static WindowsStaticData Load(const vx::Templates& templates, const std::string& path);
};

} // namespace voltrix
