/*
 * Owns the scene objects and takes their components from creation to destruction. Waking a subtree
 * runs OnCreated, then enabling puts a component in the waiting list, StartDue moves it into the
 * phase lists, and the Run methods walk those. Disabling takes it out of all the lists. Destroy
 * only queues an object, and FlushDestroyed frees it later. The lists find a component by its
 * order number, while the registry finds it by slot.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "engine/core/Engine.h"

namespace vx {

namespace {
constexpr std::size_t kComponentCapacity = 8192;
constexpr std::size_t kPhaseCapacity = 2048; // members of one phase before its list grows
} // namespace

World::World()
    : _waitingStart(kPhaseCapacity), _physicsStep(kPhaseCapacity), _frame(kPhaseCapacity), _afterFrame(kPhaseCapacity) {
  _components.reserve(kComponentCapacity);
  _pendingDestroy.reserve(256);
}

World::~World() {
  while (!_roots.empty()) DestroyImmediately(*_roots.back());
}

// The object joins the roots even when a parent is given, because SetParent detaches it from
// there. Passing false keeps the local placement as it is, now relative to the parent.
SceneObject& World::CreateObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& object = *owned;
  _objects.emplace(&object, std::move(owned));
  _roots.push_back(&object);
  if (parent != nullptr) object.GetTransform().SetParent(parent, false);
  return object;
}

// The slot is an index that compaction may change; the order number is never reassigned.
void World::RegisterComponent(Component& component) {
  component._slot = _components.size();
  component._order = _nextOrder++;
  _components.push_back(&component);
}

void World::CreateComponent(Component& c) {
  if (c._created) return;
  // Set before the hook, so a nested wake of the same component returns at once.
  c._created = true;
  c.OnCreated();
  if (c._destroyed) return;
  if (c.Owner().ActiveInHierarchy()) EnableComponent(c);
}

void World::EnableComponent(Component& c) {
  if (!c._created || c._live || !c._enabled || c._destroyed) return;
  c._live = true;
  // A component enabled again after its start goes straight back to its phases, so OnStarted runs
  // once. Listing comes before OnEnabled, so a hook that disables the component finds it listed
  // and can remove it.
  if (c._started)
    JoinPhases(c);
  else
    _waitingStart.Add(c, c._order);
  c.OnEnabled();
}

void World::DisableComponent(Component& c) {
  // Deactivating an object ends the timed tasks of its components, enabled or not.
  if (!c.Owner().ActiveInHierarchy()) Engine::Current().Tasks().StopAllOf(c);
  if (!c._live) return;
  GoDark(c);
}

// Clears the live flag before the hook, so disabling again from OnDisabled does nothing.
void World::GoDark(Component& c) {
  c._live = false;
  _waitingStart.Remove(c._order);
  _physicsStep.Remove(c._order);
  _frame.Remove(c._order);
  _afterFrame.Remove(c._order);
  c.OnDisabled();
}

void World::JoinPhases(Component& c) {
  if ((c._idleIn & Component::kIdleInPhysicsStep) == 0) _physicsStep.Add(c, c._order);
  if ((c._idleIn & Component::kIdleInFrame) == 0) _frame.Add(c, c._order);
  if ((c._idleIn & Component::kIdleInAfterFrame) == 0) _afterFrame.Add(c, c._order);
}

void World::WakeSubtree(SceneObject& root) {
  // Components may destroy or reparent things while waking: walk a snapshot of the subtree.
  std::vector<SceneObject*> objects;
  CollectSubtree(root, objects);
  for (SceneObject* object : objects) {
    // The size is read on each pass, so components added by a hook are created too.
    for (std::size_t i = 0; i < object->_components.size(); ++i) CreateComponent(*object->_components[i]);
  }
}

void World::Destroy(SceneObject& object) {
  if (object._destroyRequested) return;
  object._destroyRequested = true;
  _pendingDestroy.push_back(&object);
}

// Parents come before their children; DestroyImmediately reads the list backwards to reach leaves
// first.
void World::CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.GetTransform().Children()) CollectSubtree(child->Owner(), out);
}

// Leaves the object in neither a parent's list nor the roots: the caller must attach it again or
// free it.
void World::Detach(SceneObject& object) {
  Transform& t = object.GetTransform();
  if (Transform* parent = t._parent) {
    std::erase(parent->_children, &t);
    t._parent = nullptr;
  } else {
    std::erase(_roots, &object);
  }
}

void World::DestroyImmediately(SceneObject& root) {
  std::vector<SceneObject*> subtree;
  CollectSubtree(root, subtree);
  // Disable from the leaves up, then report destruction, then free.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    SceneObject& object = **it;
    // Makes a later Destroy call on this object a no-op, so hooks can't queue what is about to be
    // freed.
    object._destroyRequested = true;
    for (auto& c : object._components)
      if (c->_live) GoDark(*c);
  }
  Engine* engine = Engine::HasCurrent() ? &Engine::Current() : nullptr;
  for (SceneObject* object : subtree) {
    for (auto& c : object->_components) {
      if (engine != nullptr) {
        engine->Tasks().StopAllOf(*c);
        engine->Schedules().CancelAllOf(*c);
      }
      if (!c->_destroyed) {
        c->_destroyed = true;
        // A component that never had OnCreated gets no OnDestroyed.
        if (c->_created) c->OnDestroyed();
      }
      c->ExpireRefs();
      // Nulled, not erased, so the slots of the others stay right until CompactComponents.
      _components[c->_slot] = nullptr;
    }
    object->ExpireRefs();
  }
  _componentsDirty = true;
  Detach(root);
  std::erase(_pendingDestroy, &root);
  for (SceneObject* object : subtree) {
    // A descendant may have been queued itself; left there, FlushDestroyed would reach a freed
    // object.
    std::erase(_pendingDestroy, object);
    _objects.erase(object);
  }
}

void World::FlushDestroyed() {
  // Each pass removes its object from the queue, and requests made by hooks meanwhile are handled
  // in the same loop.
  while (!_pendingDestroy.empty()) {
    SceneObject* object = _pendingDestroy.back();
    DestroyImmediately(*object);
  }
  CompactComponents();
}

void World::DestroyNonPersistent() {
  std::vector<SceneObject*> doomed;
  // Gathered first, since destroying edits the roots. Only a root's own flag counts: its children
  // go with it.
  for (SceneObject* root : _roots)
    if (!root->Persistent()) doomed.push_back(root);
  for (SceneObject* root : doomed) DestroyImmediately(*root);
  CompactComponents();
}

// Closes the gaps and renumbers: with slot 1 of 0, 1, 2 nulled, the component in slot 2 moves to
// 1.
void World::CompactComponents() {
  if (!_componentsDirty) return;
  std::erase(_components, static_cast<Component*>(nullptr));
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->_slot = i;
  _componentsDirty = false;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  ForEachObject([&](SceneObject& o) {
    if (found == nullptr && o.ActiveInHierarchy() && o.Tag() == tag) found = &o;
  });
  return found;
}

// Appends to the list without clearing it.
void World::FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
  ForEachObject([&](SceneObject& o) {
    if (o.ActiveInHierarchy() && o.Tag() == tag) out.push_back(&o);
  });
}

// A phase visits only what was created before it began: components added during a phase join the next frame.
void World::RunPhysicsStep() { RunPhase(_physicsStep, Component::kIdleInPhysicsStep, &Component::OnPhysicsStep); }
void World::RunFrame() { RunPhase(_frame, Component::kIdleInFrame, &Component::OnFrame); }
void World::RunAfterFrame() { RunPhase(_afterFrame, Component::kIdleInAfterFrame, &Component::OnAfterFrame); }

void World::RunPhase(PhaseList& phase, std::uint8_t idleBit, void (Component::*hook)()) {
  phase.Walk(_nextOrder, [idleBit, hook](Component& c) {
    (c.*hook)();
    // A hook that sets its idle bit for this phase leaves the list here.
    return (c._idleIn & idleBit) == 0;
  });
}

void World::StartDue() {
  _waitingStart.Walk(_nextOrder, [this](Component& c) {
    c._started = true;
    JoinPhases(c); // before OnStarted, which may disable it again
    c.OnStarted();
    // It has moved to the phase lists, so it must not stay among the waiting.
    return false;
  });
}

namespace {
std::vector<std::string>& LayerNames() {
  static std::vector<std::string> names{"Default"};
  return names;
}
} // namespace

// An unknown name is added, so asking registers it: after a reset, the first new name gets 1.
int Layers::IndexOf(std::string_view name) {
  std::vector<std::string>& names = LayerNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  names.emplace_back(name);
  return static_cast<int>(names.size()) - 1;
}

void Layers::Reset() { LayerNames().assign(1, "Default"); }

// The reference points into the list, so it holds only until IndexOf adds a name or Reset runs. An
// index out of range gives an empty string.
const std::string& Layers::NameOf(int index) {
  static const std::string unknown;
  const std::vector<std::string>& names = LayerNames();
  return index >= 0 && static_cast<std::size_t>(index) < names.size() ? names[static_cast<std::size_t>(index)] : unknown;
}

} // namespace vx
