#pragma once
// PointerRouter: turns finger and mouse samples into one primary pointer for a sink, in the pixels of the
// game's viewport (the letterboxed part of the framebuffer, which is the engine's screen).
//
// The first finger or mouse button down inside the viewport owns the pointer until it lifts; every other
// finger or button meanwhile is ignored, as is a press on the bars. While held, the pointer follows its
// owner and stays clamped to the viewport's edges, so a drag that leaves the game keeps steering from the
// edge and its release still arrives.

#include <optional>

#include "app/render/Viewport.h"
#include "app/window/PointerSample.h"
#include "app/window/PointerSink.h"

namespace voltrix::app {

class PointerRouter {
public:
  explicit PointerRouter(PointerSink& sink) : _sink(sink) {}

  // The game's viewport in framebuffer pixels; set again whenever the framebuffer changes.
  void SetViewport(const Viewport& viewport) { _viewport = viewport; }
  void Route(const PointerSample& sample);
  // The owner is gone without a release (focus lost, window hidden): release where the pointer was.
  void Cancel();
  bool Held() const { return _owner.has_value(); }

private:
  struct Owner {
    PointerSample::Source source;
    std::int64_t id;
    bool operator==(const Owner&) const = default;
  };

  glm::vec2 ToViewport(glm::vec2 framebufferPixels) const;

  PointerSink& _sink;
  Viewport _viewport;
  glm::vec2 _last{0.0f}; // where the held pointer was last, viewport pixels
  std::optional<Owner> _owner;
};

} // namespace voltrix::app
