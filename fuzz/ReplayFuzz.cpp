// Fuzz driver of the replay reader: any file gives a replay or a refusal that names the file and line in
// printable text, never a crash or a read without end. A replay that is read is recorded again frame by
// frame, as a run writes it: that text reads back to the same replay (store values with NUL and CR
// included), and written again it is the same text.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/replay/Replay.h"
#include "app/replay/ReplayRecorder.h"
#include "app/replay/ReplayText.h"
#include "fuzz/FuzzCheck.h"

namespace {

using namespace voltrix::app;

// The recorder's text for `replay`, fed as a run feeds it: events, then the end of each frame, the checks
// where they stood. A run of identical empty frames longer than a few thousand is written as ReplayText
// writes it, so that one input cannot ask for millions of calls.
std::string RecordedAgain(const Replay& replay) {
  ReplayRecorder recorder(replay.Setup());
  const std::vector<ReplayCheck>& checks = replay.Checks();
  std::size_t check = 0;
  std::uint64_t frames = 0;
  for (const ReplayFrame& frame : replay.Frames()) {
    for (; check < checks.size() && checks[check].afterFrames == frames; ++check)
      recorder.Check(checks[check].second, checks[check].checksum);
    for (std::uint32_t i = 0; i < frame.repeat && i < 4096; ++i) {
      for (const ReplayEvent& event : frame.events) recorder.Event(event);
      recorder.EndFrame(frame.delta);
    }
    frames += frame.repeat;
  }
  for (; check < checks.size(); ++check) recorder.Check(checks[check].second, checks[check].checksum);
  VOLTRIX_FUZZ_CHECK(recorder.Finish(), "a replay in memory is recorded whole");
  return recorder.Text();
}

bool LongRepeats(const Replay& replay) {
  for (const ReplayFrame& frame : replay.Frames())
    if (frame.repeat > 4096) return true;
  return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<Replay> replay;
  try {
    replay = Replay::Parse(text, "fuzz.replay");
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    VOLTRIX_FUZZ_CHECK(message.rfind("fuzz.replay", 0) == 0, "a refusal names the file");
    for (const char c : message)
      VOLTRIX_FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f, "a refusal is printable");
    return 0;
  }
  VOLTRIX_FUZZ_CHECK(replay->FrameCount() <= kMaxReplayFrames, "the frames are within their bound");
  const std::string written = ReplayText(*replay);
  const Replay again = Replay::Parse(written, "written.replay");
  VOLTRIX_FUZZ_CHECK(again.Setup().store == replay->Setup().store, "store records come back byte for byte");
  VOLTRIX_FUZZ_CHECK(again.Frames() == replay->Frames(), "frames come back");
  VOLTRIX_FUZZ_CHECK(again.Checks() == replay->Checks(), "checks come back");
  VOLTRIX_FUZZ_CHECK(ReplayText(again) == written, "written again, the same text");
  if (!LongRepeats(*replay)) {
    const std::string recorded = RecordedAgain(*replay);
    const Replay reread = Replay::Parse(recorded, "recorded.replay");
    VOLTRIX_FUZZ_CHECK(reread.FrameCount() == replay->FrameCount(), "recorded again, the same frames");
    VOLTRIX_FUZZ_CHECK(reread.Checks() == replay->Checks(), "recorded again, the same checks");
    VOLTRIX_FUZZ_CHECK(ReplayText(reread) == recorded, "a recorded replay is written as it was recorded");
  }
  return 0;
}
