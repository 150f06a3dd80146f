/*
 * Judges a replay in steps, from cheap checks to a full playing of the game. JudgeReplay parses
 * the text and takes the run's identity, JudgeRead applies the bounds, the frame times, the
 * content and the ticket's time, and Play then runs the game headless frame by frame. The first
 * check that fails decides the refusal. What the game shows at the end is compared with the
 * claimed result last.
 */
#include "server/ReplayJudge.h"

#include <array>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "app/core/FrameDriver.h"
#include "app/core/GameHost.h"
#include "app/core/Options.h"
#include "engine/core/World.h"
#include "game/hero/HeroDeath.h"
#include "game/hero/HeroView.h"
#include "app/replay/ReplayText.h"
#include "server/BoardBounds.h"
#include "server/Identity.h"

namespace voltrix::board {

namespace {

Verdict Refused(std::string reason, std::string detail) {
  Verdict verdict;
  verdict.refusal = std::move(reason);
  verdict.detail = std::move(detail);
  return verdict;
}

double SimulatedSeconds(const app::Replay& replay) {
  double seconds = 0.0;
  // A recorded frame stands for `repeat` equal ones: a delta of 0.01 repeated 300 times adds 3
  // seconds.
  for (const app::ReplayFrame& frame : replay.Frames()) seconds += static_cast<double>(frame.delta) * frame.repeat;
  return seconds;
}

// The pointer leads into the caller's vector and is valid only as long as that is; null means that
// no content has this fingerprint.
const KnownContent* FindContent(const std::vector<KnownContent>& contents, const std::string& fingerprint) {
  for (const KnownContent& content : contents)
    if (content.fingerprint == fingerprint) return &content;
  return nullptr;
}

// The options the game would take from this replay with --replay on that content.
app::Options ReplayOptions(const app::Replay& replay, const KnownContent& content) {
  const app::ReplaySetup& setup = replay.Setup();
  app::Options options;
  options.headless = true;
  options.assetsDir = content.folder.string();
  options.seed = setup.seed;
  options.width = setup.width;
  options.height = setup.height;
  options.platform = setup.platform;
  options.startScene = setup.startScene;
  return options;
}

// Plays the replay to its last frame, or to the second where it parts from its recording.
Verdict Play(app::Replay replay, const KnownContent& content) {
  // The options are read before the replay is moved into the driver below.
  const app::Options options = ReplayOptions(replay, content);
  // No system languages: the run's locale is the recorded store's, the same on every server.
  app::GameHost host(options, {});
  app::FrameDriver driver(options, host, std::nullopt, std::move(replay));
  host.Boot();
  // The robot's deaths, sampled a few times a second (a search of the world each frame would cost more
  // than the run): each return from one is a continue.
  int continues = 0;
  bool wasDead = false;
  double sinceSample = 0.0;
  while (driver.Frame(static_cast<float>(options.dt))) {
    sinceSample += static_cast<double>(driver.LastDelta());
    if (sinceSample < kDeathSampleSeconds) continue;
    sinceSample = 0.0;
    const HeroDeath* death = host.Engine().GetWorld().FindComponent<HeroDeath>();
    const bool dead = death != nullptr && death->IsDied();
    // Only a change from dead to alive between two samples counts. The limit itself is still
    // allowed; the next return ends the playing at once.
    if (wasDead && !dead && ++continues > kMaxRankedContinues)
      return Refused("too-many-continues", "continues more than " + std::to_string(kMaxRankedContinues) + " times");
    wasDead = dead;
  }
  Verdict verdict;
  // Asked before the result is read: once the game has left its recording, what it shows no longer
  // belongs to the submitted run.
  if (const std::optional<app::ReplayParting> parting = driver.ReplayParted()) {
    verdict.refusal = "parted";
    verdict.second = parting->second;
    verdict.detail = "parts from its recording at second " + std::to_string(parting->second);
    return verdict;
  }
  if (const HeroView* hero = host.Engine().GetWorld().FindComponent<HeroView>()) verdict.reached = hero->NumberOfItem();
  return verdict;
}

} // namespace

std::optional<std::string> FrameTimeFault(const app::Replay& replay) {
  constexpr double kShortestStretch = kFrameStretch / static_cast<double>(kMaxDisplayHz);
  // The last kFrameStretch frame times, as a ring, and their sum.
  std::array<float, kFrameStretch> recent{};
  double stretch = 0.0;
  std::uint64_t seen = 0;
  for (const app::ReplayFrame& frame : replay.Frames()) {
    if (frame.delta > kMaxFrameSeconds)
      return "a frame of " + std::to_string(frame.delta) + " s is longer than the game's step of " +
             std::to_string(kMaxFrameSeconds) + " s";
    for (std::uint32_t i = 0; i < frame.repeat; ++i, ++seen) {
      // The slot holds the frame time from kFrameStretch frames ago, so adding the new one and
      // subtracting the old keeps the sum of the latest stretch without summing it again. The
      // slots start at zero, so nothing is subtracted until the ring has filled once.
      float& slot = recent[seen % kFrameStretch];
      stretch += static_cast<double>(frame.delta) - slot;
      slot = frame.delta;
      // A small allowance for the sum's rounding: frames of exactly 1/400 s pass.
      if (seen + 1 >= kFrameStretch && stretch < kShortestStretch * (1.0 - 1e-6))
        return std::to_string(kFrameStretch) + " frames up to frame " + std::to_string(seen + 1) + " last " +
               std::to_string(stretch) + " s: faster than any display";
    }
  }
  // A run too short to fill the ring is measured against its own length: at a limit of 400 Hz, ten
  // frames must last 10 / 400 = 0.025 s. A replay without frames passes.
  if (seen > 0 && seen < static_cast<std::uint64_t>(kFrameStretch) &&
      stretch < static_cast<double>(seen) / kMaxDisplayHz * (1.0 - 1e-6))
    return "its frames are shorter than any display's";
  return std::nullopt;
}

std::string RunIdentity(const app::Replay& replay) {
  const std::string text = app::ReplayText(replay);
  const std::size_t frames = text.find("\nframes\n");
  // The seed is added by hand because it stands in the header that is cut off. If the marker is
  // not found, the whole text is hashed.
  return Sha256Hex(std::to_string(replay.Setup().seed) + text.substr(frames == std::string::npos ? 0 : frames));
}

namespace {

// The board's checks of a replay that was read, then its playing.
Verdict JudgeRead(app::Replay replay, const JudgeRequest& request, const std::vector<KnownContent>& contents) {
  if (replay.Format() != app::kReplayFormat)
    return Refused("malformed", "format " + std::to_string(replay.Format()) + " holds no content or checks");
  const double seconds = SimulatedSeconds(replay);
  // Checked before FrameTimeFault, which loops once for each repeat of each frame.
  if (replay.FrameCount() > kMaxRunFrames || seconds > kMaxRunSeconds)
    return Refused("malformed", std::to_string(replay.FrameCount()) + " frames, " + std::to_string(seconds) +
                                    " s: beyond the board's bounds");
  if (std::optional<std::string> fault = FrameTimeFault(replay)) return Refused("frame-time", *fault);
  const KnownContent* content = FindContent(contents, replay.Setup().content);
  if (content == nullptr) return Refused("unknown-content", "content " + replay.Setup().content);
  if (seconds > request.allowedSeconds)
    return Refused("longer-than-ticket", std::to_string(seconds) + " s of play, " +
                                             std::to_string(request.allowedSeconds) + " s allowed by the ticket");
  Verdict verdict;
  // An exception from the game becomes a refusal of this replay instead of reaching the caller.
  try {
    verdict = Play(std::move(replay), *content);
  } catch (const std::exception& e) {
    verdict = Refused("malformed", std::string("the game stopped: ") + e.what());
  }
  verdict.seconds = seconds;
  // Compared only when the playing was accepted, so that a refusal from Play keeps its own reason.
  if (verdict.Accepted() && verdict.reached != request.claimed) {
    verdict.refusal = "result-differs";
    verdict.detail = "plays to " + std::to_string(verdict.reached) + ", claims " + std::to_string(request.claimed);
  }
  return verdict;
}

} // namespace

Verdict JudgeReplay(const JudgeRequest& request, const std::vector<KnownContent>& contents) {
  std::optional<app::Replay> replay;
  try {
    replay = app::Replay::Parse(request.replay, "replay");
  } catch (const std::runtime_error& e) {
    return Refused("malformed", e.what());
  }
  // Taken before the replay is moved away, and set on the verdict whether it accepts or refuses.
  // Only a text that cannot be parsed gets none.
  const std::string run = RunIdentity(*replay);
  Verdict verdict = JudgeRead(std::move(*replay), request, contents);
  verdict.run = run;
  return verdict;
}

} // namespace voltrix::board
