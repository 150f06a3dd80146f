#pragma once

#include "engine/core/Component.h"

namespace vx {
class Image;
}

namespace voltrix {

// The bar's fill image; the image clamps the fraction to 0..1.
class EnergyBar final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;
  void SetValue(float normalizedValue);

private:
  vx::Image* _imageFiller = nullptr;
};

} // namespace voltrix
