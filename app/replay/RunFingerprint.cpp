/*
 * Reduces a run's content and its live state to 64-bit hashes that can be compared between runs.
 * The content side lists the files, sorts their names and feeds names, sizes and bytes through one
 * hash, giving up at the first failure. The state side hashes a few values read from the world in
 * a fixed order. Both depend on that order, so changing it changes the result for the same input.
 */
#include "app/replay/RunFingerprint.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "app/replay/ReplayText.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/StoreFile.h"
#include "game/hero/HeroEnergy.h"
#include "game/hero/HeroView.h"
#include "game/road/RoadGenerator.h"

#ifndef VOLTRIX_GAME_VERSION
#define VOLTRIX_GAME_VERSION "dev"
#endif

namespace voltrix::app {

namespace {

// 64 MiB, the limit given to the reader for each file.
constexpr std::size_t kMaxContentFileBytes = 64u << 20; // the largest asset (a sound) is well under

} // namespace

void Fnv1a::Add(std::string_view bytes) {
  for (const char c : bytes) {
    // Plain char may be signed; without the cast, bytes from 0x80 up would extend their sign into
    // the upper bits and give another hash.
    _hash ^= static_cast<unsigned char>(c);
    _hash *= 0x100000001b3ull;
  }
}

ContentFingerprintResult ContentFingerprint(const std::filesystem::path& assetsDirectory) {
  namespace fs = std::filesystem;
  ContentFingerprintResult result;
  std::vector<std::string> names;
  std::error_code ec;
  // Stepping with increment(ec) puts a failure in ec, where ++ would throw.
  for (fs::recursive_directory_iterator it(assetsDirectory, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) names.push_back(fs::relative(it->path(), assetsDirectory, ec).generic_string());
  }
  if (ec) {
    result.error = assetsDirectory.string() + ": " + ec.message();
    return result;
  }
  // Directory iteration has no set order, so the names are sorted before hashing.
  std::sort(names.begin(), names.end());
  Fnv1a hash;
  for (const std::string& name : names) {
    const vx::storefile::ReadResult read = vx::storefile::ReadAtMost(assetsDirectory / name, kMaxContentFileBytes);
    if (read.outcome != vx::storefile::ReadResult::Outcome::Read) {
      result.error = (assetsDirectory / name).string() + " " + read.reason;
      return result;
    }
    // Each name and size before the bytes, so that moving bytes from one file to the next changes the sum.
    hash.Add(name);
    hash.AddValue(static_cast<std::uint64_t>(read.text.size()));
    hash.Add(read.text);
  }
  // Set only once every file was read. A directory without files gives the hash's start value,
  // cbf29ce484222325.
  result.fingerprint = HexDigits(hash.Value());
  return result;
}

std::uint64_t GameStateChecksum(const vx::World& world) {
  Fnv1a hash;
  if (const HeroView* hero = world.FindComponent<HeroView>()) {
    hash.AddValue(hero->Owner().GetTransform().Position());
    hash.AddValue(hero->Energy().EnergyParameter().Value());
    hash.AddValue(hero->NumberOfItem());
  } else {
    // A marker keeps a missing hero from adding nothing to the hash.
    hash.Add("no hero");
  }
  if (const RoadGenerator* road = world.FindComponent<RoadGenerator>()) {
    hash.AddValue(road->Speed());
  } else {
    hash.Add("no road");
  }
  return hash.Value();
}

const char* GameVersion() { return VOLTRIX_GAME_VERSION; }

} // namespace voltrix::app
