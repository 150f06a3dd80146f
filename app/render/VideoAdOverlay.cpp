/*
 * Adds the showing video's picture to the UI batch, back to front: background, card, countdown
 * and, once allowed, the skip button. AddTo works the whole picture out from the video's clock, so
 * the animation keeps no state between frames apart from the cached countdown text. It must run
 * after UiPass::Collect, which clears the batch, and before UiPass::Draw.
 */
#include "app/render/VideoAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/render/UiPass.h"
#include "engine/ads/AdsNetwork.h"

namespace voltrix::app {

namespace {

// Reference pixels.
constexpr vx::PixelRect kCard{{90.0f, 520.0f}, {900.0f, 620.0f}};
constexpr vx::PixelRect kCountdown{{900.0f, 60.0f}, {120.0f, 120.0f}};
constexpr vx::PixelRect kSkip{{660.0f, 1690.0f}, {360.0f, 130.0f}};

const glm::vec4 kBackground{0.02f, 0.03f, 0.07f, 1.0f}; // opaque: the window under the video must not show
const glm::vec4 kCardColor{0.10f, 0.12f, 0.24f, 1.0f};
const glm::vec4 kAccent{0.20f, 0.85f, 1.0f, 1.0f};
const glm::vec4 kEnergy{1.0f, 0.82f, 0.18f, 1.0f};
const glm::vec4 kText{0.94f, 0.96f, 1.0f, 1.0f};
const glm::vec4 kDim{0.60f, 0.66f, 0.82f, 1.0f};

// Multiplies position and size alike, which assumes that reference space and the viewport share
// their top-left origin.
vx::PixelRect Scaled(const vx::PixelRect& r, float s) { return {r.min * s, r.size * s}; }

} // namespace

vx::PixelRect VideoAdOverlay::SkipButtonRect() { return kSkip; }

void VideoAdOverlay::AddTo(UiPass& ui, glm::vec2 viewportPixels, float s) {
  const vx::AdVideo* video = _network.ShowingVideo();
  if (video == nullptr) return;
  UiBatch& batch = ui.Batch();
  const float t = video->elapsedSeconds;

  batch.AddShape({{0.0f, 0.0f}, viewportPixels}, kBackground, 0.0f);
  ui.AddText(video->testMode ? "TEST VIDEO" : "SPONSORED", Scaled({{60.0f, 60.0f}, {600.0f, 120.0f}}, s), 40.0f * s,
             vx::TextAlignment::Left, kDim);

  // The "video": a card with energy cells charging one after another, over and over.
  const vx::PixelRect card = Scaled(kCard, s);
  batch.AddShape(card, kCardColor, 36.0f * s);
  constexpr int kCells = 5;
  const float cellWidth = 120.0f, gap = 30.0f;
  // Centres the row on the card: five cells and four gaps take 720 units, so around the centre at
  // 540 the row starts at 180.
  const float cellsLeft = kCard.Center().x - (kCells * cellWidth + (kCells - 1) * gap) * 0.5f;
  // Runs from 0 to 6 every three seconds. The extra step beyond the five cells keeps the row full
  // for half a second before it starts again.
  const float charged = std::fmod(t * 2.0f, static_cast<float>(kCells + 1));
  for (int i = 0; i < kCells; ++i) {
    const vx::PixelRect cell{{cellsLeft + static_cast<float>(i) * (cellWidth + gap), 640.0f}, {cellWidth, 220.0f}};
    batch.AddShape(Scaled(cell, s), {0.05f, 0.06f, 0.14f, 1.0f}, 18.0f * s);
    // At 1.25 seconds `charged` is 2.5, so the first two cells are full, the third is half full
    // and the rest are empty.
    const float fill = std::clamp(charged - static_cast<float>(i), 0.0f, 1.0f);
    const vx::PixelRect full = Scaled(cell, s);
    if (fill > 0.0f)
      batch.AddShape(full, {{full.min.x, full.Max().y - full.size.y * fill}, {full.size.x, full.size.y * fill}},
                     kEnergy, 18.0f * s);
  }
  ui.AddText("VOLTRIX RUNNER", Scaled({{kCard.min.x, 900.0f}, {kCard.size.x, 110.0f}}, s), 84.0f * s,
             vx::TextAlignment::Center, kText);
  ui.AddText("Charge up. Run farther.", Scaled({{kCard.min.x, 1010.0f}, {kCard.size.x, 80.0f}}, s), 46.0f * s,
             vx::TextAlignment::Center, kAccent);

  // The countdown: a ring that empties as the video runs, with the whole seconds left inside.
  const vx::PixelRect ring = Scaled(kCountdown, s);
  batch.AddShape(ring, {0.12f, 0.14f, 0.26f, 1.0f}, ring.size.x * 0.5f);
  // A video without a length would divide by zero; it shows an empty ring instead.
  const float left = video->lengthSeconds > 0.0f ? video->SecondsLeft() / video->lengthSeconds : 0.0f;
  if (left > 0.0f) batch.AddRadialShape(ring, kAccent, ring.size.x * 0.5f, left);
  // Inset by 12 percent on each side, leaving a band of the ring visible around the number.
  const vx::PixelRect inner{ring.min + ring.size * 0.12f, ring.size * 0.76f};
  batch.AddShape(inner, {0.06f, 0.07f, 0.15f, 1.0f}, inner.size.x * 0.5f);
  // Rounded up, so 4.2 seconds left reads as 5 and 0 appears only when the time is over.
  const int seconds = static_cast<int>(std::ceil(video->SecondsLeft()));
  if (seconds != _countdownSeconds) {
    _countdownSeconds = seconds;
    std::snprintf(_countdown, sizeof _countdown, "%d", seconds);
  }
  ui.AddText(_countdown, ring, 52.0f * s, vx::TextAlignment::Center, kText);

  if (!video->CanSkip()) return;
  const vx::PixelRect skip = Scaled(kSkip, s);
  batch.AddShape(skip, {0.95f, 0.97f, 1.0f, 0.95f}, skip.size.y * 0.5f);
  ui.AddText("Skip \u25B6", skip, 54.0f * s, vx::TextAlignment::Center, {0.05f, 0.06f, 0.14f, 1.0f});
}

} // namespace voltrix::app
