/*
 * Reads the window list entry by entry and checks each identifier and template on the way, so the
 * first bad entry ends the load and a returned list has passed all the checks.
 */
#include "game/services/staticdata/WindowsStaticData.h"

#include "engine/core/Templates.h"
#include "engine/platform/ContentReader.h"

namespace voltrix {

WindowsStaticData WindowsStaticData::Load(const vx::Templates& templates, const std::string& path) {
  vx::ContentReader reader(templates.Load(path), templates.FileOf(path).string(), "");
  if (!reader.Has("Configs")) reader.Fail("Configs", "expected an array of window configurations");
  WindowsStaticData data;
  reader.Objects("Configs", [&](vx::ContentReader& entry, std::size_t) {
    std::string id;
    entry.Required("WindowId", id);
    std::optional<WindowId> parsed = ParseWindowId(id);
    // Fail has to leave by throwing, since parsed is dereferenced just below.
    if (!parsed) entry.Fail("WindowId", "unknown window '" + id + "'");
    WindowConfig config;
    config.WindowId = *parsed;
    entry.Required("Template", config.Template.path);
    if (!templates.Exists(config.Template.path))
      entry.Fail("Template", "no template at '" + config.Template.path + "'");
    data.Configs.push_back(std::move(config));
  });
  // Has to follow the reads above, because fields not yet read would count as unknown.
  reader.CheckAllRead();
  return data;
}

} // namespace voltrix
