#pragma once

#include "engine/core/Component.h"

namespace voltrix {

class ModelHolder;
class ShadowHolder;

// The level's one item motion template. Its model holder's height and its shadow holder's scale are
// animated by the template asset's own looping clip; every item on the road copies them each physics step
// (ItemAnimator), so all items hover and their shadows pulse in unison.
class ItemBehaviourTemplate final : public vx::Component {
public:
  void Configure(vx::ConfigReader& config) override;

  voltrix::ModelHolder& ModelHolder() const { return *_modelHolder; }
  voltrix::ShadowHolder& ShadowHolder() const { return *_shadowHolder; }

private:
  voltrix::ModelHolder* _modelHolder = nullptr;
  voltrix::ShadowHolder* _shadowHolder = nullptr;
};

} // namespace voltrix
