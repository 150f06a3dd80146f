#pragma once

#include "game/services/progress/IPersistentProgressService.h"

namespace voltrix {

class PersistentProgressService final : public IPersistentProgressService {
public:
  // Empty from construction until the progress state puts a record in place.
  PlayerProgress* Progress() const override { return _progress.get(); }
  void SetProgress(std::shared_ptr<PlayerProgress> progress) override { _progress = std::move(progress); }

private:
  std::shared_ptr<PlayerProgress> _progress;
};

} // namespace voltrix
