#pragma once

#include "game/services/progress/DataExtensions.h"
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
  std::shared_ptr<PlayerProgress> LoadSettings() override;

private:
  template <class Writers> void Save(const Writers& writers, const char* key);
  // A record read field by field; one that was not read whole is logged and its text kept aside.
  std::shared_ptr<PlayerProgress> Load(const char* key);
  static void KeepUnreadable(const char* key, const DataExtensions::ProgressReading& reading);

  IGameFactory* _gameFactory;
  IUIFactory* _uiFactory;
  IPersistentProgressService* _progressService;
};

} // namespace voltrix
