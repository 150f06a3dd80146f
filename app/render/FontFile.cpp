#include "app/render/FontFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace voltrix::app {

std::vector<std::uint8_t> ReadFontFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw std::runtime_error("cannot read the font " + file +
                             " (install fonts-dejavu-core or pick one with --font FILE)");
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) throw std::runtime_error("the font " + file + " is empty");
  return bytes;
}

} // namespace voltrix::app
