#pragma once

namespace voltrix {

// Marker of the game's services: plain objects created once at boot and found by interface type.
class IService {
public:
  virtual ~IService() = default;
};

} // namespace voltrix
