#pragma once
// Log: debug, information, warning and error lines. Stderr shows the lines at the chosen level and above
// (warnings and errors unless told otherwise); sinks receive every line and choose for themselves.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// In rising order of weight.
enum class LogLevel { Debug, Info, Warning, Error };

const char* LogLevelName(LogLevel level);
// "debug", "info", "warning" (or "warn"), "error"; nothing for any other word.
std::optional<LogLevel> ParseLogLevel(std::string_view name);

class Log {
public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);
  // A line about the machine the game runs on (its display, its rasteriser) rather than about the game:
  // shown like any other, but kept from sinks of the game's lines only (a run's trace, which a replay of
  // the run on another machine must give again line for line).
  static void Machine(LogLevel level, std::string_view text);

  // Which lines a sink receives.
  enum class Lines { All, GameOnly };
  // The returned id removes the sink again.
  static int AddSink(Sink sink, Lines lines = Lines::All);
  static void RemoveSink(int id);
  static void SetStderrEnabled(bool enabled);
  // The least weighty level shown on stderr; warnings by default.
  static void SetLevel(LogLevel least);
  static LogLevel Level();
  static bool Shows(LogLevel level) { return level >= Level(); }
};

// Collects log lines while it lives; tests read them back.
class LogCapture {
public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return _lines; }
  bool Contains(LogLevel level, std::string_view fragment) const;
  void Clear() { _lines.clear(); }

private:
  std::vector<Line> _lines;
  int _sinkId;
};

} // namespace vx
