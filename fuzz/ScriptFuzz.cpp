// Fuzz driver of the headless script: any text either parses or is refused with "<file>:<line>: <reason>"
// in printable characters; a parsed script then runs over simulated frames, with the input's own lines as
// trace events (so `when` lines can fire), and runs each action at most once.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/headless/Script.h"
#include "app/headless/ScriptTarget.h"
#include "fuzz/FuzzCheck.h"

namespace voltrix::app {

// The engine-bound actions of the real target: a tap always finds its object here, and the outcome of the
// next video, the focus and the census go nowhere, so that only the script is under test.
bool ScriptTarget::Tap(const std::string& path) {
  if (path.empty()) return false;
  Press(0.0f, 0.0f);
  _tapHeld = true;
  return true;
}

void ScriptTarget::ReleaseTap() {
  if (!_tapHeld) return;
  _tapHeld = false;
  Release();
}

void ScriptTarget::SetNextAdOutcome(const std::string&) {}

void ScriptTarget::SetFocus(bool) {}

void ScriptTarget::Census() {}

} // namespace voltrix::app

namespace {

class CountingTarget final : public voltrix::app::ScriptTarget {
public:
  void Press(float, float) override { ++actions; }
  void Move(float, float) override { ++actions; }
  void Release() override { ++actions; }
  void Quit() override { ++actions; }
  std::size_t actions = 0;
};

bool IsRefusal(std::string_view message) {
  constexpr std::string_view prefix = "fuzz.script:";
  if (message.substr(0, prefix.size()) != prefix) return false;
  for (const char c : message)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<voltrix::app::Script> parsed;
  try {
    parsed = voltrix::app::Script::Parse(text, "fuzz.script");
  } catch (const std::runtime_error& e) {
    VOLTRIX_FUZZ_CHECK(IsRefusal(e.what()), "a refusal names the file and line in printable text");
    return 0;
  }
  voltrix::app::Script& script = *parsed;
  CountingTarget target;
  double now = 0.0;
  std::size_t lineStart = 0;
  for (int frame = 0; frame < 400; ++frame, now += 0.25) {
    const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
    if (lineStart < text.size()) script.OnTraceEvent(text.substr(lineStart, lineEnd - lineStart), now);
    lineStart = lineEnd + 1;
    target.ReleaseTap();
    script.RunDue(now, target);
  }
  script.RunDue(now, target);
  const std::size_t before = target.actions;
  script.RunDue(now, target);
  VOLTRIX_FUZZ_CHECK(target.actions == before, "an action runs once");
  script.RunDue(1e300, target);
  target.ReleaseTap();
  // A tap counts twice (press and release); an ad outcome not at all.
  VOLTRIX_FUZZ_CHECK(target.actions <= 2 * script.ActionCount(), "no action runs more than once");
  return 0;
}
