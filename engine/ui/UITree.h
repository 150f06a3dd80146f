#pragma once
// UITree: walks the UI objects in the order they are drawn: canvases bottom to top, and within a canvas
// depth first in hierarchy order (parents before children, earlier siblings first), skipping inactive
// subtrees. Later nodes are on top of earlier ones, so the drawing side paints them in this order and hit
// tests keep the last match. The one definition of that order: renderer and event system both use it.

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PixelRect.h"
#include "engine/ui/ReferenceScreen.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UICanvases.h"
#include "engine/ui/UILayout.h"

namespace vx {

struct UINode {
  SceneObject* object;
  PixelRect rect;            // reference pixels, as drawn and touched (a bleeding rect reaches the screen's edges)
  CanvasGroup::Effect group; // the groups from the canvas down to this object, itself included
  const UICanvas* canvas;    // the outermost canvas the node is drawn with
  float scale = 1.0f;        // the x scales of its transform and its ancestors' below the canvas: text grows with it
};

class UITree {
public:
  // `visit(const UINode&)` returns whether to walk the node's children. It must not change the hierarchy
  // (collect first, act after the walk).
  template <class Visit> static void Walk(UICanvases& canvases, Visit&& visit) {
    for (const UICanvas* canvas : canvases.BottomToTop()) {
      const Transform* above = canvas->GetTransform().Parent();
      const CanvasGroup::Effect start =
          above != nullptr ? CanvasGroup::EffectOn(above->Owner()) : CanvasGroup::Effect{};
      WalkFrom(canvas->Owner(), ReferenceScreen::Rect(), start, canvas, 1.0f, visit);
    }
  }

private:
  template <class Visit>
  static void WalkFrom(SceneObject& object, const PixelRect& parentRect, const CanvasGroup::Effect& parentGroup,
                       const UICanvas* canvas, float parentScale, Visit& visit) {
    if (!object.ActiveInHierarchy()) return;
    PixelRect laidOut = UILayout::RectIn(object, parentRect);
    float scale = parentScale;
    // A scaled element (a punch) grows about its centre, and its children are laid out in what it became.
    const float own = object.GetComponent<UICanvas>() != nullptr ? 1.0f : object.GetTransform().LocalScale().x;
    if (own != 1.0f) {
      laidOut = {laidOut.Center() - laidOut.size * (own * 0.5f), laidOut.size * own};
      scale *= own;
    }
    UINode node{&object, UILayout::DrawnRect(object, laidOut), parentGroup, canvas, scale};
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>()) group->ApplyTo(node.group);
    if (!visit(static_cast<const UINode&>(node))) return;
    for (Transform* child : object.GetTransform().Children())
      WalkFrom(child->Owner(), laidOut, node.group, canvas, node.scale, visit);
  }
};

} // namespace vx
