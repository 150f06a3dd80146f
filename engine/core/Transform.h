#pragma once
// Transform: local placement of a scene object and its place in the hierarchy (parent, ordered children).
// World values are derived on demand from the parent chain.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace vx {

class SceneObject;

class Transform {
public:
  explicit Transform(SceneObject& owner) : _owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Owner() const { return _owner; }

  const glm::vec3& LocalPosition() const { return _localPosition; }
  void SetLocalPosition(const glm::vec3& p) { _localPosition = p; }
  const glm::quat& LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const glm::quat& r) { _localRotation = r; }
  void SetLocalEulerAngles(const glm::vec3& degrees);
  glm::vec3 LocalEulerAngles() const;
  const glm::vec3& LocalScale() const { return _localScale; }
  void SetLocalScale(const glm::vec3& s) { _localScale = s; }

  glm::mat4 LocalMatrix() const;
  glm::mat4 WorldMatrix() const;
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat Rotation() const;
  glm::vec3 LossyScale() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;

  Transform* Parent() const { return _parent; }
  // Keeps the world position, rotation and scale unless keepWorld is false.
  void SetParent(Transform* parent, bool keepWorld = true);
  const std::vector<Transform*>& Children() const { return _children; }
  std::size_t ChildCount() const { return _children.size(); }
  Transform* Child(std::size_t i) const { return _children[i]; }
  Transform* FindChild(std::string_view name) const;
  bool IsDescendantOf(const Transform& ancestor) const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }

private:
  friend class World;

  SceneObject& _owner;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children; // in sibling order; owned by the world
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
};

} // namespace vx
