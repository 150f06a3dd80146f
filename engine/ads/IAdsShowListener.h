/*
 * Receives the course of one Show request: either a single OnShowFailure, or OnShowStart, then
 * possibly clicks, then OnShowComplete. A request scripted to hang gets no call.
 */
#pragma once
// The listener of AdsNetwork::Show. Held weakly: a listener destroyed before its answer is not called.

#include <string_view>

#include "engine/ads/ShowCompletionState.h"
#include "engine/core/Ref.h"

namespace vx {

enum class AdsShowError { NotInitialized, NotReady, AlreadyShowing, InternalError };

// Returns a string literal, so the pointer stays valid; a value outside the enumeration gives "?".
inline const char* NameOf(AdsShowError error) {
  switch (error) {
  case AdsShowError::NotInitialized: return "NotInitialized";
  case AdsShowError::NotReady: return "NotReady";
  case AdsShowError::AlreadyShowing: return "AlreadyShowing";
  case AdsShowError::InternalError: return "InternalError";
  }
  return "?";
}

class IAdsShowListener : public virtual Tracked {
public:
  // Nothing started, so neither a start nor a completion follows.
  virtual void OnShowFailure(std::string_view placementId, AdsShowError error, std::string_view message) = 0;
  virtual void OnShowStart(std::string_view placementId) = 0;
  virtual void OnShowClick(std::string_view placementId) = 0;
  // The state tells a full viewing from a skip.
  virtual void OnShowComplete(std::string_view placementId, ShowCompletionState state) = 0;
};

} // namespace vx
