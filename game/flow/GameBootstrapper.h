#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Config.h"
#include "game/flow/Game.h"
#include "game/flow/ITimedTaskRunner.h"

namespace voltrix {

// The one persistent root of the game: creates the curtain and the Game, starts the boot chain and keeps
// itself (and every timed task started through it) alive across scene loads.
class GameBootstrapper final : public vx::Component, public ITimedTaskRunner {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnCreated() override;

  vx::TaskHandle StartTimedTask(vx::TimedTask task) override { return Component::StartTimedTask(std::move(task)); }
  void StopTimedTask(vx::TaskHandle& handle) override { Component::StopTimedTask(handle); }

  Game* GetGame() const { return _game.get(); }

private:
  vx::TemplateRef _curtainTemplate; // a LoadingCurtain
  std::unique_ptr<Game> _game;
};

} // namespace voltrix
