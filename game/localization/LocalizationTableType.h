#pragma once

#include <cstdint>

namespace voltrix {

// The one string table every game lookup goes to.
inline constexpr const char* kBaseStringTable = "Base String Table";

// Table selector of the localization service; its only member resolves to the base string table.
enum class LocalizationTableType : std::int32_t {
  Base = 0,
};

} // namespace voltrix
