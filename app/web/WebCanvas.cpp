/*
 * Measures the laid-out canvas, sizes its drawing buffer to match, and keeps the origin and scale
 * by which the two conversions, each the inverse of the other, work.
 */
#include "app/web/WebCanvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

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
// clang-format on

} // namespace

bool WebCanvas::Fit() {
  double cssWidth = 0.0;
  double cssHeight = 0.0;
  emscripten_get_element_css_size(kSelector, &cssWidth, &cssHeight);
  voltrix_canvas_origin(kSelector, &_origin.x, &_origin.y);
  const double density = emscripten_get_device_pixel_ratio();
  const glm::ivec2 size(static_cast<int>(std::lround(cssWidth * density)),
                        static_cast<int>(std::lround(cssHeight * density)));
  // Taken from the rounded size, so the far edges meet exactly: 333.3 CSS pixels at density 1.5
  // round to 500, a scale of about 1.50015. An empty canvas keeps the last scale, which avoids a
  // division by zero.
  if (cssWidth > 0.0 && cssHeight > 0.0)
    _scale = glm::vec2(static_cast<float>(size.x / cssWidth), static_cast<float>(size.y / cssHeight));
  // Origin and scale are refreshed by now, as they can change while the rounded size does not.
  if (size == _size) return false;
  _size = size;
  emscripten_set_canvas_element_size(kSelector, size.x, size.y);
  return true;
}

glm::vec2 WebCanvas::ToFramebuffer(glm::vec2 client) const { return (client - _origin) * _scale; }

glm::vec2 WebCanvas::ToClient(glm::vec2 framebuffer) const { return framebuffer / _scale + _origin; }

} // namespace voltrix::app
