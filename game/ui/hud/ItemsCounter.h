#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vx {
class TextLabel;
}

namespace voltrix {

class HeroView;

// Shows the item total the hero reports.
class ItemsCounter final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnDestroyed() override;

  void Construct(HeroView& hero);

private:
  void UpdateCounter(std::int32_t value);

  vx::TextLabel* _textCounter = nullptr;
  vx::Ref<HeroView> _hero;
};

} // namespace voltrix
