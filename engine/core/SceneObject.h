#pragma once
// SceneObject: a named node of the scene with a tag, a layer, an active flag, a Transform and owned components.
// The world owns scene objects; everyone else holds Ref<SceneObject>.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vx {

class World;

class SceneObject : public Tracked {
public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  World& GetWorld() const { return _world; }
  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  // Immediate: OnEnabled/OnDisabled run inside the call, and deactivation ends the subtree's timed tasks.
  void SetActive(bool active);

  // Kept across scene loads (root objects only).
  bool Persistent() const { return _persistent; }
  void MarkPersistent();
  bool DestroyRequested() const { return _destroyRequested; }

  // Adds a component at run time: OnCreated runs at once, OnEnabled too when the object is active.
  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component), true);
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &_transform; t != nullptr; t = t->Parent())
      if (T* found = t->Owner().template GetComponent<T>()) return found;
    return nullptr;
  }
  // This object and its subtree, depth first in hierarchy order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (Transform* child : _transform.Children())
      if (T* found = child->Owner().template GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : _transform.Children())
      child->Owner().template GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // The first descendant (depth first) with this name, or nullptr.
  SceneObject* FindDescendant(std::string_view name) const;

private:
  friend class World;
  friend class Transform;
  friend class TemplateAccess;

  // Templates attach without running the life cycle; the world wakes the finished tree.
  void AttachComponent(std::unique_ptr<Component> component, bool runLifeCycle);
  void UpdateActiveInHierarchy(bool parentActive);

  World& _world;
  std::string _name;
  std::string _tag;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _persistent = false;
  bool _destroyRequested = false;
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
};

} // namespace vx
