#pragma once
// The player's saved state: results, settings, the hero's state and energy figures.
// One record is current at a time, shared by reference through the progress service.

#include <cstdint>

namespace voltrix {

// Items collected per run.
struct LootData {
  std::int32_t LastResult = 0; // result of the most recent run
  std::int32_t BestResult = 0; // highest result ever stored

  void Add(std::int32_t lootValue) {
    LastResult = lootValue;
    if (BestResult < lootValue) BestResult = lootValue;
  }
};

struct SettingsData {
  bool IsActiveSfx = true;
  bool IsActiveMusic = true;
  bool IsActiveVibration = true;

  void SetActivationStatusSfx(bool value) { IsActiveSfx = value; }
  void SetActivationStatusMusic(bool value) { IsActiveMusic = value; }
  void SetActivationStatusVibration(bool value) { IsActiveVibration = value; }
};

struct StateHeroData {
  bool IsDied = false; // the hero of the current level is dead

  void SetStateHero(bool value) { IsDied = value; }
};

struct Stats {
  std::int32_t CurrentEnergy = 0;
  std::int32_t MaxEnergy = 0;
};

struct WorldData {
  voltrix::LootData LootData;
  voltrix::SettingsData SettingsData;
  voltrix::StateHeroData StateHeroData;
};

struct PlayerProgress {
  voltrix::WorldData WorldData;
  Stats HeroStats;
};

} // namespace voltrix
