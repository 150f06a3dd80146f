#pragma once

namespace voltrix {

struct PlayerProgress;

// Offered the progress record after a level is built.
class ISavedProgressReader {
public:
  virtual ~ISavedProgressReader() = default;
  virtual void LoadProgress(PlayerProgress& progress) = 0;
};

// Copies its state into the record just before a save. A writer is always also a reader.
class ISavedProgress : public ISavedProgressReader {
public:
  virtual void UpdateProgress(PlayerProgress& progress) = 0;
};

} // namespace voltrix
