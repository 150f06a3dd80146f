#pragma once

#include "game/services/saveload/ISaveLoadService.h"

namespace voltrix {

class IGameFactory;
class IUIFactory;
class IPersistentProgressService;

// Writes the whole progress record as JSON text into the settings store. The store is not asked to flush.
class SaveLoadService final : public ISaveLoadService {
public:
  SaveLoadService(IGameFactory* gameFactory, IUIFactory* uiFactory, IPersistentProgressService* progressService);

  void SaveProgress() override;
  std::shared_ptr<PlayerProgress> LoadProgress() override;
  void SaveSettings() override;
  // Reads "Settings"; nothing in the game calls it.
  std::shared_ptr<PlayerProgress> LoadSettings();

private:
  template <class Writers>
  void Save(const Writers& writers, const char* key);
  std::shared_ptr<PlayerProgress> Load(const char* key);

  IGameFactory* _gameFactory;
  IUIFactory* _uiFactory;
  IPersistentProgressService* _progressService;
};

} // namespace voltrix
