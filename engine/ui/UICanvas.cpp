#include "engine/ui/UICanvas.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/ui/UICanvases.h"

namespace vx {

VX_REGISTER_COMPONENT(UICanvas);

void UICanvas::Configure(ConfigReader& reader) { reader.Field("sortOrder", _sortOrder); }

void UICanvas::OnEnabled() { UICanvases::Current().Add(*this); }

void UICanvas::OnDisabled() { UICanvases::Current().Remove(*this); }

} // namespace vx
