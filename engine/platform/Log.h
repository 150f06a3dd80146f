#pragma once
// Log: information, warning and error lines, to stderr and to any installed sink (tests, the trace).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

class Log {
public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Sinks receive every line; the returned id removes it again.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  static void SetStderrEnabled(bool enabled);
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
