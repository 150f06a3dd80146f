/*
 * Receives browser events in two free functions, which recover the object from the user-data
 * pointer, convert the window position through the canvas and hand a sample to the router. A press
 * runs the gesture hook before it is routed. The callbacks hold the object's address from
 * constructor to destructor, which is why it cannot be copied.
 */
#include "app/web/WebPointerInput.h"

#include <emscripten/html5.h>

#include "app/web/WebCanvas.h"
#include "app/window/PointerRouter.h"

namespace voltrix::app {

namespace {

constexpr unsigned short kMainButton = 0;

WebPointerInput& InputOf(void* userData) { return *static_cast<WebPointerInput*>(userData); }

glm::vec2 Client(long x, long y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// One event can carry several fingers, but its phase holds for all that changed, so the phase is
// set once and the loop fills in the id and position of each finger.
EM_BOOL OnTouch(int eventType, const EmscriptenTouchEvent* event, void* userData) {
  WebPointerInput& input = InputOf(userData);
  PointerSample sample;
  sample.source = PointerSample::Source::Touch;
  switch (eventType) {
  case EMSCRIPTEN_EVENT_TOUCHSTART:
    sample.phase = PointerSample::Phase::Down;
    input.Gesture();
    break;
  case EMSCRIPTEN_EVENT_TOUCHMOVE: sample.phase = PointerSample::Phase::Move; break;
  default: // end and cancel both let the finger go
    sample.phase = PointerSample::Phase::Up;
    break;
  }
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The list also holds fingers that took no part in this event: with two down and one lifting,
    // only the lifted one is routed, and the other stays down.
    if (!touch.isChanged) continue;
    sample.id = touch.identifier;
    sample.position = input.Canvas().ToFramebuffer(Client(touch.clientX, touch.clientY));
    input.Router().Route(sample);
  }
  // True makes Emscripten call preventDefault on the event, which holds back the browser's own
  // response.
  return EM_TRUE;
}

EM_BOOL OnMouse(int eventType, const EmscriptenMouseEvent* event, void* userData) {
  WebPointerInput& input = InputOf(userData);
  PointerSample sample;
  sample.source = PointerSample::Source::Mouse;
  sample.position = input.Canvas().ToFramebuffer(Client(event->clientX, event->clientY));
  switch (eventType) {
  case EMSCRIPTEN_EVENT_MOUSEDOWN:
    // Tested before the gesture hook, so a right click neither presses nor counts as a gesture,
    // and the page keeps it.
    if (event->button != kMainButton) return EM_FALSE;
    input.Gesture();
    sample.phase = PointerSample::Phase::Down;
    input.Router().Route(sample);
    return EM_TRUE;
  // A move has no button of its own, so none is tested: moves are routed whether or not one is
  // held.
  case EMSCRIPTEN_EVENT_MOUSEMOVE: sample.phase = PointerSample::Phase::Move; break;
  default:
    if (event->button != kMainButton) return EM_FALSE;
    sample.phase = PointerSample::Phase::Up;
    break;
  }
  input.Router().Route(sample);
  return EM_FALSE; // moves and releases elsewhere on the page stay the page's too
}

} // namespace

WebPointerInput::WebPointerInput(const WebCanvas& canvas, PointerRouter& router, std::function<void()> onGesture)
    : _canvas(canvas), _router(router), _onGesture(std::move(onGesture)) {
  const char* canvasTarget = WebCanvas::kSelector;
  emscripten_set_touchstart_callback(canvasTarget, this, EM_FALSE, OnTouch);
  emscripten_set_touchmove_callback(canvasTarget, this, EM_FALSE, OnTouch);
  emscripten_set_touchend_callback(canvasTarget, this, EM_FALSE, OnTouch);
  emscripten_set_touchcancel_callback(canvasTarget, this, EM_FALSE, OnTouch);
  emscripten_set_mousedown_callback(canvasTarget, this, EM_FALSE, OnMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
}

// A null function removes the callback for that event and target, so the targets must match the
// constructor's. Left registered, a later event would call into a destroyed object.
WebPointerInput::~WebPointerInput() {
  const char* canvasTarget = WebCanvas::kSelector;
  emscripten_set_touchstart_callback(canvasTarget, nullptr, EM_FALSE, nullptr);
  emscripten_set_touchmove_callback(canvasTarget, nullptr, EM_FALSE, nullptr);
  emscripten_set_touchend_callback(canvasTarget, nullptr, EM_FALSE, nullptr);
  emscripten_set_touchcancel_callback(canvasTarget, nullptr, EM_FALSE, nullptr);
  emscripten_set_mousedown_callback(canvasTarget, nullptr, EM_FALSE, nullptr);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
}

} // namespace voltrix::app
