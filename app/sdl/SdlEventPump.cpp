/*
 * Takes events from SDL's queue and turns them into calls on WindowEvents. Each event is offered
 * first to text entry, then to the key and pad reader, and only what both decline reaches the
 * switch for application, window and pointer events. Mouse and touch end up as the same kind of
 * sample, in framebuffer pixels. Wait handles the event that woke it and then hands over to Poll,
 * which empties the queue.
 */
#include "app/sdl/SdlEventPump.h"

#include <SDL2/SDL.h>

#include "app/sdl/SdlWindow.h"
#include "app/window/WindowEvents.h"

namespace voltrix::app {

namespace {

// Mouse points to framebuffer pixels: they differ on high-DPI screens.
glm::vec2 FromPoints(const SdlWindow& window, int x, int y) {
  // The floor of 1 avoids dividing by zero when the window has no size. With 800x600 points on
  // 1600x1200 pixels, (100, 50) becomes (200, 100).
  const glm::vec2 points = glm::max(glm::vec2(window.PointSize()), glm::vec2(1.0f));
  const glm::vec2 pixels = glm::vec2(window.DrawableSize());
  return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * pixels / points;
}

// Fingers come as fractions of the window.
glm::vec2 FromFraction(const SdlWindow& window, float x, float y) {
  return glm::vec2(x, y) * glm::vec2(window.DrawableSize());
}

} // namespace

void SdlEventPump::Dispatch(const SDL_Event& e, WindowEvents& events) {
  // The order matters: an event taken by text entry stops here and does not also act as a game
  // key.
  if (_text.Dispatch(e)) return;
  if (_input.Dispatch(e, events)) return;
  const SdlWindow& window = _window;
  PointerSample sample;
  switch (e.type) {
  case SDL_QUIT:
  case SDL_APP_TERMINATING: events.OnQuitRequested(); return;
  // Going to the background can send both events, so OnHidden may be called twice in a row.
  case SDL_APP_WILLENTERBACKGROUND:
  case SDL_APP_DIDENTERBACKGROUND: events.OnHidden(); return;
  case SDL_APP_DIDENTERFOREGROUND: events.OnShown(); return;
  case SDL_APP_LOWMEMORY: events.OnLowMemory(); return;
  case SDL_WINDOWEVENT:
    if (e.window.windowID != window.Id()) return;
    switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: events.OnFocusLost(); return;
    case SDL_WINDOWEVENT_FOCUS_GAINED: events.OnFocusGained(); return;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: events.OnHidden(); return;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: events.OnShown(); return;
    default: return;
    }
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    // SDL's mouse copy of a touch: the finger events carry it already.
    if (e.button.which == SDL_TOUCH_MOUSEID) return;
    sample.phase = e.type == SDL_MOUSEBUTTONDOWN ? PointerSample::Phase::Down : PointerSample::Phase::Up;
    sample.source = PointerSample::Source::Mouse;
    // The button number is the id, matching the ids the motion case gives, so a press, its moves
    // and its release can be tied together.
    sample.id = e.button.button;
    sample.position = FromPoints(window, e.button.x, e.button.y);
    events.OnPointer(sample);
    return;
  case SDL_MOUSEMOTION:
    // Motion with no button held is dropped, so hovering sends no samples.
    if (e.motion.which == SDL_TOUCH_MOUSEID || e.motion.state == 0) return;
    // Motion reports the buttons held; the router follows the one that owns the pointer.
    sample.phase = PointerSample::Phase::Move;
    sample.source = PointerSample::Source::Mouse;
    sample.position = FromPoints(window, e.motion.x, e.motion.y);
    // One sample goes out for each held button, all at the same position. A state of 5 has the
    // bits of buttons 1 and 3 set, so left and right each get a move.
    for (Uint8 button = SDL_BUTTON_LEFT; button <= SDL_BUTTON_X2; ++button) {
      if ((e.motion.state & SDL_BUTTON(button)) == 0) continue;
      sample.id = button;
      events.OnPointer(sample);
    }
    return;
  case SDL_FINGERDOWN:
  case SDL_FINGERUP:
  case SDL_FINGERMOTION:
    // A touch copy of a mouse click (when the hint allows them): the mouse events carry it already.
    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
    sample.phase = e.type == SDL_FINGERDOWN ? PointerSample::Phase::Down
                   : e.type == SDL_FINGERUP ? PointerSample::Phase::Up
                                            : PointerSample::Phase::Move;
    sample.source = PointerSample::Source::Touch;
    // A finger's id may equal a mouse button's number; the source tells them apart.
    sample.id = static_cast<std::int64_t>(e.tfinger.fingerId);
    sample.position = FromFraction(window, e.tfinger.x, e.tfinger.y);
    events.OnPointer(sample);
    return;
  default: return;
  }
}

void SdlEventPump::Poll(WindowEvents& events) {
  // Brings text entry up to date before the queued events are offered to it.
  _text.Sync();
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0)
    Dispatch(e, events);
}

void SdlEventPump::Wait(WindowEvents& events, int milliseconds) {
  SDL_Event e;
  // The wait removes the event from the queue, so it must be dispatched here or it would be lost.
  // After a timeout `e` holds no event and only the poll runs.
  if (SDL_WaitEventTimeout(&e, milliseconds) != 0) Dispatch(e, events);
  Poll(events);
}

} // namespace voltrix::app
