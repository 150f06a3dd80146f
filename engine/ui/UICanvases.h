#pragma once
// UICanvases: the enabled canvases of the world, handed out bottom to top (the order they are drawn in).

#include <vector>

namespace vx {

class Engine;

class UICanvas;

class UICanvases final {
public:
  explicit UICanvases(Engine& engine);

  // The outermost enabled canvases, lowest sort order first, equal orders in hierarchy order. The list is
  // rebuilt by every call (a handful of canvases) and is valid until the next.
  const std::vector<UICanvas*>& BottomToTop();

private:
  friend class UICanvas;
  void Add(UICanvas& canvas);
  void Remove(UICanvas& canvas);

  std::vector<UICanvas*> _enabled;
  std::vector<UICanvas*> _ordered;
};

} // namespace vx
