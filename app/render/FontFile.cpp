/*
 * Loads a font file into memory as raw bytes; a file that cannot be opened or holds nothing
 * becomes an exception with its name, so callers never receive an empty vector.
 */
#include "app/render/FontFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace voltrix::app {

std::vector<std::uint8_t> ReadFontFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw std::runtime_error("cannot read the font " + file.string() + " (pick another with --font FILE)");
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) throw std::runtime_error("the font " + file.string() + " is empty");
  return bytes;
}

} // namespace voltrix::app
