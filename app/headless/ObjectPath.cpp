/*
 * Finds a scene object by a path of names: the path is split at slashes, and an active object that
 * bears the last name has its ancestors walked for the others.
 */
#include "app/headless/ObjectPath.h"

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace voltrix::app {

namespace {

std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> names;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string_view name = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // Empty pieces are dropped, so "/A//B/" gives A and B.
    if (!name.empty()) names.push_back(name);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return names;
}

// Needs at least one name, or the subtraction wraps around. Taking the nearest match leaves the
// most ancestors for the earlier names, so no valid chain is missed.
bool AncestryMatches(const vx::SceneObject& object, const std::vector<std::string_view>& names) {
  // Walk up from the parent, matching the earlier names from the nearest one outwards.
  std::size_t remaining = names.size() - 1;
  for (const vx::Transform* t = object.GetTransform().Parent(); t != nullptr && remaining > 0; t = t->Parent())
    if (t->Owner().Name() == names[remaining - 1]) --remaining;
  return remaining == 0;
}

} // namespace

vx::SceneObject* FindByPath(const vx::World& world, std::string_view path) {
  const std::vector<std::string_view> names = Split(path);
  if (names.empty()) return nullptr;
  vx::SceneObject* found = nullptr;
  world.ForEachObject([&](vx::SceneObject& object) {
    // The callback cannot stop the walk, so the null check keeps the first match.
    if (found == nullptr && object.ActiveInHierarchy() && object.Name() == names.back() && AncestryMatches(object, names))
      found = &object;
  });
  return found;
}

} // namespace voltrix::app
