#include "support/GameFixture.h"

#include "engine/platform/Trace.h"
#include "game/services/AllServices.h"

namespace voltrix::test {

GameFixture::GameFixture(vx::EngineConfig config) : EngineFixture(std::move(config)) {
  // The engine has installed a fresh memory store; its writes go into the trace as the app's do.
  vx::SettingsStore::Current().SetWriteListener([](const std::string& key) { vx::Trace::Emit("save", key); });
  vx::Trace::SetWriter([this](std::string_view event, std::string_view args) {
    _trace.push_back(args.empty() ? std::string(event) : std::string(event) + " " + std::string(args));
  });
}

GameFixture::~GameFixture() {
  vx::Trace::SetWriter({});
  // The world goes before the services its objects point into.
  while (!world().Roots().empty()) world().DestroyImmediately(*world().Roots().back());
  AllServices::Container().Clear();
}

std::vector<std::string> GameFixture::TraceOf(const std::string& event) const {
  std::vector<std::string> out;
  for (const std::string& line : _trace) {
    // The space in the prefix keeps "save" from matching "saved x".
    if (line == event) out.emplace_back();
    else if (line.rfind(event + " ", 0) == 0) out.push_back(line.substr(event.size() + 1));
  }
  return out;
}

void GameFixture::Boot(const std::string& scene) { engine().GetScenes().LoadNow(scene); }

} // namespace voltrix::test
