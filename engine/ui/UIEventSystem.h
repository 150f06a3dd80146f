#pragma once
// UIEventSystem: turns the primary pointer into pointer events on UI objects, right after the pointer
// state of the frame is fed (before physics and the frame's updates).
//
// A touch lands on the topmost raycast target under it (a UIGraphic with raycastTarget on, active and
// enabled, in a subtree whose CanvasGroups block raycasts; see UITree for what is on top). The events go to
// the nearest component, on that object or its ancestors, that implements the handler:
// - press: IPointerDownHandler::OnPointerDown;
// - release: IPointerUpHandler::OnPointerUp on the up handler found at the press, wherever the pointer is
//   released, so a press always ends where it began (unless that component is gone or inactive by then);
// - click: IPointerClickHandler::OnPointerClick when the click handler under the release is the one that
//   was under the press.
// A target with no handler above it swallows the touch: a window's backdrop keeps touches off what lies
// beneath. A press and a release in the same frame make a full tap.

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace vx {

class Engine;

class Component;
class SceneObject;
struct PointerEvent;

class UIEventSystem final {
public:
  explicit UIEventSystem(Engine& engine);

  void DispatchPointer();

  // The topmost raycast target at a point in reference pixels, or nullptr.
  SceneObject* TargetAt(glm::vec2 referencePoint);

private:
  void Press(const PointerEvent& event);
  void Release(const PointerEvent& event);

  Engine& _engine;
  bool _pressing = false;
  Ref<Component> _upReceiver;    // found at the press
  Ref<Component> _clickReceiver; // found at the press
};

} // namespace vx
