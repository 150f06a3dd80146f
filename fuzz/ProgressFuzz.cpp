// Fuzz driver of the progress reader: any stored text gives a record or none, never a crash; a record read
// from it saves to a text that reads back whole and saves to the very same text again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/Log.h"
#include "fuzz/FuzzCheck.h"
#include "game/services/progress/DataExtensions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (vx::Log::SetStderrEnabled(false), true);
  (void)quiet;
  namespace DataExtensions = voltrix::DataExtensions;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const DataExtensions::ProgressReading first = DataExtensions::ReadProgress(text);
  if (!first.Progress) return 0;
  const std::string saved = DataExtensions::ToJson(*first.Progress);
  const DataExtensions::ProgressReading second = DataExtensions::ReadProgress(saved);
  VOLTRIX_FUZZ_CHECK(second.Progress != nullptr, "a saved record reads back");
  VOLTRIX_FUZZ_CHECK(second.IsWhole(), "a saved record reads back whole");
  VOLTRIX_FUZZ_CHECK(DataExtensions::ToJson(*second.Progress) == saved, "save, reload, save gives the same text");
  if (first.IsWhole() && text == saved)
    VOLTRIX_FUZZ_CHECK(first.UnreadableFields.empty(), "a text the game wrote reads whole");
  return 0;
}
