#include "app/render/VideoAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/render/UiPass.h"
#include "engine/ads/AdsNetwork.h"
#include "engine/localization/Localization.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/VectorIcon.h"
#include "app/render/GlyphAtlas.h"

namespace voltrix::app {

namespace {

// Reference pixels: the card about the reference screen's centre, the rest from the safe area's corners.
constexpr vx::PixelRect kCard{{90.0f, 520.0f}, {900.0f, 620.0f}};
constexpr glm::vec2 kSponsorFromTopLeft{60.0f, 60.0f};
constexpr glm::vec2 kSponsorSize{600.0f, 120.0f};
constexpr glm::vec2 kCountdownFromTopRight{-180.0f, 60.0f}; // its top-left corner
constexpr glm::vec2 kCountdownSize{120.0f, 120.0f};
constexpr glm::vec2 kSkipFromBottomRight{-500.0f, -230.0f}; // its top-left corner
constexpr glm::vec2 kSkipSize{440.0f, 130.0f};

const glm::vec4 kBackground{0.02f, 0.03f, 0.07f, 1.0f}; // opaque: the window under the video must not show
const glm::vec4 kCardColor{0.10f, 0.12f, 0.24f, 1.0f};
const glm::vec4 kAccent{0.20f, 0.85f, 1.0f, 1.0f};
const glm::vec4 kEnergy{1.0f, 0.82f, 0.18f, 1.0f};
const glm::vec4 kText{0.94f, 0.96f, 1.0f, 1.0f};
const glm::vec4 kDim{0.60f, 0.66f, 0.82f, 1.0f};

// The size wanted, or smaller so one line of `text` fits `width` (both in viewport pixels): the texts of some
// languages are much longer than others.
float FittedSize(const vx::TextMetrics& metrics, std::string_view text, float width, float size) {
  const float em = metrics.LineWidth(text);
  return em * size > width && em > 0.0f ? width / em : size;
}

} // namespace

vx::PixelRect VideoAdOverlay::SkipButtonRect(const vx::ReferenceScreen& screen) {
  const vx::PixelRect safe = screen.Safe();
  return {safe.Max() + kSkipFromBottomRight, kSkipSize};
}

void VideoAdOverlay::UpdateTexts() {
  const vx::Locale* locale = _strings.SelectedLocale();
  if (_textsRead && locale == _textsLocale) return;
  constexpr std::string_view kTable = "Base String Table";
  _texts = {_strings.GetLocalizedString(kTable, "ad.test_video"), _strings.GetLocalizedString(kTable, "ad.sponsored"),
            _strings.GetLocalizedString(kTable, "ad.tagline"), _strings.GetLocalizedString(kTable, "ad.skip")};
  _textsLocale = locale;
  _textsRead = true;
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
  UpdateTexts();

  batch.AddShape(place(screen.Visible()), kBackground, 0.0f);
  const std::string& corner = video->testMode ? _texts.testVideo : _texts.sponsored;
  const vx::PixelRect cornerRect = place({safe.min + kSponsorFromTopLeft, kSponsorSize});
  ui.AddText(corner, cornerRect, FittedSize(ui.Atlas(), corner, cornerRect.size.x, 40.0f * s), vx::TextAlignment::Left,
             kDim);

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
  const vx::PixelRect tagline = place({{kCard.min.x + 30.0f, 1010.0f}, {kCard.size.x - 60.0f, 80.0f}});
  ui.AddText(_texts.tagline, tagline, FittedSize(ui.Atlas(), _texts.tagline, tagline.size.x, 46.0f * s),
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
  // The label left of centre and the play icon after it, as the game's own buttons draw their arrows.
  const glm::vec4 ink{0.05f, 0.06f, 0.14f, 1.0f};
  const float iconSize = 44.0f * s;
  const vx::PixelRect label{skip.min + glm::vec2(32.0f * s, 0.0f), {skip.size.x - iconSize - 80.0f * s, skip.size.y}};
  ui.AddText(_texts.skip, label, FittedSize(ui.Atlas(), _texts.skip, label.size.x, 54.0f * s), vx::TextAlignment::Center,
             ink);
  batch.AddIcon({{label.Max().x + 8.0f * s, skip.Center().y - iconSize * 0.5f}, {iconSize, iconSize}}, ink,
                static_cast<int>(vx::IconShape::Play));
}

} // namespace voltrix::app
