#pragma once
// VideoAdOverlay: the simulated network's video, drawn over the whole game while it is on screen: a
// sponsor's card with a little animation, a ring counting down the seconds left, and from the first second
// on a skip button. Everything runs on the video's own (unscaled) clock, so it plays while the game's time
// stands still behind it. Its texts are the player's language: looked up again only when it changes.

#include <string>

#include "app/render/OverlayLayer.h"
#include "engine/ui/PixelRect.h"

namespace vx {
class AdsNetwork;
class Localization;
struct Locale;
} // namespace vx

namespace voltrix::app {

class VideoAdOverlay final : public OverlayLayer {
public:
  // The skip button on `screen`, in reference pixels (ReferenceScreen.h); the window's input tests taps
  // against it. It keeps to the bottom-right corner of the safe area, the countdown to the top-right one.
  static vx::PixelRect SkipButtonRect(const vx::ReferenceScreen& screen);

  struct Texts {
    std::string testVideo, sponsored, tagline, skip;
  };

  VideoAdOverlay(const vx::AdsNetwork& network, vx::Localization& strings) : _network(network), _strings(strings) {}

  void AddTo(UiPass& ui, const vx::ReferenceScreen& screen) override;
  // The texts as the last drawn frame showed them.
  const Texts& ShownTexts() const { return _texts; }

private:
  void UpdateTexts();

  const vx::AdsNetwork& _network;
  vx::Localization& _strings;
  const vx::Locale* _textsLocale = nullptr; // the locale _texts are in
  bool _textsRead = false;
  Texts _texts;
  int _countdownSeconds = -1; // what _countdown says; written again only when it changes
  char _countdown[8] = {};
};

} // namespace voltrix::app
