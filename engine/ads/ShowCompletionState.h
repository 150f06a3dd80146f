#pragma once

namespace vx {

// How a shown video ended: watched to the end, skipped by the player, or the network cannot tell.
enum class ShowCompletionState { Completed, Skipped, Unknown };

inline const char* NameOf(ShowCompletionState state) {
  switch (state) {
  case ShowCompletionState::Completed: return "Completed";
  case ShowCompletionState::Skipped: return "Skipped";
  case ShowCompletionState::Unknown: return "Unknown";
  }
  return "?";
}

} // namespace vx
