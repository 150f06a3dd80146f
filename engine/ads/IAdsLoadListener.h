#pragma once
// The listener of AdsNetwork::Load. Held weakly: a listener destroyed before its answer is not called.

#include <string_view>

#include "engine/core/Ref.h"

namespace vx {

enum class AdsLoadError { NotInitialized, NoFill };

inline const char* NameOf(AdsLoadError error) {
  switch (error) {
  case AdsLoadError::NotInitialized: return "NotInitialized";
  case AdsLoadError::NoFill: return "NoFill";
  }
  return "?";
}

class IAdsLoadListener : public virtual Tracked {
public:
  virtual void OnAdLoaded(std::string_view placementId) = 0;
  virtual void OnAdFailedToLoad(std::string_view placementId, AdsLoadError error, std::string_view message) = 0;
};

} // namespace vx
