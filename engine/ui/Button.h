#pragma once
// Button: runs its click listeners, in the order they were added, when it is clicked while interactable.
// A button takes touches through a graphic on its own object or below it (usually an Image). A button that
// is not interactable (itself, or through a CanvasGroup above it) still takes the click it is shown under,
// so nothing beneath it reacts, but runs no listener: like a greyed-out button on a panel.
//
// Template fields: "interactable": bool.

#include <cstddef>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"

namespace vx {

class Button final : public Component, public IPointerClickHandler {
public:
  void Configure(ConfigReader& reader) override;

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  // Interactable, active and enabled, and no CanvasGroup above forbids it.
  bool IsInteractable() const;

  // Listeners are kept as event subscriptions: a method of an owner, or any callable under an owner.
  template <class T> void AddClickListener(T* owner, void (T::*method)()) { _clicked.Subscribe(owner, method); }
  void AddClickListener(const void* owner, std::function<void()> listener) {
    _clicked.Subscribe(owner, std::move(listener));
  }
  template <class T> void RemoveClickListener(T* owner, void (T::*method)()) { _clicked.Unsubscribe(owner, method); }
  // The last callable added under `owner`.
  void RemoveClickListener(const void* owner) { _clicked.Unsubscribe(owner); }
  void RemoveAllListeners() { _clicked = {}; }
  std::size_t ListenerCount() const { return _clicked.SubscriberCount(); }

  // What a tap does: the listeners run when the button is interactable, otherwise nothing happens.
  void Click();

  void OnPointerClick(const PointerEvent& event) override;

private:
  Event<> _clicked;
  bool _interactable = true;
};

} // namespace vx
