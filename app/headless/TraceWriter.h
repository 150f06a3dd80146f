#pragma once
// TraceWriter: prints one line per game event to stdout while it lives:
//   <frame> <unscaled seconds, 3 decimals> <event> <args>
// It feeds the trace, log lines, scene loads and settings-store writes into that one stream, and hands
// every event to listeners (the script's `when` lines).

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {
class Engine;
}

namespace voltrix::app {

class TraceWriter {
public:
  using Listener = std::function<void(std::string_view line)>; // "<event> <args>"

  TraceWriter(vx::Engine& engine, bool print, std::FILE* out = stdout);
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }

private:
  void Write(std::string_view event, std::string_view args);

  vx::Engine& _engine;
  bool _print;
  std::FILE* _out;
  int _logSink;
  std::vector<Listener> _listeners;
  std::string _line;
};

} // namespace voltrix::app
