/*
 * Keeps a process-wide list of entries, each with a method name, a type test and a call, and runs
 * those that fit an object's components. Entries have to be added before an event can reach them.
 */
#include "engine/render/AnimationEvents.h"

#include "engine/core/SceneObject.h"

namespace vx {

// Created on first use, so Add also works while other files' globals are still being initialised.
std::vector<AnimationEvents::Entry>& AnimationEvents::Entries() {
  static std::vector<Entry> entries;
  return entries;
}

bool AnimationEvents::Add(Entry entry) {
  Entries().push_back(std::move(entry));
  return true;
}

bool AnimationEvents::Dispatch(SceneObject& object, std::string_view method) {
  bool called = false;
  // By index: a method may add components to the object while it runs.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (!component.Enabled()) continue;
    for (const Entry& entry : Entries()) {
      if (entry.method != method || !entry.isInstance(component)) continue;
      entry.call(component);
      called = true;
    }
  }
  return called;
}

// Counts disabled components too, which Dispatch skips, so true does not promise a call.
bool AnimationEvents::HasReceiver(const SceneObject& object, std::string_view method) {
  for (const auto& component : object.Components())
    for (const Entry& entry : Entries())
      if (entry.method == method && entry.isInstance(*component)) return true;
  return false;
}

} // namespace vx
