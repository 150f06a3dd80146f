#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace voltrix {

class ModelHolder;
class ShadowHolder;
class ItemBehaviourTemplate;

// Makes one item follow the shared motion template, every physics step: the model takes the template's
// height while keeping the item's own place on the road, and the shadow takes the template's x and z scale
// while keeping its own y scale. An inactive item (collected) does not move.
class ItemAnimator final : public vx::Component {
public:
  void Configure(vx::ConfigReader& config) override;
  void OnPhysicsStep() override;

  // The pools hand every item of every section copy the level's template when the copy is made.
  void Construct(vx::Ref<ItemBehaviourTemplate> behaviourTemplate) { _behaviourTemplate = behaviourTemplate; }

private:
  void MoveModel(const ItemBehaviourTemplate& behaviourTemplate);
  void MoveShadow(const ItemBehaviourTemplate& behaviourTemplate);

  ModelHolder* _modelHolder = nullptr;
  ShadowHolder* _shadowHolder = nullptr;
  // A separate object of the level; until Construct, or once it is gone, the item stands still.
  vx::Ref<ItemBehaviourTemplate> _behaviourTemplate;
};

} // namespace voltrix
