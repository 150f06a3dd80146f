/*
 * Follows Linux's /proc/self/exe link to the program's own file and drops the file name.
 */
#include "app/core/ExecutableFolder.h"

namespace voltrix::app {

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path(".") : self.parent_path();
}

} // namespace voltrix::app
