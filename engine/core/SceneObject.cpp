/*
 * Keeps each object's effective active state in step with its ancestors and hands new components
 * to the world. SetActive changes the object's own flag, then UpdateActiveInHierarchy carries the
 * result down the subtree, enabling or disabling components only where the effective state flips.
 * AttachComponent links a component to its object before the world hears of it.
 */
#include "engine/core/SceneObject.h"

#include <cassert>

#include "engine/core/World.h"

namespace vx {

SceneObject::SceneObject(World& world, std::string name) : _world(world), _name(std::move(name)), _transform(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  const Transform* parent = _transform.Parent();
  UpdateActiveInHierarchy(parent == nullptr || parent->Owner().ActiveInHierarchy());
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && _activeSelf;
  // Also ends the walk at a child whose own flag is off: its subtree is dark already and stays so.
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  if (!now) {
    // Children go first, as the subtree goes dark from the leaves towards this object.
    for (Transform* child : _transform.Children()) child->Owner().UpdateActiveInHierarchy(false);
    for (auto& c : _components) _world.DisableComponent(*c);
    return;
  }
  for (auto& c : _components) _world.EnableComponent(*c);
  for (Transform* child : _transform.Children()) child->Owner().UpdateActiveInHierarchy(true);
}

void SceneObject::MarkPersistent() {
  assert(_transform.Parent() == nullptr && "only root objects survive scene loads");
  _persistent = true;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component, bool runLifeCycle) {
  Component& c = *component;
  c._owner = this;
  c._transform = &_transform;
  _components.push_back(std::move(component));
  _world.RegisterComponent(c);
  if (runLifeCycle) _world.CreateComponent(c);
}

// A child's whole subtree is searched before its next sibling; the object itself is not matched.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
  for (Transform* child : _transform.Children()) {
    if (child->Owner().Name() == name) return &child->Owner();
    if (SceneObject* found = child->Owner().FindDescendant(name)) return found;
  }
  return nullptr;
}

} // namespace vx
