#pragma once
// The board's bounds and default limits, in one place; server/PROTOCOL.md states them to the game.

#include <cstddef>
#include <cstdint>

namespace voltrix::board {

inline constexpr std::size_t kMaxBodyBytes = 8u << 20;     // a request's body; a 3-minute run's replay is ~300 KB
inline constexpr double kMaxRunSeconds = 2.0 * 3600.0;     // simulated seconds in one replay
inline constexpr float kMaxDisplayHz = 400.0f;             // no display shows more frames a second
inline constexpr std::uint64_t kMaxRunFrames = 2'880'000;  // kMaxRunSeconds at kMaxDisplayHz
inline constexpr float kMaxFrameSeconds = 0.1f;            // the game's longest step: the window cuts a stall to it
inline constexpr int kFrameStretch = 60;                   // frames judged together against kMaxDisplayHz
// A continue brings the robot back with its energy full, and the game allows any number of them; a client
// can claim videos it never watched, so a ranked run may continue at most this often.
inline constexpr int kMaxRankedContinues = 3;
inline constexpr double kDeathSampleSeconds = 0.25; // the robot lies dead for 1.2 s before any continue

inline constexpr double kDefaultTicketSlack = 10.0; // seconds a replay may outlast its ticket's wall time
inline constexpr double kDefaultPlayerRate = 20.0;  // requests a minute per player
inline constexpr double kDefaultAddressRate = 120.0; // requests a minute per address
inline constexpr int kQueuePerWorker = 4;           // the default queue: this many submissions per worker
inline constexpr int kMaxTop = 100;                 // GET /top's largest n
inline constexpr int kDefaultTop = 10;

} // namespace voltrix::board
