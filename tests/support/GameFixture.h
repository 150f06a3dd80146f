#pragma once
// A headless engine with the real assets, a fresh memory settings store, the trace recorded and the
// service container emptied afterwards: for tests that boot the game.

#include <string>
#include <vector>

#include "engine/platform/SettingsStore.h"
#include "support/EngineFixture.h"

namespace voltrix::test {

class GameFixture : public vx::test::EngineFixture {
protected:
  explicit GameFixture(vx::EngineConfig config = {});
  ~GameFixture() override;

  vx::SettingsStore& store() { return vx::SettingsStore::Current(); }
  // Trace events as "<event> <args>", in order; TraceOf gives the args of one event ("" for none).
  const std::vector<std::string>& trace() const { return _trace; }
  std::vector<std::string> TraceOf(const std::string& event) const;

  // Loads the starting scene, as the app does.
  void Boot(const std::string& scene = "00_Initial");

private:
  std::vector<std::string> _trace;
};

} // namespace voltrix::test
