#include "game/services/saveload/SaveLoadService.h"

#include "engine/platform/SettingsStore.h"
#include "game/common/Constants.h"
#include "game/services/factory/IGameFactory.h"
#include "game/services/progress/DataExtensions.h"
#include "game/services/progress/IPersistentProgressService.h"
#include "game/ui/services/IUIFactory.h"

namespace voltrix {

SaveLoadService::SaveLoadService(IGameFactory* gameFactory, IUIFactory* uiFactory,
                                 IPersistentProgressService* progressService)
    : _gameFactory(gameFactory), _uiFactory(uiFactory), _progressService(progressService) {}

template <class Writers>
void SaveLoadService::Save(const Writers& writers, const char* key) {
  PlayerProgress& progress = *_progressService->Progress();
  // Writers run in registration order, so the one registered last decides a field they share.
  for (const auto& writer : writers)
    if (writer) writer->UpdateProgress(progress);
  vx::SettingsStore::Current().SetString(key, DataExtensions::ToJson(progress));
}

std::shared_ptr<PlayerProgress> SaveLoadService::Load(const char* key) {
  return DataExtensions::ToDeserialized(vx::SettingsStore::Current().GetString(key));
}

void SaveLoadService::SaveProgress() { Save(_gameFactory->ProgressWriters(), Constants::PrefsKeys::ProgressKey); }

std::shared_ptr<PlayerProgress> SaveLoadService::LoadProgress() { return Load(Constants::PrefsKeys::ProgressKey); }

void SaveLoadService::SaveSettings() { Save(_uiFactory->ProgressWriters(), Constants::PrefsKeys::SettingsKey); }

std::shared_ptr<PlayerProgress> SaveLoadService::LoadSettings() { return Load(Constants::PrefsKeys::SettingsKey); }

} // namespace voltrix
