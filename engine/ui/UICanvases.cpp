/*
 * Keeps the enabled canvases in the order they were added and works out the drawing order on
 * request. Nesting and sort order are read afresh each time, so moving a canvas or changing its
 * order needs no notice here.
 */
#include "engine/ui/UICanvases.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/UICanvas.h"

namespace vx {

namespace {
constexpr std::size_t kCapacity = 64;

// Looks at ancestors only, and only enabled canvases count: one inside a disabled canvas is
// outermost itself.
bool IsNested(const UICanvas& canvas) {
  for (const Transform* t = canvas.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
    const UICanvas* outer = t->Owner().GetComponent<UICanvas>();
    if (outer != nullptr && outer->Enabled()) return true;
  }
  return false;
}

bool Below(const UICanvas* a, const UICanvas* b) {
  if (a->SortOrder() != b->SortOrder()) return a->SortOrder() < b->SortOrder();
  return HierarchyOrder::Precedes(a->GetTransform(), b->GetTransform());
}
} // namespace

UICanvases::UICanvases(Engine&) {
  _enabled.reserve(kCapacity);
  _ordered.reserve(kCapacity);
}

void UICanvases::Add(UICanvas& canvas) { _enabled.push_back(&canvas); }

void UICanvases::Remove(UICanvas& canvas) { std::erase(_enabled, &canvas); }

const std::vector<UICanvas*>& UICanvases::BottomToTop() {
  _ordered.clear();
  for (UICanvas* canvas : _enabled)
    if (!IsNested(*canvas)) _ordered.push_back(canvas);
  // Insertion sort: stable, and no temporary buffer for a list this short.
  for (std::size_t i = 1; i < _ordered.size(); ++i) {
    UICanvas* canvas = _ordered[i];
    std::size_t j = i;
    // Shifts higher canvases up until the slot is found: with orders 0, 2, 1, the 1 moves 2 up and
    // stops at 0.
    for (; j > 0 && Below(canvas, _ordered[j - 1]); --j)
      _ordered[j] = _ordered[j - 1];
    _ordered[j] = canvas;
  }
  return _ordered;
}

} // namespace vx
