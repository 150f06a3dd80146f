#pragma once
// The listener of AdsNetwork::Initialize. Held weakly: a listener destroyed before its answer is not called.

#include <string_view>

#include "engine/core/Ref.h"

namespace vx {

enum class AdsInitializationError { InvalidArgument, InternalError };

inline const char* NameOf(AdsInitializationError error) {
  switch (error) {
  case AdsInitializationError::InvalidArgument: return "InvalidArgument";
  case AdsInitializationError::InternalError: return "InternalError";
  }
  return "?";
}

class IAdsInitializationListener : public virtual Tracked {
public:
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(AdsInitializationError error, std::string_view message) = 0;
};

} // namespace vx
