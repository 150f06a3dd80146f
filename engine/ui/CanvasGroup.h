#pragma once
// CanvasGroup: settings that apply to a UI object and everything under it. Opacities multiply down the
// tree; a group that does not block raycasts lets touches through its whole subtree (even a visible one);
// a group that is not interactable makes every button under it ignore clicks. A disabled group has no
// effect.
//
// Template fields: "alpha": 0..1, "blocksRaycasts": bool, "interactable": bool.

#include "engine/core/Component.h"

namespace vx {

class CanvasGroup final : public Component {
public:
  // What the groups from the canvas down to an object add up to.
  struct Effect {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
  };

  void Configure(ConfigReader& reader) override;

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha); // clamped to 0..1
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  // Folds this group into what its ancestors' groups made of a subtree.
  void ApplyTo(Effect& effect) const;

  // The effect of every enabled group on `object` and its ancestors.
  static Effect EffectOn(const SceneObject& object);
  static float EffectiveAlphaOf(const SceneObject& object) { return EffectOn(object).alpha; }

private:
  float _alpha = 1.0f;
  bool _blocksRaycasts = true;
  bool _interactable = true;
};

} // namespace vx
