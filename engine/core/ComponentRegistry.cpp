/*
 * Maps type names to a factory and an instance test, filled by static initializers and searched by
 * name afterwards.
 */
#include "engine/core/ComponentRegistry.h"

#include <cassert>
#include <map>

namespace vx {

namespace {
std::map<std::string, ComponentRegistry::Entry, std::less<>>& Entries() {
  // Built on first use, so registrations from other source files can run in whatever order static
  // initialization takes.
  static std::map<std::string, ComponentRegistry::Entry, std::less<>> entries;
  return entries;
}
} // namespace

bool ComponentRegistry::Add(std::string_view name, Entry entry) {
  const bool inserted = Entries().emplace(std::string(name), std::move(entry)).second;
  assert(inserted && "component type registered twice");
  return inserted;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
  auto& entries = Entries();
  auto it = entries.find(name);
  return it == entries.end() ? nullptr : &it->second;
}

} // namespace vx
