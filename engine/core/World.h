#pragma once
// World: owns every scene object, runs the component phases of a frame and carries out destruction.
// Root objects are kept in hierarchy order; a scene load replaces the non-persistent ones.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/PhaseList.h"
#include "engine/core/SceneObject.h"

namespace vx {

class World {
public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // A new, active, empty object, a root unless a parent is given.
  SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Takes effect at the end of the frame (subtree included).
  void Destroy(SceneObject& object);
  // At once: used by scene replacement and teardown.
  void DestroyImmediately(SceneObject& object);

  const std::vector<SceneObject*>& Roots() const { return _roots; }

  // Active objects only.
  SceneObject* FindWithTag(std::string_view tag) const;
  void FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;
  template <class T>
  T* FindComponent() const {
    for (Component* c : _components)
      if (c != nullptr && c->Owner().ActiveInHierarchy())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  // Depth first over every object in hierarchy order.
  template <class F>
  void ForEachObject(F&& visit) const {
    for (SceneObject* root : _roots) VisitTree(*root, visit);
  }

  // Frame phases, called by the engine in its frame order. Each walks its own list: the live components
  // that have work in it (StartDue: those waiting for their start), never the whole world.
  void RunPhysicsStep();
  void StartDue();
  void RunFrame();
  void RunAfterFrame();
  void FlushDestroyed();

  // Runs OnCreated, then OnEnabled where active, for a freshly built subtree (templates build first, then
  // wake every component in hierarchy order).
  void WakeSubtree(SceneObject& root);

  // Destroys every root that is not persistent, at once.
  void DestroyNonPersistent();

  std::size_t ObjectCount() const { return _objects.size(); }

private:
  friend class SceneObject;
  friend class Transform;
  friend class Component;

  template <class F>
  static void VisitTree(SceneObject& object, F& visit) {
    visit(object);
    for (Transform* child : object.GetTransform().Children()) VisitTree(child->Owner(), visit);
  }

  void RegisterComponent(Component& component);
  // Life-cycle steps of one component; each runs at most once per state change.
  void CreateComponent(Component& component);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  // The one place a component stops being live: it leaves every phase, then OnDisabled runs.
  void GoDark(Component& component);
  // Joins the phases in which it has work (a started component).
  void JoinPhases(Component& component);
  void RunPhase(PhaseList& phase, std::uint8_t idleBit, void (Component::*hook)());
  void Detach(SceneObject& object);
  void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out);
  void CompactComponents();

  std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> _objects;
  std::vector<SceneObject*> _roots;
  std::vector<Component*> _components; // creation order; nullptr where destroyed until compacted
  std::vector<SceneObject*> _pendingDestroy;
  bool _componentsDirty = false;
  std::uint64_t _nextOrder = 0;
  PhaseList _waitingStart; // live, not started yet
  PhaseList _physicsStep;  // live, started, with work in the phase; likewise below
  PhaseList _frame;
  PhaseList _afterFrame;
};

// Named layers ("Hero", "Floor"): a stable index per name, handed out on first use.
class Layers {
public:
  static int IndexOf(std::string_view name);
  static const std::string& NameOf(int index);
  // Back to "Default" alone, as each engine starts: the indices follow the order a game first names them in.
  static void Reset();
};

} // namespace vx
