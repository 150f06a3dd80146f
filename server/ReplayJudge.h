#pragma once
// ReplayJudge: decides one submitted replay by playing it. The replay is read as the game reads a shared
// one (untrusted, every field bounded), held to the board's own bounds and frame-time rule, matched to a
// content version the board keeps, and played headless with the same frame driver and checks as the game's
// --replay, in this process: one game at a time (the game keeps process-wide state, so each worker process
// plays one). Whatever the last frame shows is the result reached.

#include <optional>
#include <string>
#include <vector>

#include "app/replay/Replay.h"
#include "server/Verdict.h"

namespace voltrix::board {

Verdict JudgeReplay(const JudgeRequest& request, const std::vector<KnownContent>& contents);

// Why the replay's frame times are not a display's, or nothing when they are: each frame at most
// kMaxFrameSeconds, and every kFrameStretch consecutive frames (all of them, when there are fewer) at
// least as long as that many frames at kMaxDisplayHz.
std::optional<std::string> FrameTimeFault(const app::Replay& replay);

// What makes a run this run: SHA-256 of its seed and its frames and checks as written, and nothing of its
// header (version, screen, store), which a copied replay could change without playing anew.
std::string RunIdentity(const app::Replay& replay);

} // namespace voltrix::board
