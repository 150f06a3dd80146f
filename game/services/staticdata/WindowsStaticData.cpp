#include "game/services/staticdata/WindowsStaticData.h"

#include "engine/core/Templates.h"
#include "engine/platform/ContentError.h"

namespace voltrix {

namespace {

[[noreturn]] void Fail(const std::string& file, const std::string& jsonPath, const std::string& message) {
  throw vx::ContentError(file + ": " + jsonPath + ": " + message);
}

const std::string& StringAt(const vx::Json& entry, const char* key, const std::string& file, const std::string& path) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_string()) Fail(file, path + "/" + key, "expected a string");
  return it->get_ref<const std::string&>();
}

WindowConfig ReadConfig(const vx::Json& entry, const vx::Templates& templates, const std::string& file,
                        const std::string& path) {
  if (!entry.is_object()) Fail(file, path, "expected an object with \"WindowId\" and \"Template\"");
  for (auto field = entry.begin(); field != entry.end(); ++field)
    if (field.key() != "WindowId" && field.key() != "Template") Fail(file, path + "/" + field.key(), "unknown field");

  WindowConfig config;
  const std::string& id = StringAt(entry, "WindowId", file, path);
  std::optional<WindowId> parsed = ParseWindowId(id);
  if (!parsed) Fail(file, path + "/WindowId", "unknown window '" + id + "'");
  config.WindowId = *parsed;
  config.Template.path = StringAt(entry, "Template", file, path);
  if (!templates.Exists(config.Template.path))
    Fail(file, path + "/Template", "no template at '" + config.Template.path + "'");
  return config;
}

} // namespace

WindowsStaticData WindowsStaticData::Load(const vx::Templates& templates, const std::string& path) {
  const vx::Json& json = templates.Load(path);
  const std::string file = templates.FileOf(path).string();
  if (!json.is_object()) Fail(file, "", "expected an object with \"Configs\"");
  for (auto field = json.begin(); field != json.end(); ++field)
    if (field.key() != "Configs") Fail(file, "/" + field.key(), "unknown field");
  auto configs = json.find("Configs");
  if (configs == json.end() || !configs->is_array())
    Fail(file, "/Configs", "expected an array of window configurations");

  WindowsStaticData data;
  data.Configs.reserve(configs->size());
  for (std::size_t i = 0; i < configs->size(); ++i)
    data.Configs.push_back(ReadConfig((*configs)[i], templates, file, "/Configs/" + std::to_string(i)));
  return data;
}

} // namespace voltrix
