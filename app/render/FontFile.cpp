#include "app/render/FontFile.h"

#include <stdexcept>

#include "engine/platform/StoreFile.h"

namespace voltrix::app {

std::vector<std::uint8_t> ReadFontFile(const std::filesystem::path& file) {
  // A regular file of a font's size only: a pipe is never waited on, a device never read without end.
  const vx::storefile::ReadResult read = vx::storefile::ReadAtMost(file, kMaxFontBytes);
  if (read.outcome != vx::storefile::ReadResult::Outcome::Read)
    throw std::runtime_error("cannot read the font " + file.string() + " (" +
                             (read.outcome == vx::storefile::ReadResult::Outcome::Missing ? std::string("no such file")
                                                                                          : "it " + read.reason) +
                             "; pick another with --font FILE)");
  std::vector<std::uint8_t> bytes(read.text.begin(), read.text.end());
  if (bytes.empty()) throw std::runtime_error("the font " + file.string() + " is empty");
  return bytes;
}

} // namespace voltrix::app
