#pragma once

#include "engine/core/Config.h"
#include "game/ui/services/WindowId.h"

namespace voltrix {

// Which object template makes which window. The template's root carries the window's component.
struct WindowConfig {
  voltrix::WindowId WindowId = voltrix::WindowId::Unknown;
  vx::TemplateRef Template;
};

} // namespace voltrix
