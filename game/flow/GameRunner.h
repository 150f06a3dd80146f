#pragma once

#include "engine/core/Component.h"
#include "engine/core/Config.h"

namespace voltrix {

// Sits in a starting scene and makes sure exactly one GameBootstrapper exists.
class GameRunner final : public vx::Component {
public:
  void Configure(vx::ConfigReader& reader) override;
  void OnCreated() override;

private:
  vx::TemplateRef _bootstrapperTemplate; // a GameBootstrapper
};

} // namespace voltrix
