#pragma once
// HitFlash: a trap zone's hit flashes the screen's edges: a frame that lights up at once and fades out.
// It reads by its brightness and its blink, so it shows as well to a player who cannot tell red from green.
//
// Template fields: "_group": CanvasGroup whose opacity the flash drives (required, on the frame), "_peak":
// opacity at the hit (default 0.9), "_duration": seconds from the hit to dark (default 0.45).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vx {
class CanvasGroup;
}

namespace voltrix {

class HeroView;

class HitFlash final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnFrame() override;
  void OnDestroyed() override;

  void Construct(HeroView& hero);
  void Flash();
  float Opacity() const;

private:
  void SetOpacity(float opacity);

  vx::CanvasGroup* _group = nullptr;
  float _peak = 0.9f;
  float _duration = 0.45f; // seconds
  float _left = 0.0f;     // seconds of the fade still to run
  vx::Ref<HeroView> _hero;
};

} // namespace voltrix
