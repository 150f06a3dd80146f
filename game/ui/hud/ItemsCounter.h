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

// Shows the item total the hero reports, popping at every pickup when it has a punch ("_punch").
class ItemsCounter final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnDestroyed() override;

  void Construct(HeroView& hero);

private:
  void UpdateCounter(std::int32_t value);
  void OnCollected(std::int32_t value);

  vx::TextLabel* _textCounter = nullptr;
  vx::UIPunch* _punch = nullptr; // optional, in the HUD's tree
  vx::Ref<HeroView> _hero;
};

} // namespace voltrix
