#include "app/headless/TraceWriter.h"

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/Trace.h"

namespace voltrix::app {

TraceWriter::TraceWriter(vx::Engine& engine, bool print, std::FILE* out) : _engine(engine), _print(print), _out(out) {
  vx::Trace::SetWriter([this](std::string_view event, std::string_view args) { Write(event, args); });
  // Every line of the game from information up, as scripts wait for them whatever the terminal shows; debug
  // lines only when they are asked for. Lines about the machine stay out: a replay elsewhere gives none.
  _logSink = vx::Log::AddSink(
      [](vx::LogLevel level, std::string_view text) {
        if (level == vx::LogLevel::Debug && !vx::Log::Shows(level)) return;
        vx::Trace::Emit("log", std::string(vx::LogLevelName(level)) + " " + std::string(text));
      },
      vx::Log::Lines::GameOnly);
  vx::SettingsStore::Current().SetWriteListener([](const std::string& key) { vx::Trace::Emit("save", key); });
  engine.GetScenes().Loaded.Subscribe(this, [](const std::string& name) { vx::Trace::Emit("scene", name); });
  if (print) vx::Log::SetStderrEnabled(false);
}

// Unhooks in the reverse order of the constructor: the sources go first, then the writer that
// holds `this`.
TraceWriter::~TraceWriter() {
  _engine.GetScenes().Loaded.UnsubscribeAll(this);
  vx::SettingsStore::Current().SetWriteListener({});
  vx::Log::RemoveSink(_logSink);
  vx::Trace::SetWriter({});
  vx::Log::SetStderrEnabled(true);
}

void TraceWriter::Write(std::string_view event, std::string_view args) {
  _line.assign(event);
  if (!args.empty()) {
    _line += ' ';
    _line += args;
  }
  if (_print) {
    const vx::Clock& clock = _engine.GetClock();
    std::fprintf(_out, "%llu %.3f %s\n", static_cast<unsigned long long>(clock.FrameCount()), clock.UnscaledTime(),
                 _line.c_str());
    std::fflush(_out);
  }
  // Listeners see a view of _line, which the next event overwrites; one that keeps the text must
  // copy it.
  for (const Listener& listener : _listeners) listener(_line);
}

} // namespace voltrix::app
