/*
 * Finds a shared library near the executable, loads it and looks up an entry by its C name.
 * RunFromModule calls that entry at once, while ModuleEntry leaves the cast to its caller, who
 * must name the matching function type.
 */
#include "app/core/DisplayModule.h"

#include "app/core/ExecutableFolder.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace voltrix::app {

namespace {

// Beside the executable in a build, under lib/voltrix when installed under a prefix.
std::filesystem::path ModuleFile(const char* library) {
  const std::filesystem::path self = ExecutableFolder();
  const std::filesystem::path installed = (self / ".." / "lib" / "voltrix" / library).lexically_normal();
  std::error_code error;
  // The copy beside the executable wins; when neither exists, its path is returned and so named in
  // the load error.
  if (!std::filesystem::exists(self / library, error) && std::filesystem::exists(installed, error)) return installed;
  return self / library;
}

} // namespace

void* ModuleEntry(const char* library, const char* entry) {
  const std::filesystem::path file = ModuleFile(library);
  // RTLD_NOW makes an unresolved function fail here, not in mid-run.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) throw std::runtime_error(std::string("cannot load ") + file.string() + ": " + dlerror());
  void* symbol = dlsym(handle, entry);
  if (symbol == nullptr) throw std::runtime_error(file.string() + " has no " + entry);
  return symbol;
}

int RunFromModule(const char* library, const char* entry, const Options& options) {
  return reinterpret_cast<RunEntry*>(ModuleEntry(library, entry))(options);
}

} // namespace voltrix::app
