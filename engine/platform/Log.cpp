/*
 * Sends each log line to stderr and to the registered sinks, all held in one shared state. The
 * least level and the stderr switch apply to stderr alone: sinks get lines of every level. Lines
 * from Machine reach only the sinks that asked for Lines::All.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <utility>

namespace vx {
namespace {

struct SinkEntry {
  int id;
  Log::Sink sink;
  Log::Lines lines;
};

struct LogState {
  std::vector<SinkEntry> sinks;
  int nextId = 1;
  bool toStderr = true;
  LogLevel least = LogLevel::Warning;
};

// Built on first use, so logging works even while other static objects are still being
// constructed.
LogState& State() {
  static LogState state;
  return state;
}

} // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
  case LogLevel::Debug: return "debug";
  case LogLevel::Info: return "info";
  case LogLevel::Warning: return "warning";
  case LogLevel::Error: return "error";
  }
  return "info";
}

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
  if (name == "debug") return LogLevel::Debug;
  if (name == "info") return LogLevel::Info;
  // "warn" is a second spelling; LogLevelName gives back "warning". Letter case must match.
  if (name == "warning" || name == "warn") return LogLevel::Warning;
  if (name == "error") return LogLevel::Error;
  return std::nullopt;
}

namespace {
void WriteLine(LogLevel level, std::string_view text, bool aboutTheGame) {
  LogState& state = State();
  if (state.toStderr && level >= state.least) {
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
  }
  for (std::size_t i = 0; i < state.sinks.size(); ++i) {
    if (aboutTheGame || state.sinks[i].lines == Log::Lines::All) state.sinks[i].sink(level, text);
  }
}
} // namespace

void Log::Write(LogLevel level, std::string_view text) { WriteLine(level, text, true); }

void Log::Machine(LogLevel level, std::string_view text) { WriteLine(level, text, false); }

int Log::AddSink(Sink sink, Lines lines) {
  LogState& state = State();
  state.sinks.push_back({state.nextId, std::move(sink), lines});
  // Ids count up and are not reused, so an old id can't remove a newer sink.
  return state.nextId++;
}

void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetStderrEnabled(bool enabled) { State().toStderr = enabled; }

void Log::SetLevel(LogLevel least) { State().least = least; }

LogLevel Log::Level() { return State().least; }

LogCapture::LogCapture()
    : _sinkId(Log::AddSink([this](LogLevel level, std::string_view text) { _lines.push_back({level, std::string(text)}); })) {}

// The sink holds `this`, so it must be gone before _lines is destroyed.
LogCapture::~LogCapture() { Log::RemoveSink(_sinkId); }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (const Line& line : _lines) {
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

} // namespace vx
