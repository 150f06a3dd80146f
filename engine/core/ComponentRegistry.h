#pragma once
// ComponentRegistry: component types by the name templates use for them.
// A type registers once, from its own source file: VX_REGISTER_COMPONENT(HeroMover);

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace vx {

class ComponentRegistry {
public:
  struct Entry {
    std::function<std::unique_ptr<Component>()> create;
    bool (*isInstance)(const Component&);
  };

  template <class T>
  static bool Register(std::string_view name) {
    return Add(name, Entry{[] { return std::make_unique<T>(); },
                           [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }});
  }
  static const Entry* Find(std::string_view name);

private:
  static bool Add(std::string_view name, Entry entry);
};

} // namespace vx

// Use inside the namespace of the type, with its plain name.
#define VX_REGISTER_COMPONENT(Type) \
  [[maybe_unused]] static const bool vx_registered_##Type = ::vx::ComponentRegistry::Register<Type>(#Type)
