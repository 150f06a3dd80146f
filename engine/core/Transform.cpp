#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace vx {

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(glm::quat(glm::radians(degrees))); }

// Only the quaternion is stored, so the angles read back can differ from those set while
// describing the same rotation.
glm::vec3 Transform::LocalEulerAngles() const { return glm::degrees(glm::eulerAngles(_localRotation)); }

void Transform::PlacementChanged() {
  _stale |= kLocalMatrixStale;
  MarkWorldStale();
}

// Stopping early works because a world getter refreshes the parent before clearing its own bit: a
// child with a clear bit implies a parent with one, so nothing fresh hides below a fully stale
// transform.
void Transform::MarkWorldStale() {
  // A stale transform's subtree is stale already.
  if ((_stale & kWorldStale) == kWorldStale) return;
  _stale |= kWorldStale;
  for (Transform* child : _children)
    child->MarkWorldStale();
}

void Transform::PositionChanged() {
  _stale |= kLocalTranslationStale;
  MarkWorldMoved();
}

void Transform::MarkWorldMoved() {
  // While this world matrix is stale in any way, nothing below has read its own since it went stale (that
  // read would have refreshed this one first), so the subtree's translations are stale already.
  if (_stale & kWorldMatrixAnyStale) return;
  _stale |= kWorldTranslationStale | kInverseTranslationStale;
  for (Transform* child : _children)
    child->MarkWorldMoved();
}

namespace {

// The translation column of glm's translate-rotate-scale product, summed in the same order, so a refreshed
// column holds the very bits a whole new matrix would (adding +0 turns a -0 into +0, as that product does).
glm::vec4 LocalTranslation(const glm::vec3& position) {
  return {position.x + 0.0f, position.y + 0.0f, position.z + 0.0f, 1.0f};
}

// Column 3 of parent * local, summed as glm's matrix product sums it.
glm::vec4 ChainedTranslation(const glm::mat4& parent, const glm::vec4& local) {
  return parent[0] * local[0] + parent[1] * local[1] + parent[2] * local[2] + parent[3] * local[3];
}

} // namespace

void Transform::RefreshLocalMatrix() const {
  if (_stale & kLocalMatrixStale) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), _localPosition);
    m *= glm::mat4_cast(_localRotation);
    _localMatrix = glm::scale(m, _localScale);
  } else {
    _localMatrix[3] = LocalTranslation(_localPosition);
  }
  _stale &= static_cast<std::uint8_t>(~kLocalMatrixAnyStale);
}

void Transform::RefreshWorldMatrix() const {
  if (_stale & kWorldMatrixStale) {
    _worldMatrix = _parent != nullptr ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
  } else {
    // The rotation and scale of the chain are those kept: only where it is has changed.
    const glm::vec4& local = LocalMatrix()[3];
    _worldMatrix[3] = _parent != nullptr ? ChainedTranslation(_parent->WorldMatrix(), local) : local;
  }
  _stale &= static_cast<std::uint8_t>(~kWorldMatrixAnyStale);
}

void Transform::SetPosition(const glm::vec3& world) {
  if (_parent == nullptr) {
    SetLocalPosition(world);
    return;
  }
  // The reverse of Position: with that same parent, world (12,0,0) becomes local (1,0,0). A zero
  // scale in the chain has no inverse.
  SetLocalPosition(glm::vec3(_parent->InverseWorldMatrix() * glm::vec4(world, 1.0f)));
}

void Transform::RefreshInverseWorldMatrix() const {
  if (_stale & kInverseWorldStale) {
    _inverseWorldMatrix = glm::inverse(WorldMatrix());
  } else {
    // An affine matrix [L t] has the inverse [L^-1, -L^-1 t]; L^-1 is the one kept.
    const glm::vec4 t = WorldMatrix()[3];
    const glm::mat4& inverse = _inverseWorldMatrix;
    glm::vec4 column = -(inverse[0] * t.x + inverse[1] * t.y + inverse[2] * t.z);
    column.w = 1.0f;
    _inverseWorldMatrix[3] = column;
  }
  _stale &= static_cast<std::uint8_t>(~kInverseWorldAnyStale);
}

void Transform::RefreshRotation() const {
  _rotation = _parent != nullptr ? _parent->Rotation() * _localRotation : _localRotation;
  _stale &= static_cast<std::uint8_t>(~kRotationStale);
}

void Transform::RefreshLossyScale() const {
  _lossyScale = _parent != nullptr ? _parent->LossyScale() * _localScale : _localScale;
  _stale &= static_cast<std::uint8_t>(~kLossyScaleStale);
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == _parent) return;
  assert(parent == nullptr || !parent->IsDescendantOf(*this));
  // Read before Detach, which cuts the parent link these values are derived from.
  const glm::vec3 worldPos = Position();
  const glm::quat worldRot = Rotation();
  const glm::vec3 worldScale = LossyScale();

  _owner.GetWorld().Detach(_owner);
  _parent = parent;
  if (parent != nullptr) {
    parent->_children.push_back(this);
  } else {
    _owner.GetWorld()._roots.push_back(&_owner);
  }
  MarkWorldStale(); // a new parent chain
  if (keepWorld) {
    SetPosition(worldPos);
    SetLocalRotation(parent != nullptr ? glm::inverse(parent->Rotation()) * worldRot : worldRot);
    const glm::vec3 parentScale = parent != nullptr ? parent->LossyScale() : glm::vec3(1.0f);
    // World scale 3 under a parent of scale 2 gives local 1.5; each parent axis must be nonzero.
    SetLocalScale(worldScale / parentScale);
  }
  _owner.UpdateActiveInHierarchy(parent == nullptr || parent->Owner().ActiveInHierarchy());
}

Transform* Transform::FindChild(std::string_view name) const {
  for (Transform* child : _children)
    if (child->Owner().Name() == name) return child;
  return nullptr;
}

// A transform counts as its own descendant, so the assert in SetParent rejects self-parenting too.
bool Transform::IsDescendantOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

int Transform::SiblingIndex() const {
  if (_parent != nullptr) {
    auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
    return static_cast<int>(it - _parent->_children.begin());
  }
  const auto& roots = _owner.GetWorld().Roots();
  auto it = std::find(roots.begin(), roots.end(), &_owner);
  return static_cast<int>(it - roots.begin());
}

namespace {
// The index counts positions after the item is taken out: moving A to 2 in A B C D leaves B C D,
// then gives B C A D. A negative or too large index means last.
template <class T>
void MoveWithin(std::vector<T*>& list, T* item, int index) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  list.erase(it);
  const int size = static_cast<int>(list.size());
  const int at = index < 0 || index > size ? size : index;
  list.insert(list.begin() + at, item);
}
} // namespace

void Transform::SetSiblingIndex(int index) {
  if (_parent != nullptr) {
    MoveWithin(_parent->_children, this, index);
    return;
  }
  MoveWithin(_owner.GetWorld()._roots, &_owner, index);
}

} // namespace vx
