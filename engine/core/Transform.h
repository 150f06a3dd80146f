#pragma once
// Transform: local placement of a scene object and its place in the hierarchy (parent, ordered children).
// World values are derived from the parent chain when read and kept until the placement of this transform
// or of an ancestor changes (each change marks the subtree's kept values stale). A change of position only
// (the road's sections slide every frame) leaves every rotation and scale below it as it was: it marks only
// the translations stale, and reading one again costs a column, not a matrix product or an inverse.

#include <cstdint>
#include <cstring>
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
  // Setting the value a transform already has (to the bit) changes nothing and keeps what it keeps.
  void SetLocalPosition(const glm::vec3& p) {
    if (SameBits(p, _localPosition)) return;
    _localPosition = p;
    PositionChanged();
  }
  const glm::quat& LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const glm::quat& r) {
    _localRotation = r;
    PlacementChanged();
  }
  void SetLocalEulerAngles(const glm::vec3& degrees);
  glm::vec3 LocalEulerAngles() const;
  const glm::vec3& LocalScale() const { return _localScale; }
  void SetLocalScale(const glm::vec3& s) {
    if (SameBits(s, _localScale)) return;
    _localScale = s;
    PlacementChanged();
  }

  // The matrices are the kept ones: a reference is valid until the next change up the chain.
  const glm::mat4& LocalMatrix() const {
    if (_stale & kLocalMatrixAnyStale) RefreshLocalMatrix();
    return _localMatrix;
  }
  const glm::mat4& WorldMatrix() const {
    if (_stale & kWorldMatrixAnyStale) RefreshWorldMatrix();
    return _worldMatrix;
  }
  const glm::mat4& InverseWorldMatrix() const {
    if (_stale & kInverseWorldAnyStale) RefreshInverseWorldMatrix();
    return _inverseWorldMatrix;
  }
  glm::vec3 Position() const {
    if (_parent == nullptr) return _localPosition;
    return glm::vec3(_parent->WorldMatrix() * glm::vec4(_localPosition, 1.0f));
  }
  void SetPosition(const glm::vec3& world);
  glm::quat Rotation() const {
    if (_stale & kRotationStale) RefreshRotation();
    return _rotation;
  }
  glm::vec3 LossyScale() const {
    if (_stale & kLossyScaleStale) RefreshLossyScale();
    return _lossyScale;
  }
  glm::vec3 TransformPoint(const glm::vec3& local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
  }
  // A world-space offset (a direction times a length) in this transform's local space: where the transform
  // is plays no part, so a move of the chain needs nothing refreshed.
  glm::vec3 WorldVectorToLocal(const glm::vec3& world) const {
    if (_stale & kInverseWorldStale) RefreshInverseWorldMatrix();
    const glm::mat4& inverse = _inverseWorldMatrix; // its translation may be stale: it is not used
    return glm::vec3(inverse[0]) * world.x + glm::vec3(inverse[1]) * world.y + glm::vec3(inverse[2]) * world.z;
  }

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

  // Kept values, each valid while its bits are clear. A stale transform's descendants are stale too. The
  // *TranslationStale bits say that only the matrix's translation column is out of date: its other columns
  // do not depend on any translation of the chain.
  static constexpr std::uint8_t kLocalMatrixStale = 1;
  static constexpr std::uint8_t kWorldMatrixStale = 2;
  static constexpr std::uint8_t kRotationStale = 4;
  static constexpr std::uint8_t kLossyScaleStale = 8;
  static constexpr std::uint8_t kInverseWorldStale = 16;
  static constexpr std::uint8_t kLocalTranslationStale = 32;
  static constexpr std::uint8_t kWorldTranslationStale = 64;
  static constexpr std::uint8_t kInverseTranslationStale = 128;
  static constexpr std::uint8_t kWorldStale =
      kWorldMatrixStale | kRotationStale | kLossyScaleStale | kInverseWorldStale;
  static constexpr std::uint8_t kLocalMatrixAnyStale = kLocalMatrixStale | kLocalTranslationStale;
  static constexpr std::uint8_t kWorldMatrixAnyStale = kWorldMatrixStale | kWorldTranslationStale;
  static constexpr std::uint8_t kInverseWorldAnyStale = kInverseWorldStale | kInverseTranslationStale;

  static bool SameBits(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

  // The local placement changed: the local matrix and the world values of the whole subtree go stale.
  void PlacementChanged();
  void MarkWorldStale();
  // Only the local position changed: the translations of the subtree go stale, nothing else.
  void PositionChanged();
  void MarkWorldMoved();
  void RefreshLocalMatrix() const;
  void RefreshWorldMatrix() const;
  void RefreshInverseWorldMatrix() const;
  void RefreshRotation() const;
  void RefreshLossyScale() const;

  SceneObject& _owner;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children; // in sibling order; owned by the world
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};

  mutable std::uint8_t _stale = kLocalMatrixStale | kWorldStale;
  mutable glm::mat4 _localMatrix{1.0f};
  mutable glm::mat4 _worldMatrix{1.0f};
  mutable glm::mat4 _inverseWorldMatrix{1.0f};
  mutable glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 _lossyScale{1.0f};
};

} // namespace vx
