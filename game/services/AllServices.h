#pragma once
// AllServices: the process-wide service container, one slot per service interface type.
// The container owns what is registered and keeps it until the process ends (or a test clears it);
// registering again under an interface replaces the slot for every later Single call.

#include <functional>
#include <memory>
#include <vector>

namespace voltrix {

class AllServices {
public:
  static AllServices& Container();

  template <class TService>
  void RegisterSingle(std::unique_ptr<TService> implementaion) {
    TService* raw = implementaion.get();
    _owned.push_back(std::shared_ptr<void>(std::move(implementaion)));
    if (!Implementaion<TService>::Registered) {
      Implementaion<TService>::Registered = true;
      _resets.push_back([] {
        Implementaion<TService>::ServiceInstance = nullptr;
        Implementaion<TService>::Registered = false;
      });
    }
    Implementaion<TService>::ServiceInstance = raw;
  }

  // Empty when nothing was registered under this interface.
  template <class TService>
  TService* Single() const {
    return Implementaion<TService>::ServiceInstance;
  }

  // Empties every slot and releases the services: for tests, which boot the game many times per process.
  void Clear();

private:
  template <class TService>
  struct Implementaion {
    static inline TService* ServiceInstance = nullptr;
    static inline bool Registered = false;
  };

  std::vector<std::shared_ptr<void>> _owned;
  std::vector<std::function<void()>> _resets;
};

} // namespace voltrix
