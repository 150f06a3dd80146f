#include "engine/ui/UIEventSystem.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UITree.h"

namespace vx {

namespace {
bool IsRaycastTarget(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    const auto* graphic = dynamic_cast<const UIGraphic*>(component.get());
    if (graphic != nullptr && graphic->RaycastTarget() && graphic->IsActiveAndEnabled()) return true;
  }
  return false;
}

// The nearest live component implementing `Handler`, on `object` or its ancestors.
template <class Handler> Component* FindHandler(SceneObject* object) {
  for (Transform* t = object != nullptr ? &object->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
    for (const auto& component : t->Owner().Components())
      if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()) != nullptr) return component.get();
  }
  return nullptr;
}

template <class Handler> Handler* LiveHandler(const Ref<Component>& receiver) {
  Component* component = receiver.Get();
  return component != nullptr && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}
} // namespace

UIEventSystem::UIEventSystem(Engine& engine) : _engine(engine) {}

void UIEventSystem::DispatchPointer() {
  // In the order they happened, each where it happened: a tap and a new touch in one frame stay a tap and
  // a touch.
  for (const PointerChange& change : _engine.GetInput().PointerChangesThisFrame()) {
    const PointerEvent event{change.position, ReferenceScreen::Of(_engine).ToReference(change.position)};
    if (change.kind == PointerChange::Kind::Press) Press(event);
    else Release(event);
  }
}

SceneObject* UIEventSystem::TargetAt(glm::vec2 referencePoint) {
  SceneObject* topmost = nullptr;
  UITree::Walk(Engine::Current().Canvases(), [&](const UINode& node) {
    if (!node.group.blocksRaycasts) return false; // the whole subtree lets touches through
    if (node.rect.Contains(referencePoint) && IsRaycastTarget(*node.object)) topmost = node.object;
    return true;
  });
  return topmost;
}

void UIEventSystem::Press(const PointerEvent& event) {
  // A press whose release never came ends first, without a click.
  if (_pressing) {
    _clickReceiver = nullptr;
    Release(event);
  }
  SceneObject* target = TargetAt(event.referencePosition);
  // Every receiver is chosen before any handler runs: handlers may change the hierarchy.
  Component* down = FindHandler<IPointerDownHandler>(target);
  _upReceiver = Ref<Component>(FindHandler<IPointerUpHandler>(target));
  _clickReceiver = Ref<Component>(FindHandler<IPointerClickHandler>(target));
  _pressing = true;
  if (down != nullptr) dynamic_cast<IPointerDownHandler*>(down)->OnPointerDown(event);
}

void UIEventSystem::Release(const PointerEvent& event) {
  if (!_pressing) return;
  _pressing = false;
  const Ref<Component> up = std::exchange(_upReceiver, nullptr);
  const Ref<Component> pressedClick = std::exchange(_clickReceiver, nullptr);
  Component* click = FindHandler<IPointerClickHandler>(TargetAt(event.referencePosition));
  const bool clicked = click != nullptr && pressedClick.Get() == click;
  const Ref<Component> clickRef(click);

  if (auto* handler = LiveHandler<IPointerUpHandler>(up)) handler->OnPointerUp(event);
  if (!clicked) return;
  if (auto* handler = LiveHandler<IPointerClickHandler>(clickRef)) handler->OnPointerClick(event);
}

} // namespace vx
