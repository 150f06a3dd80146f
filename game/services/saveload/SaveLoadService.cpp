/*
 * Stores the progress record as JSON text under two keys and reads it back. Both saves let one
 * factory's writers update the same shared record and then store all of it, so each key holds a
 * full record, not just its own part. Loading returns a separate record and leaves the one in the
 * progress service untouched.
 */
#include "game/services/saveload/SaveLoadService.h"

#include "engine/platform/Log.h"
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

template <class Writers> void SaveLoadService::Save(const Writers& writers, const char* key) {
  // A record must already be set in the progress service, since it is dereferenced without a test.
  PlayerProgress& progress = *_progressService->Progress();
  // Writers run in registration order, so the one registered last decides a field they share.
  for (const auto& writer : writers)
    if (writer) writer->UpdateProgress(progress);
  vx::SettingsStore::Current().SetString(key, DataExtensions::ToJson(progress));
}

std::shared_ptr<PlayerProgress> SaveLoadService::Load(const char* key) {
  DataExtensions::ProgressReading reading = DataExtensions::ReadProgress(vx::SettingsStore::Current().GetString(key));
  // Empty stored text counts as whole, so it causes neither a copy nor a warning.
  if (!reading.IsWhole()) KeepUnreadable(key, reading);
  return reading.Progress;
}

// The next save replaces the stored text; a copy of it is kept first, so a damaged record costs the player
// nothing that a person could still recover.
void SaveLoadService::KeepUnreadable(const char* key, const DataExtensions::ProgressReading& reading) {
  std::string what;
  // An error and unreadable fields do not occur together, because ReadProgress returns on an error
  // before it reads any field.
  if (!reading.Error.empty()) what = " is unreadable (" + reading.Error + "), a new record is used";
  // The first field brings the introduction and later ones a comma, so two fields A and B end the
  // text with ": A, B".
  for (const std::string& field : reading.UnreadableFields)
    what += (what.empty() ? " has unreadable fields that keep their initial values: " : ", ") + field;
  const std::string copy = vx::SettingsStore::Current().KeepAside(key);
  vx::Log::Warning(std::string("progress: stored \"") + key + "\"" + what +
                   (copy.empty() ? "; no copy of its text could be kept" : "; its text is kept in " + copy));
}

void SaveLoadService::SaveProgress() { Save(_gameFactory->ProgressWriters(), Constants::PrefsKeys::ProgressKey); }

std::shared_ptr<PlayerProgress> SaveLoadService::LoadProgress() { return Load(Constants::PrefsKeys::ProgressKey); }

void SaveLoadService::SaveSettings() { Save(_uiFactory->ProgressWriters(), Constants::PrefsKeys::SettingsKey); }

std::shared_ptr<PlayerProgress> SaveLoadService::LoadSettings() { return Load(Constants::PrefsKeys::SettingsKey); }

} // namespace voltrix
