// Fuzz driver of the content files' one-pass parser: any text gives a document or none, never a crash, and a
// document it gives is the one the full parser reads from the same text, with no key given twice.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/platform/Json.h"
#include "engine/platform/PlainJsonParser.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<vx::Json> plain = vx::ParsePlainJson(text);
  if (!plain) return 0;
  std::string error;
  const std::optional<vx::Json> full = vx::ParseJson(text, &error);
  VOLTRIX_FUZZ_CHECK(full.has_value(), "a text the plain parser takes is JSON");
  // The dump tells whole numbers from doubles ("1" and "1.0") and keeps the members' order.
  VOLTRIX_FUZZ_CHECK(plain->dump() == full->dump(), "both parsers read the same document");
  return 0;
}
