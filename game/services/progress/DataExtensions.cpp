#include "game/services/progress/DataExtensions.h"

#include "engine/platform/Json.h"

namespace voltrix::DataExtensions {

namespace {

using vx::Json;

// Keys are added in the declaration order of the records. A new saved field needs a line here and
// a matching one in ReadFields.
Json ToJsonValue(const PlayerProgress& p) {
  const WorldData& w = p.WorldData;
  Json loot = Json::object();
  loot["LastResult"] = w.LootData.LastResult;
  loot["BestResult"] = w.LootData.BestResult;
  Json settings = Json::object();
  settings["IsActiveSfx"] = w.SettingsData.IsActiveSfx;
  settings["IsActiveMusic"] = w.SettingsData.IsActiveMusic;
  settings["IsActiveVibration"] = w.SettingsData.IsActiveVibration;
  Json hero = Json::object();
  hero["IsDied"] = w.StateHeroData.IsDied;
  Json world = Json::object();
  world["LootData"] = std::move(loot);
  world["SettingsData"] = std::move(settings);
  world["StateHeroData"] = std::move(hero);
  Json stats = Json::object();
  stats["CurrentEnergy"] = p.HeroStats.CurrentEnergy;
  stats["MaxEnergy"] = p.HeroStats.MaxEnergy;
  Json root = Json::object();
  root["WorldData"] = std::move(world);
  root["HeroStats"] = std::move(stats);
  return root;
}

// Reads the fields of one record, noting the path of each that is present but cannot be read.
class FieldReader {
public:
  explicit FieldReader(std::vector<std::string>& unreadable) : _unreadable(unreadable) {}

  // The nested record at `key`: absent is fine (the defaults stay), anything but an object is noted.
  const Json* Section(const Json& parent, const std::string& path, const char* key) {
    auto it = parent.find(key);
    // Null counts as absent: {"WorldData":null} keeps the defaults unreported, while
    // {"WorldData":5} is noted as "WorldData".
    if (it == parent.end() || it->is_null()) return nullptr;
    // The pointer leads into the parsed document, so it is valid only while that document lives
    // unchanged.
    if (it->is_object()) return &*it;
    _unreadable.push_back(path + key);
    return nullptr;
  }

  template <class T> void Field(const Json& record, const std::string& path, const char* key, T& out) {
    if (!vx::ReadField(record, key, out)) _unreadable.push_back(path + key);
  }
  // A whole number the game holds only from `low` up (a count, a maximum): a stored value below it is as
  // unreadable as one of the wrong type, and `out` keeps its initial value.
  void Field(const Json& record, const std::string& path, const char* key, std::int32_t& out, std::int32_t low) {
    std::int32_t value = out;
    if (!record.contains(key)) return; // absent: the initial value, as for any field
    if (!vx::ReadField(record, key, value) || value < low) {
      _unreadable.push_back(path + key);
      return;
    }
    out = value;
  }

private:
  std::vector<std::string>& _unreadable;
};

void ReadFields(const Json& root, PlayerProgress& p, std::vector<std::string>& unreadable) {
  FieldReader read(unreadable);
  if (const Json* world = read.Section(root, "", "WorldData")) {
    WorldData& w = p.WorldData;
    if (const Json* loot = read.Section(*world, "WorldData.", "LootData")) {
      read.Field(*loot, "WorldData.LootData.", "LastResult", w.LootData.LastResult, 0);
      read.Field(*loot, "WorldData.LootData.", "BestResult", w.LootData.BestResult, 0);
    }
    if (const Json* settings = read.Section(*world, "WorldData.", "SettingsData")) {
      read.Field(*settings, "WorldData.SettingsData.", "IsActiveSfx", w.SettingsData.IsActiveSfx);
      read.Field(*settings, "WorldData.SettingsData.", "IsActiveMusic", w.SettingsData.IsActiveMusic);
      read.Field(*settings, "WorldData.SettingsData.", "IsActiveVibration", w.SettingsData.IsActiveVibration);
    }
    if (const Json* hero = read.Section(*world, "WorldData.", "StateHeroData"))
      read.Field(*hero, "WorldData.StateHeroData.", "IsDied", w.StateHeroData.IsDied);
  }
  if (const Json* stats = read.Section(root, "", "HeroStats")) {
    read.Field(*stats, "HeroStats.", "CurrentEnergy", p.HeroStats.CurrentEnergy, 0);
    // 0 is the record's own initial value (a record stored without its stats), so only below is impossible.
    read.Field(*stats, "HeroStats.", "MaxEnergy", p.HeroStats.MaxEnergy, 0);
  }
}

} // namespace

std::string ToJson(const PlayerProgress& progress) { return vx::ToCompactJson(ToJsonValue(progress)); }

ProgressReading ReadProgress(std::string_view json) {
  ProgressReading reading;
  if (json.empty()) return reading;
  std::optional<Json> parsed = vx::ParseJsonDistinctKeys(json, &reading.Error);
  if (!parsed) {
    if (reading.Error.empty()) reading.Error = "not JSON";
    return reading;
  }
  if (!parsed->is_object()) {
    reading.Error = "not a JSON object";
    return reading;
  }
  reading.Progress = std::make_shared<PlayerProgress>();
  ReadFields(*parsed, *reading.Progress, reading.UnreadableFields);
  return reading;
}

std::shared_ptr<PlayerProgress> ToDeserialized(std::string_view json) { return ReadProgress(json).Progress; }

} // namespace voltrix::DataExtensions
