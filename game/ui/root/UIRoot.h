#pragma once

#include "engine/core/Component.h"

namespace voltrix {

class RobotMenuTexture;
class MenuVFX;

// The root of a scene's UI: every window is created under it. It carries the two lobby decorations, which
// the UI factory switches on when the root is created in the lobby scene.
//
// Template fields: "_robotMenuTexture", "_menuVFX": references (required; by convention the children
// "RobotMenuTexture" and "MenuVFX").
class UIRoot final : public vx::Component {
public:
  void Configure(vx::ConfigReader& config) override;

  voltrix::RobotMenuTexture& RobotMenuTexture() const { return *_robotMenuTexture; }
  voltrix::MenuVFX& MenuVFX() const { return *_menuVFX; }

private:
  voltrix::RobotMenuTexture* _robotMenuTexture = nullptr; // in the root's own tree
  voltrix::MenuVFX* _menuVFX = nullptr;                   // in the root's own tree
};

} // namespace voltrix
