#include "game/services/AllServices.h"

namespace voltrix {

AllServices& AllServices::Container() {
  static AllServices instance;
  return instance;
}

void AllServices::Clear() {
  for (auto& reset : _resets) reset();
  _resets.clear();
  // Released newest first, so a service goes before the services it was built from.
  while (!_owned.empty()) _owned.pop_back();
}

} // namespace voltrix
