/*
 * Puts a canvas on the current engine's list when it is enabled and takes it off again when it is
 * disabled.
 */
#include "engine/ui/UICanvas.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/ui/UICanvases.h"

namespace vx {

VX_REGISTER_COMPONENT(UICanvas);

void UICanvas::Configure(ConfigReader& reader) { reader.Field("sortOrder", _sortOrder); }

void UICanvas::OnEnabled() { Engine::Current().Canvases().Add(*this); }

void UICanvas::OnDisabled() { Engine::Current().Canvases().Remove(*this); }

} // namespace vx
