#pragma once
// What proves that a replayed run is the recorded one: a fingerprint of the content a run is played on, and a
// checksum of the game's state (the hero's position and energy, the run's result, the road's speed) that a
// recording writes every second and a playback compares. A board that verifies runs replays them headless and
// calls these as the game does.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vx {
class World;
}

namespace voltrix::app {

// 64-bit FNV-1a: small, stable across builds and machines, and enough to tell runs and contents apart (it
// is no defence against someone forging a replay).
class Fnv1a {
public:
  void Add(std::string_view bytes);
  template <class T> void AddValue(const T& value) {
    Add(std::string_view(reinterpret_cast<const char*>(&value), sizeof value));
  }
  std::uint64_t Value() const { return _hash; }

private:
  std::uint64_t _hash = 0xcbf29ce484222325ull;
};

// The fingerprint of every regular file under `assetsDirectory` (names and bytes, in name order), as 16 hex
// digits; nothing (with the reason) when a file cannot be read.
struct ContentFingerprintResult {
  std::optional<std::string> fingerprint;
  std::string error;
};
ContentFingerprintResult ContentFingerprint(const std::filesystem::path& assetsDirectory);

// The checksum of the state a run is judged by. The same run on the same content and build gives the same
// figure at the same frame; with no hero in the scene (the lobby) it covers the road alone.
std::uint64_t GameStateChecksum(const vx::World& world);

// The game's version, as a replay records it.
const char* GameVersion();

} // namespace voltrix::app
