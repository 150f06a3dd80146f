/*
 * Turns a pointer click or a direct Click call into an event for the listeners, if the button may
 * react.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace vx {

VX_REGISTER_COMPONENT(Button);

void Button::Configure(ConfigReader& reader) { reader.Field("interactable", _interactable); }

bool Button::IsInteractable() const {
  // The button's own state comes first, which spares the walk up the parents.
  return _interactable && IsActiveAndEnabled() && CanvasGroup::EffectOn(Owner()).interactable;
}

void Button::Click() {
  if (IsInteractable()) _clicked.Raise();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

} // namespace vx
