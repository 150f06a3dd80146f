#include "game/services/progress/DataExtensions.h"

#include "engine/platform/Json.h"
#include "engine/platform/Log.h"

namespace voltrix::DataExtensions {

namespace {

using vx::Json;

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

// A nested record: absent is fine (defaults stay), anything but an object is not.
const Json* Section(const Json& parent, const char* key, bool& ok) {
  auto it = parent.find(key);
  if (it == parent.end() || it->is_null()) return nullptr;
  if (!it->is_object()) ok = false;
  return it->is_object() ? &*it : nullptr;
}

bool ReadProgress(const Json& root, PlayerProgress& p) {
  if (!root.is_object()) return false;
  bool ok = true;
  if (const Json* world = Section(root, "WorldData", ok)) {
    WorldData& w = p.WorldData;
    if (const Json* loot = Section(*world, "LootData", ok)) {
      ok &= vx::ReadField(*loot, "LastResult", w.LootData.LastResult);
      ok &= vx::ReadField(*loot, "BestResult", w.LootData.BestResult);
    }
    if (const Json* settings = Section(*world, "SettingsData", ok)) {
      ok &= vx::ReadField(*settings, "IsActiveSfx", w.SettingsData.IsActiveSfx);
      ok &= vx::ReadField(*settings, "IsActiveMusic", w.SettingsData.IsActiveMusic);
      ok &= vx::ReadField(*settings, "IsActiveVibration", w.SettingsData.IsActiveVibration);
    }
    if (const Json* hero = Section(*world, "StateHeroData", ok)) ok &= vx::ReadField(*hero, "IsDied", w.StateHeroData.IsDied);
  }
  if (const Json* stats = Section(root, "HeroStats", ok)) {
    ok &= vx::ReadField(*stats, "CurrentEnergy", p.HeroStats.CurrentEnergy);
    ok &= vx::ReadField(*stats, "MaxEnergy", p.HeroStats.MaxEnergy);
  }
  return ok;
}

} // namespace

std::string ToJson(const PlayerProgress& progress) { return vx::ToCompactJson(ToJsonValue(progress)); }

std::shared_ptr<PlayerProgress> ToDeserialized(std::string_view json) {
  if (json.empty()) return nullptr;
  std::string error;
  std::optional<Json> parsed = vx::ParseJson(json, &error);
  auto progress = std::make_shared<PlayerProgress>();
  if (!parsed || !ReadProgress(*parsed, *progress)) {
    vx::Log::Warning("Stored progress could not be read and is ignored: " + (parsed ? std::string("unexpected shape") : error));
    return nullptr;
  }
  return progress;
}

} // namespace voltrix::DataExtensions
