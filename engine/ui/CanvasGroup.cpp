/*
 * Works out how canvas groups affect an object by walking up its parents and folding each group
 * found into one Effect.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Config.h"
#include "engine/core/SceneObject.h"

namespace vx {

VX_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Configure(ConfigReader& reader) {
  reader.Field("alpha", _alpha);
  // Goes through the setter so that a template value such as 1.5 is clamped to 1.
  SetAlpha(_alpha);
  reader.Field("blocksRaycasts", _blocksRaycasts);
  reader.Field("interactable", _interactable);
}

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::ApplyTo(Effect& effect) const {
  if (!Enabled()) return;
  effect.alpha *= _alpha;
  effect.blocksRaycasts = effect.blocksRaycasts && _blocksRaycasts;
  effect.interactable = effect.interactable && _interactable;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
  Effect effect;
  // Starts at the object itself. The order does not matter: alphas of 0.5 and 0.5 give 0.25 either
  // way.
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent())
    if (const CanvasGroup* group = t->Owner().GetComponent<CanvasGroup>()) group->ApplyTo(effect);
  return effect;
}

} // namespace vx
