#pragma once
// DataExtensions: the records' JSON text. Fields are written in declaration order, compact, integers in
// decimal and booleans as true/false; the text of a new progress is
// {"WorldData":{"LootData":{"LastResult":0,"BestResult":0},"SettingsData":{"IsActiveSfx":true,...}},...}.

#include <memory>
#include <string>
#include <string_view>

#include "game/services/progress/PlayerProgress.h"

namespace voltrix::DataExtensions {

std::string ToJson(const PlayerProgress& progress);

// A new record read from the text; nothing for the empty text. Keys absent from the text keep the
// record's constructor values. A text that is not a record of this shape (not JSON, wrong types) also
// yields nothing, with a warning in the log: an unreadable save is treated as no save.
std::shared_ptr<PlayerProgress> ToDeserialized(std::string_view json);

} // namespace voltrix::DataExtensions
