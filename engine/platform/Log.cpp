/*
 * Sends each log line to stderr, unless that is switched off, and then to the installed sinks in
 * the order they were added, on the caller's thread. LogCapture is one such sink, tied to its
 * object's lifetime.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <utility>

namespace vx {
namespace {

struct SinkEntry {
  int id;
  Log::Sink sink;
};

struct LogState {
  std::vector<SinkEntry> sinks;
  int nextId = 1;
  bool toStderr = true;
};

LogState& State() {
  static LogState state;
  return state;
}

} // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
  case LogLevel::Info: return "info";
  case LogLevel::Warning: return "warning";
  case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  if (state.toStderr) {
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
  }
  for (std::size_t i = 0; i < state.sinks.size(); ++i) {
    state.sinks[i].sink(level, text);
  }
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  state.sinks.push_back({state.nextId, std::move(sink)});
  // Ids count up from 1 and are not reused, so removing an old id cannot hit a newer sink.
  return state.nextId++;
}

void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetStderrEnabled(bool enabled) { State().toStderr = enabled; }

LogCapture::LogCapture()
    : _sinkId(Log::AddSink([this](LogLevel level, std::string_view text) { _lines.push_back({level, std::string(text)}); })) {}

LogCapture::~LogCapture() { Log::RemoveSink(_sinkId); }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (const Line& line : _lines) {
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

} // namespace vx
