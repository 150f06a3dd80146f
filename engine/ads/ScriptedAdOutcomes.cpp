/*
 * Turns an outcome word into its enum value by exact, lower-case match, and empties the three
 * queues so that later calls get the default answers.
 */
#include "engine/ads/ScriptedAdOutcomes.h"

namespace vx {

std::optional<AdShowOutcome> ParseAdShowOutcome(std::string_view text) {
  if (text == "complete") return AdShowOutcome::Complete;
  if (text == "skip") return AdShowOutcome::Skip;
  if (text == "unknown") return AdShowOutcome::Unknown;
  if (text == "fail") return AdShowOutcome::Fail;
  if (text == "hang") return AdShowOutcome::Hang;
  return std::nullopt;
}

void ScriptedAdOutcomes::Clear() {
  _initializations.clear();
  _loads.clear();
  _shows.clear();
}

} // namespace vx
