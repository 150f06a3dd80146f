#pragma once
// BoostTimer: beside the energy bar while a boost lasts, the time it has left: a bar that drains and the
// seconds in tenths ("4.2"). Hidden without a boost. It reads the hero's energy every frame and writes the
// text only when the tenth it shows changes.
//
// Template fields (all required): "_panel": the object shown during a boost, "_filler": Image (its fill
// fraction is the share of the boost left), "_text": TextLabel.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vx {
class Image;
class SceneObject;
class TextLabel;
} // namespace vx

namespace voltrix {

class HeroView;

class BoostTimer final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnFrame() override;

  void Construct(HeroView& hero);

private:
  void Show(float secondsLeft, float duration);

  vx::SceneObject* _panel = nullptr;
  vx::Image* _filler = nullptr;
  vx::TextLabel* _text = nullptr;
  vx::Ref<HeroView> _hero;
  int _shownTenths = -1; // what the text says, in tenths of a second
};

} // namespace voltrix
