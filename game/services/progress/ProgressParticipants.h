#pragma once
// The progress readers and writers a factory collected from the scene objects it created.
// Entries of objects that have since been destroyed (an earlier scene's hero or windows) read as empty
// and are skipped by every walk; they are dropped from the lists when new participants register.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/services/progress/ISavedProgress.h"

namespace voltrix {

class ProgressParticipants {
public:
  const std::vector<vx::Ref<ISavedProgressReader>>& Readers() const { return _readers; }
  const std::vector<vx::Ref<ISavedProgress>>& Writers() const { return _writers; }

  // A writer goes to both lists (writers first), a reader to the readers only.
  void Register(vx::Component& component);
  // The components of one object, in their order on it.
  void RegisterOn(const vx::SceneObject& object);
  // The object and its active descendants, in hierarchy order.
  void RegisterTree(const vx::SceneObject& root);
  void Clear();

private:
  void DropRetired();

  std::vector<vx::Ref<ISavedProgressReader>> _readers;
  std::vector<vx::Ref<ISavedProgress>> _writers;
};

} // namespace voltrix
