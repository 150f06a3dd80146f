#pragma once
// AnimationEvents: the methods a clip's events may call, by name. A component type exposes a method
// once, from its .cpp, inside its namespace:
//   VX_ANIMATION_EVENT(HeroAnimator, EndFalling);
// An event then calls that method on every enabled component of that type on the animated object.
// The animator warns at its start about events that nothing on its object receives (the object may
// still gain the component later; such an event does nothing meanwhile).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace vx {

class SceneObject;

class AnimationEvents {
public:
  template <class T> static bool Register(std::string_view method, void (T::*function)()) {
    return Add(Entry{std::string(method), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                     [function](Component& c) { (static_cast<T&>(c).*function)(); }});
  }

  // Calls the method on the object's enabled components that expose it; false when none does.
  static bool Dispatch(SceneObject& object, std::string_view method);
  // Whether some component of the object exposes the method.
  static bool HasReceiver(const SceneObject& object, std::string_view method);

private:
  struct Entry {
    std::string method;
    bool (*isInstance)(const Component&);
    std::function<void(Component&)> call;
  };
  static bool Add(Entry entry);
  static std::vector<Entry>& Entries();
};

} // namespace vx

// Use inside the namespace of the type, with its plain name.
#define VX_ANIMATION_EVENT(Type, Method)                                                                               \
  [[maybe_unused]] static const bool vx_animation_event_##Type##_##Method =                                            \
      ::vx::AnimationEvents::Register<Type>(#Method, &Type::Method)
