#pragma once
// WebPointerInput: the page's touch and mouse events as pointer samples for the router, in framebuffer
// pixels, so they go through the same letterbox as the window's.
//
// Touches are taken on the canvas: a touch keeps its target while it moves, wherever it goes. The mouse
// button goes down on the canvas, but its moves and its release are taken on the whole window, so a drag
// that leaves the canvas still ends. Touches are not passed on to the page: the browser neither scrolls nor
// zooms under a drag, nor sends mouse copies of them.

#include <functional>

namespace voltrix::app {

class PointerRouter;
class WebCanvas;

class WebPointerInput {
public:
  // `onGesture` runs inside every press handler, where the browser allows what needs a user gesture
  // (starting sound). The canvas and the router outlive the input.
  WebPointerInput(const WebCanvas& canvas, PointerRouter& router, std::function<void()> onGesture);
  ~WebPointerInput();
  WebPointerInput(const WebPointerInput&) = delete;
  WebPointerInput& operator=(const WebPointerInput&) = delete;

  const WebCanvas& Canvas() const { return _canvas; }
  PointerRouter& Router() { return _router; }
  void Gesture() { _onGesture(); }

private:
  const WebCanvas& _canvas;
  PointerRouter& _router;
  std::function<void()> _onGesture;
};

} // namespace voltrix::app
