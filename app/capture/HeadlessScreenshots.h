#pragma once
// HeadlessScreenshots: screenshots of a headless run. The first one due makes a windowless GLES context
// and a renderer; each picture is the frame drawn into an offscreen framebuffer of the engine's screen
// size, as the window would show a screen of that size.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/capture/ScreenshotSchedule.h"
#include "app/headless/HeadlessRunner.h"

namespace voltrix::app {

class EglOffscreenContext;
class OffscreenFramebuffer;
class Renderer;

class HeadlessScreenshots final : public HeadlessObserver {
public:
  // Reads the font at once, so a missing one stops the run before it starts (std::runtime_error).
  explicit HeadlessScreenshots(const Options& options);
  ~HeadlessScreenshots() override;

  void AfterFrame(vx::Engine& engine) override;
  void AtEnd(vx::Engine& engine) override;

private:
  void Take(vx::Engine& engine, const std::string& file);

  ScreenshotSchedule _schedule;
  std::vector<std::uint8_t> _font;
  std::optional<int> _samples; // the command line's antialiasing
  float _sceneScale;           // the command line's, else all the pixels: a picture has no frame rate to keep
  // Made for the first screenshot, in this order, and released in the opposite one.
  std::unique_ptr<EglOffscreenContext> _context;
  std::unique_ptr<Renderer> _renderer;
  std::unique_ptr<OffscreenFramebuffer> _framebuffer;
};

} // namespace voltrix::app
