#include "app/web/WebCanvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace voltrix::app {

namespace {

// Where the canvas sits in the window, which moves when the page is scrolled or re-laid out.
// clang-format off
EM_JS(void, voltrix_canvas_origin, (const char* selector, float* x, float* y), {
  const rect = document.querySelector(UTF8ToString(selector)).getBoundingClientRect();
  HEAPF32[x >> 2] = rect.left;
  HEAPF32[y >> 2] = rect.top;
});

// The page's safe area in CSS pixels: the probe's padding is env(safe-area-inset-*) (0 without a notch).
EM_JS(void, voltrix_safe_area, (const char* selector, float* insets), {
  const probe = document.querySelector(UTF8ToString(selector));
  const style = probe ? getComputedStyle(probe) : null;
  const sides = ["paddingTop", "paddingRight", "paddingBottom", "paddingLeft"];
  for (let i = 0; i < 4; ++i) HEAPF32[(insets >> 2) + i] = style ? (parseFloat(style[sides[i]]) || 0) : 0;
});

// Whether the canvas may have moved or changed size since the last call (true the first time). Reading the
// layout costs the page a good part of a frame, so it is read again only after the browser says that
// something changed: the window or the visual viewport resized or scrolled, the canvas itself resized, or
// the device pixel ratio changed (a zoom, another screen).
EM_JS(bool, voltrix_take_layout_change, (const char* selector), {
  if (!Module.voltrixLayout) {
    const layout = (Module.voltrixLayout = { changed: true });
    const mark = () => (layout.changed = true);
    for (const name of ["resize", "orientationchange"]) window.addEventListener(name, mark);
    window.addEventListener("scroll", mark, true);
    if (window.visualViewport) {
      window.visualViewport.addEventListener("resize", mark);
      window.visualViewport.addEventListener("scroll", mark);
    }
    const canvas = document.querySelector(UTF8ToString(selector));
    if (canvas && typeof ResizeObserver === "function") new ResizeObserver(mark).observe(canvas);
    // A query of the present ratio, asked again each time it stops matching.
    const watchRatio = () => {
      matchMedia("(resolution: " + window.devicePixelRatio + "dppx)").addEventListener("change", () => {
        mark();
        watchRatio();
      }, { once: true });
    };
    watchRatio();
  }
  const changed = Module.voltrixLayout.changed;
  Module.voltrixLayout.changed = false;
  return changed;
});
// clang-format on

} // namespace

bool WebCanvas::Fit() {
  if (!voltrix_take_layout_change(kSelector)) return false;
  double cssWidth = 0.0;
  double cssHeight = 0.0;
  emscripten_get_element_css_size(kSelector, &cssWidth, &cssHeight);
  voltrix_canvas_origin(kSelector, &_origin.x, &_origin.y);
  const double density = emscripten_get_device_pixel_ratio();
  const glm::ivec2 size(static_cast<int>(std::lround(cssWidth * density)),
                        static_cast<int>(std::lround(cssHeight * density)));
  if (cssWidth > 0.0 && cssHeight > 0.0)
    _scale = glm::vec2(static_cast<float>(size.x / cssWidth), static_cast<float>(size.y / cssHeight));
  float css[4] = {};
  voltrix_safe_area(kSafeAreaSelector, css);
  // The canvas fills the page, so the page's insets are the canvas's, less what lies outside it.
  const vx::ScreenInsets safeArea{
      static_cast<int>(std::lround(std::max(css[0] - _origin.y, 0.0f) * _scale.y)),
      static_cast<int>(std::lround(std::max(css[1], 0.0f) * _scale.x)),
      static_cast<int>(std::lround(std::max(css[2], 0.0f) * _scale.y)),
      static_cast<int>(std::lround(std::max(css[3] - _origin.x, 0.0f) * _scale.x)),
  };
  if (size == _size && safeArea == _safeArea) return false;
  _safeArea = safeArea;
  if (size != _size) {
    _size = size;
    emscripten_set_canvas_element_size(kSelector, size.x, size.y);
  }
  return true;
}

vx::ScreenInsets WebCanvas::InPixels(const vx::ScreenInsets& css) const {
  const auto scaled = [](int value, float scale) {
    return static_cast<int>(std::lround(static_cast<float>(value) * scale));
  };
  return {scaled(css.top, _scale.y), scaled(css.right, _scale.x), scaled(css.bottom, _scale.y),
          scaled(css.left, _scale.x)};
}

glm::vec2 WebCanvas::ToFramebuffer(glm::vec2 client) const { return (client - _origin) * _scale; }

glm::vec2 WebCanvas::ToClient(glm::vec2 framebuffer) const { return framebuffer / _scale + _origin; }

} // namespace voltrix::app
