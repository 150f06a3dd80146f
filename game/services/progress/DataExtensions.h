#pragma once
// DataExtensions: the records' JSON text. Fields are written in declaration order, compact, integers in
// decimal and booleans as true/false; the text of a new progress is
// {"WorldData":{"LootData":{"LastResult":0,"BestResult":0},"SettingsData":{"IsActiveSfx":true,...}},...}.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/progress/PlayerProgress.h"

namespace voltrix::DataExtensions {

std::string ToJson(const PlayerProgress& progress);

// A stored text read field by field, so that one damaged field does not cost the others.
struct ProgressReading {
  // Nothing for the empty text and for a text that is not a JSON object.
  std::shared_ptr<PlayerProgress> Progress;
  // Fields present but unreadable (wrong type, out of range), which kept their constructor values, as
  // paths like "WorldData.LootData.LastResult"; a nested record that is not an object is named whole.
  std::vector<std::string> UnreadableFields;
  // Why a non-empty text gave no record at all; "" otherwise.
  std::string Error;

  // Nothing of the text was lost: the record can be stored over it.
  bool IsWhole() const { return UnreadableFields.empty() && Error.empty(); }
};

ProgressReading ReadProgress(std::string_view json);

// The record ReadProgress finds in the text (nothing for the empty text or a text that is not a JSON
// object). Keys absent from the text, and fields that cannot be read, keep the constructor values.
std::shared_ptr<PlayerProgress> ToDeserialized(std::string_view json);

} // namespace voltrix::DataExtensions
