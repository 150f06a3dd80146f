#pragma once
// Ref<T>: a weak handle to a scene object or component. It reads as empty once its target is destroyed,
// so a holder that outlives its target makes a decision instead of a crash.

#include <cassert>
#include <memory>

namespace vx {

// Base of everything a Ref can point at: owns the life token that Refs observe.
class Tracked {
public:
  Tracked() : _lifeToken(std::make_shared<char>(0)) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() = default;

  std::weak_ptr<const void> LifeToken() const { return _lifeToken; }
  // Ends every Ref to this object now (destruction is decided; the memory goes later).
  void ExpireRefs() { _lifeToken.reset(); }

private:
  std::shared_ptr<char> _lifeToken;
};

template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target, std::weak_ptr<const void> token) : _target(target), _token(std::move(token)) {}
  // From anything tracked that converts to T (a component, or an interface it implements).
  template <class U>
    requires std::is_convertible_v<U*, T*> && std::is_base_of_v<Tracked, U>
  Ref(U* target) : _target(target), _token(target ? target->LifeToken() : std::weak_ptr<const void>()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : _target(other.RawTarget()), _token(other.Token()) {}

  T* Get() const { return _target != nullptr && !_token.expired() ? _target : nullptr; }
  T* operator->() const { return Get(); }
  // Reading through an empty Ref is a programming error: decide on IsEmpty() first.
  T& operator*() const {
    T* target = Get();
    assert(target != nullptr && "dereferenced an empty Ref");
    return *target;
  }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsEmpty() const { return Get() == nullptr; }

  // Same target, whether or not it is still alive.
  bool Is(const T* target) const { return _target == target; }
  T* RawTarget() const { return _target; }
  const std::weak_ptr<const void>& Token() const { return _token; }

private:
  T* _target = nullptr;
  std::weak_ptr<const void> _token;
};

template <class T>
Ref<T> MakeRef(T* target) {
  return Ref<T>(target);
}

} // namespace vx
