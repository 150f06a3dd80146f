#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vx {
class TextLabel;
class UIPunch;
} // namespace vx

namespace voltrix {

class HeroView;
class CountUpText;

// Shows the item total the hero reports, popping at every pickup when it has a punch ("_punch"). When a
// video doubles the run's result it counts up to the doubled figure with "_countUp", in step
// with the fail window in front of it.
class ItemsCounter final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnDestroyed() override;

  void Construct(HeroView& hero);

private:
  void UpdateCounter(std::int32_t value);
  void OnCollected(std::int32_t value);
  void OnResultDoubled(std::int32_t result);

  vx::TextLabel* _textCounter = nullptr;
  vx::UIPunch* _punch = nullptr;      // optional, in the HUD's tree
  CountUpText* _countUp = nullptr;    // in the HUD's tree
  vx::Ref<HeroView> _hero;
};

} // namespace voltrix
