#pragma once
// UICanvas: the root of a tree of UI objects, laid out in the screen's safe area (ReferenceScreen; a
// bleeding UIRect reaches beyond it). Within a canvas, UI
// objects draw and take touches in hierarchy order (later siblings, and children, on top of earlier ones).
// Canvases with a higher sort order are above those with a lower one; equal orders follow the hierarchy.
// A canvas inside another canvas is an ordinary part of the outer one (its sort order is not used).
// UI objects outside every canvas are neither drawn nor touched.
//
// Template fields: "sortOrder": integer.

#include <cstdint>

#include "engine/core/Component.h"

namespace vx {

class UICanvas final : public Component {
public:
  void Configure(ConfigReader& reader) override;

  std::int32_t SortOrder() const { return _sortOrder; }
  void SetSortOrder(std::int32_t order) { _sortOrder = order; }

  void OnEnabled() override;
  void OnDisabled() override;

private:
  std::int32_t _sortOrder = 0;
};

} // namespace vx
