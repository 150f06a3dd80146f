#include "app/render/VideoAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/render/UiPass.h"
#include "engine/ads/AdsNetwork.h"

namespace voltrix::app {

namespace {

// Reference pixels: the card about the reference screen's centre, the rest from the safe area's corners.
constexpr vx::PixelRect kCard{{90.0f, 520.0f}, {900.0f, 620.0f}};
constexpr glm::vec2 kSponsorFromTopLeft{60.0f, 60.0f};
constexpr glm::vec2 kSponsorSize{600.0f, 120.0f};
constexpr glm::vec2 kCountdownFromTopRight{-180.0f, 60.0f}; // its top-left corner
constexpr glm::vec2 kCountdownSize{120.0f, 120.0f};
constexpr glm::vec2 kSkipFromBottomRight{-420.0f, -230.0f}; // its top-left corner
constexpr glm::vec2 kSkipSize{360.0f, 130.0f};

const glm::vec4 kBackground{0.02f, 0.03f, 0.07f, 1.0f}; // opaque: the window under the video must not show
const glm::vec4 kCardColor{0.10f, 0.12f, 0.24f, 1.0f};
const glm::vec4 kAccent{0.20f, 0.85f, 1.0f, 1.0f};
const glm::vec4 kEnergy{1.0f, 0.82f, 0.18f, 1.0f};
const glm::vec4 kText{0.94f, 0.96f, 1.0f, 1.0f};
const glm::vec4 kDim{0.60f, 0.66f, 0.82f, 1.0f};

} // namespace

vx::PixelRect VideoAdOverlay::SkipButtonRect(const vx::ReferenceScreen& screen) {
  const vx::PixelRect safe = screen.Safe();
  return {safe.Max() + kSkipFromBottomRight, kSkipSize};
}

void VideoAdOverlay::AddTo(UiPass& ui, const vx::ReferenceScreen& screen) {
  const vx::AdVideo* video = _network.ShowingVideo();
  if (video == nullptr) return;
  UiBatch& batch = ui.Batch();
  const float t = video->elapsedSeconds;
  const float s = screen.Scale();
  const vx::PixelRect safe = screen.Safe();
  // Reference pixels to viewport pixels.
  const auto place = [&screen](const vx::PixelRect& r) { return screen.ToScreen(r); };

  batch.AddShape(place(screen.Visible()), kBackground, 0.0f);
  ui.AddText(video->testMode ? "TEST VIDEO" : "SPONSORED", place({safe.min + kSponsorFromTopLeft, kSponsorSize}),
             40.0f * s, vx::TextAlignment::Left, kDim);

  // The "video": a card with energy cells charging one after another, over and over.
  const vx::PixelRect card = place(kCard);
  batch.AddShape(card, kCardColor, 36.0f * s);
  constexpr int kCells = 5;
  const float cellWidth = 120.0f, gap = 30.0f;
  const float cellsLeft = kCard.Center().x - (kCells * cellWidth + (kCells - 1) * gap) * 0.5f;
  const float charged = std::fmod(t * 2.0f, static_cast<float>(kCells + 1));
  for (int i = 0; i < kCells; ++i) {
    const vx::PixelRect cell{{cellsLeft + static_cast<float>(i) * (cellWidth + gap), 640.0f}, {cellWidth, 220.0f}};
    const vx::PixelRect full = place(cell);
    batch.AddShape(full, {0.05f, 0.06f, 0.14f, 1.0f}, 18.0f * s);
    const float fill = std::clamp(charged - static_cast<float>(i), 0.0f, 1.0f);
    if (fill > 0.0f)
      batch.AddShape(full, {{full.min.x, full.Max().y - full.size.y * fill}, {full.size.x, full.size.y * fill}},
                     kEnergy, 18.0f * s);
  }
  ui.AddText("VOLTRIX RUNNER", place({{kCard.min.x, 900.0f}, {kCard.size.x, 110.0f}}), 84.0f * s,
             vx::TextAlignment::Center, kText);
  ui.AddText("Charge up. Run farther.", place({{kCard.min.x, 1010.0f}, {kCard.size.x, 80.0f}}), 46.0f * s,
             vx::TextAlignment::Center, kAccent);

  // The countdown: a ring that empties as the video runs, with the whole seconds left inside.
  const vx::PixelRect ring = place({{safe.Max().x + kCountdownFromTopRight.x, safe.min.y + kCountdownFromTopRight.y},
                                   kCountdownSize});
  batch.AddShape(ring, {0.12f, 0.14f, 0.26f, 1.0f}, ring.size.x * 0.5f);
  const float left = video->lengthSeconds > 0.0f ? video->SecondsLeft() / video->lengthSeconds : 0.0f;
  if (left > 0.0f) batch.AddRadialShape(ring, kAccent, ring.size.x * 0.5f, left);
  const vx::PixelRect inner{ring.min + ring.size * 0.12f, ring.size * 0.76f};
  batch.AddShape(inner, {0.06f, 0.07f, 0.15f, 1.0f}, inner.size.x * 0.5f);
  const int seconds = static_cast<int>(std::ceil(video->SecondsLeft()));
  if (seconds != _countdownSeconds) {
    _countdownSeconds = seconds;
    std::snprintf(_countdown, sizeof _countdown, "%d", seconds);
  }
  ui.AddText(_countdown, ring, 52.0f * s, vx::TextAlignment::Center, kText);

  if (!video->CanSkip()) return;
  const vx::PixelRect skip = place(SkipButtonRect(screen));
  batch.AddShape(skip, {0.95f, 0.97f, 1.0f, 0.95f}, skip.size.y * 0.5f);
  ui.AddText("Skip \u25B6", skip, 54.0f * s, vx::TextAlignment::Center, {0.05f, 0.06f, 0.14f, 1.0f});
}

} // namespace voltrix::app
