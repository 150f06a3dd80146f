#pragma once
// The replay file's text, line by line (the grammar is in ReplayFormat.h): what the recorder writes as a run
// goes, and the whole text of a replay that was read, so that a replay read and written again is the same text.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/replay/ReplayFormat.h"

namespace voltrix::app {

class Replay;

// A store value with \, LF, CR and NUL escaped, so that it stays on one line and comes back byte for byte.
std::string EscapedReplayText(std::string_view text);
std::string UnescapedReplayText(std::string_view text);

// From the magic line to "frames", each line ending in \n.
std::string ReplaySetupText(const ReplaySetup& setup);
// " <token> <args>" for one event, appended to a frame line's events.
void AppendReplayEvent(std::string& events, const ReplayEvent& event);
// "f DT[events][ *N]\n"; `events` as AppendReplayEvent wrote them (a repeated frame has none). The Append
// forms write into `out` without a string of their own, for a recorder that must not allocate per frame.
std::string ReplayFrameLine(float delta, std::string_view events, std::uint32_t repeat);
void AppendReplayFrameLine(std::string& out, float delta, std::string_view events, std::uint32_t repeat);
// "check S HEX\n".
std::string ReplayCheckLine(std::uint32_t second, std::uint64_t checksum);
void AppendReplayCheckLine(std::string& out, std::uint32_t second, std::uint64_t checksum);
// 16 lower-case hex digits.
std::string HexDigits(std::uint64_t value);

// The whole text of `replay` in the written form: one line per frame line read, the checks where they were.
std::string ReplayText(const Replay& replay);

} // namespace voltrix::app
