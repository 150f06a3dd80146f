#pragma once
// Trace: one line per game event for the headless runner ("state LobbyState", "save Progress").
// Off unless a writer is installed, so emitting costs a branch in a normal run.

#include <functional>
#include <string_view>

namespace vx {

class Trace {
public:
  using Writer = std::function<void(std::string_view event, std::string_view args)>;

  static bool Enabled() { return static_cast<bool>(WriterSlot()); }
  static void SetWriter(Writer writer) { WriterSlot() = std::move(writer); }
  static void Emit(std::string_view event, std::string_view args = {}) {
    if (Writer& w = WriterSlot()) w(event, args);
  }

private:
  static Writer& WriterSlot() {
    static Writer writer;
    return writer;
  }
};

} // namespace vx
