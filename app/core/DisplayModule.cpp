#include "app/core/DisplayModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace voltrix::app {

namespace {

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path(".") : self.parent_path();
}

} // namespace

int RunFromModule(const char* library, const char* entry, const Options& options) {
  const std::filesystem::path file = ExecutableFolder() / library;
  // Kept loaded until the process ends: its objects may be referred to by the engine's until then.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) throw std::runtime_error(std::string("cannot load ") + file.string() + ": " + dlerror());
  void* symbol = dlsym(handle, entry);
  if (symbol == nullptr) throw std::runtime_error(file.string() + " has no " + entry);
  return reinterpret_cast<RunEntry*>(symbol)(options);
}

} // namespace voltrix::app
