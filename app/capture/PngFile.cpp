/*
 * Checks that the pixel buffer fits the stated size, makes the target folder and hands the rows to
 * stb_image_write, whose implementation is compiled privately into this translation unit.
 */
#include "app/capture/PngFile.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/Log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace voltrix::app {

bool WritePng(const std::string& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
  // The writer trusts the dimensions and would read past a shorter buffer. Widening before
  // multiplying keeps the product out of int range limits; 540 x 960 needs 2073600 bytes.
  if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 != rgba.size()) {
    vx::Log::Error(file + ": screenshot size does not match its pixels");
    return false;
  }
  const std::filesystem::path path(file);
  std::error_code ignored; // a folder that cannot be made shows up as the write failing below
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  // The last argument is the row stride in bytes, with no padding between rows.
  if (stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
    vx::Log::Error(file + ": cannot write the screenshot");
    return false;
  }
  vx::Log::Info("screenshot " + file);
  return true;
}

} // namespace voltrix::app
