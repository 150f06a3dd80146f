/*
 * Collects the progress readers and writers among the components of an object tree, visiting each
 * parent before its children.
 */
#include "game/services/progress/ProgressParticipants.h"

#include "engine/core/Transform.h"

namespace voltrix {

void ProgressParticipants::Register(vx::Component& component) {
  auto* reader = dynamic_cast<ISavedProgressReader*>(&component);
  if (reader == nullptr) return;
  // The life token ties the entry to the component, which lets it read as empty after destruction.
  if (auto* writer = dynamic_cast<ISavedProgress*>(&component)) _writers.emplace_back(writer, component.LifeToken());
  _readers.emplace_back(reader, component.LifeToken());
}

void ProgressParticipants::RegisterOn(const vx::SceneObject& object) {
  DropRetired();
  for (const auto& c : object.Components()) Register(*c);
}

void ProgressParticipants::RegisterTree(const vx::SceneObject& root) {
  // An inactive object ends the walk for its whole branch, including children that are themselves
  // switched on.
  if (!root.ActiveInHierarchy()) return;
  RegisterOn(root);
  for (vx::Transform* child : root.GetTransform().Children()) RegisterTree(child->Owner());
}

void ProgressParticipants::Clear() {
  _readers.clear();
  _writers.clear();
}

void ProgressParticipants::DropRetired() {
  std::erase_if(_readers, [](const auto& r) { return r.IsEmpty(); });
  std::erase_if(_writers, [](const auto& w) { return w.IsEmpty(); });
}

} // namespace voltrix
